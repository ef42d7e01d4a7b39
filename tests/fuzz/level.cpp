// A property list, read as a level's roads and as its waves. Whatever the readers pass must be safe to play.
#include <cmath>

#include "Fuzz.h"
#include "battle/map/LevelFiles.h"

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = engine::PropertyList::parse({data, size});
    const auto roads = readRoads(file);
    const auto plan = readWavePlan(file);
    if (!roads.fault.empty() || !plan.fault.empty() || !findStrayEntry(plan.value.waves, roads.value).empty()) return 0;

    expect(plan.value.gold >= 0 && plan.value.life > 0 && plan.value.batch > 0, "the battle can begin");
    for (int wave = 0; wave < plan.value.batch; ++wave) {
        for (const Group& group : plan.value.waves.at(wave)) {
            for (const MonsterBase& entry : group) {
                const Lane& lane = roads.value.at(entry.getRoadPoint()).at(entry.getPath());
                expect(lane.size() >= 2, "every monster has a way to go");
                for (const engine::Vec2 point : lane) expect(std::isfinite(point.length()), "every walk ends");
            }
        }
    }
    return 0;
}
