/*
 * Builds the benchmark's pictures and sprite placements by plain arithmetic, with no clock or
 * random source, so the same frame number gives the same scene. Each sprite names its picture by
 * index into the list from yardstickPictures(). The blocks there (map at 0, hero frames at 1 to
 * 24, monster frames at 25 to 90) must therefore stay in step with the offsets in
 * yardstickSprites().
 */
#include "bench/Yardstick.h"

#include <bit>

namespace bench {
namespace {

constexpr int kHeroes = 20;
constexpr int kHeroFrames = 24;
constexpr int kMonsters = 100;
constexpr int kMonsterFrames = 66;

}  // namespace

engine::Image YardstickPicture::paint() const {
    engine::Image image(width, height);
    for (int y = inkY; y < inkY + inkHeight; ++y) {
        for (int x = inkX; x < inkX + inkWidth; ++x) {
            // The shift clears the top byte of the 32-bit mix, so the noise fills the lower 24
            // bits and the OR alone sets the top one.
            image.at(x, y) = std::bit_cast<engine::Pixel>(0xff000000U | (x * 2654435761U ^ y * 40503U) >> 8);
        }
    }
    return image;
}

const std::vector<YardstickPicture>& yardstickPictures() {
    static const std::vector<YardstickPicture> pictures = [] {
        std::vector<YardstickPicture> all{{1400, 1000, 0, 0, 1400, 1000}};
        all.insert(all.end(), kHeroFrames, {448, 480, 164, 110, 120, 170});
        all.insert(all.end(), kMonsterFrames, {256, 256, 88, 70, 80, 100});
        return all;
    }();
    return pictures;
}

std::vector<YardstickSprite> yardstickSprites(int frame) {
    std::vector<YardstickSprite> all{{0, -240, -290, 1.3f}};
    const auto add = [&](int picture, int x, int y, float scale) {
        all.push_back({picture, static_cast<float>(x), static_cast<float>(y), scale});
    };
    for (int i = 0; i < kHeroes; ++i)
        add(1 + (i + frame / 8) % kHeroFrames, i % 5 * 240 - 40, i / 5 * 170 - 100, 0.87f);
    for (int i = 0; i < kMonsters; ++i) {
        // Monster 10 at frame 12 gets picture 1 + 24 + (60 + 2) % 66 = 87 and x = (970 + 24) %
        // 1280 - 200 = 794. It moves 2 to the right each frame and wraps from the right end of its
        // range to -200.
        add(1 + kHeroFrames + (i * 6 + frame / 6) % kMonsterFrames, (i * 97 + frame * 2) % 1280 - 200,
            i * 53 % 720 - 200, 1.56f);
    }
    return all;
}

}  // namespace bench
