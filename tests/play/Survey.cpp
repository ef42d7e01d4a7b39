// Prints how the campaign is balanced; assets/levels/README.md explains the columns.
#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "battle/map/LevelTable.h"
#include "core/GameData.h"
#include "play/Players.h"

using namespace play;

namespace {

constexpr int kStarsOfNormal = 3;

/// The least share of the gold, to within 2 percent, with which the reference player still wins half its runs.
int goldNeeded(drive::Driver& game, int level, int difficulty) {
    int tooLittle = 0;
    int enough = 100;
    while (enough - tooLittle > 2) {
        const int percent = (tooLittle + enough) / 2;
        const bool wins = winsOf(playEverySeed(game, referencePlayer, level, difficulty, percent)) >= kSeeds / 2;
        (wins ? enough : tooLittle) = percent;
    }
    return enough;
}

/// By difficulty: the victories of each plain player.
std::vector<std::vector<std::ptrdiff_t>> plainWinsOf(int level) {
    drive::Driver game;
    std::vector<std::vector<std::ptrdiff_t>> wins(std::size(kDifficulties));
    for (int difficulty = 0; difficulty < std::ssize(kDifficulties); ++difficulty) {
        for (const Player& player : kPlainPlayers) {
            wins[difficulty].push_back(winsOf(playEverySeed(game, player, level, difficulty)));
        }
    }
    return wins;
}

void surveyLevel(int level) {
    const auto plainWins = plainWinsOf(level);

    // The same skills on all three difficulties, so that they can be compared: what the earlier Normals pay for.
    Visitor game;
    game.openWorldMap();
    const GameData& slot = *GameData::getInstance();
    game.save({{slot.blinkKey.c_str(), kStarsOfNormal * level}, {slot.blinkRemainKey.c_str(), kStarsOfNormal * level}});
    game.go(game.picture("upgrade.png"));
    buySkills(game);

    for (int difficulty = 0; difficulty < std::ssize(kDifficulties); ++difficulty) {
        const std::vector<Outcome> outcomes = playEverySeed(game, referencePlayer, level, difficulty);
        std::string lives;
        for (const Outcome& outcome : outcomes) lives += std::to_string(outcome.lives);
        const double minutes = std::ranges::max(outcomes, {}, &Outcome::seconds).seconds / 60;
        const std::vector<std::ptrdiff_t>& plain = plainWins[difficulty];
        fmt::print("| {:5} | {:10} | {} | {:7.1f} | {:3} | {:10}% | {:10} | {:12} | {:9} |\n", level,
                   kDifficulties[difficulty], lives, minutes, winsOf(outcomes), goldNeeded(game, level, difficulty),
                   plain[0], plain[1], plain[2]);
    }
}

}  // namespace

int main(int argc, char** argv) {
    fmt::print(
        "| level | difficulty | lives left | minutes | won | gold needed | raiser won | spreader won | mixer won |\n");
    fmt::print(
        "| ----: | ---------- | ---------- | ------: | --: | ----------: | ---------: | -----------: | --------: |\n");
    for (int level = 0; level < kLevelCount; ++level) {
        const auto names = [level](const char* argument) { return argument == std::to_string(level); };
        if (argc == 1 || std::any_of(argv + 1, argv + argc, names)) surveyLevel(level);
    }
}
