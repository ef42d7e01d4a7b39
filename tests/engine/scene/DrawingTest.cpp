// What reaches the screen, checked on real pixels.
#include <unistd.h>

#include "Stage.h"
#include "desktop/Window.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressBar.h"
#include "engine/widgets/NinePatch.h"

namespace engine {

// Unary plus widens each channel to int, so a byte-sized one prints as a number and not as a
// character.
void PrintTo(Pixel pixel, std::ostream* out) {
    *out << +pixel.r << ',' << +pixel.g << ',' << +pixel.b;
}

namespace {

using testing::ElementsAre;

constexpr Size kSurface{640, 360};
constexpr const char* kFont = "Sansation_Bold.ttf";

// Allows a difference of 2 per channel for rounding in blending. Alpha is not compared.
MATCHER_P(Shows, color, "") {
    return std::abs(arg.r - color.r) <= 2 && std::abs(arg.g - color.g) <= 2 && std::abs(arg.b - color.b) <= 2;
}

/// A square picture whose pixels, counted from the lower left, are `colorAt(x, y)`; nothing there is transparent.
Image painting(int side, const std::function<std::optional<Color>(int, int)>& colorAt) {
    Image image(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Row 0 of an Image is the top one, so y is turned over: with a side of 100, y = 99
            // lands in row 0 and y = 50 in row 49. Pixels without a colour stay as the Image was
            // made.
            if (const auto color = colorAt(x, y)) image.at(x, side - 1 - y) = {color->r, color->g, color->b, 255};
        }
    }
    return image;
}

Ref<Texture> textureOf(const Image& image) {
    return make<Texture>("", trim(image));
}

/// 100 points square, with ink only in a red upper-left quarter.
Ref<Texture> redQuarter() {
    return textureOf(
        painting(100, [](int x, int y) { return x < 50 && y >= 50 ? std::optional(kRed) : std::nullopt; }));
}

// A base class, and listed before Stage, because bases are built in that order: the window exists
// before Stage launches the engine and is destroyed after it.
struct OffScreen {
    Window window{"", kSurface, {}, Window::Place::OffScreen};
};

class Drawing : private OffScreen, public Stage {
protected:
    Drawing() : Stage({.assetFolders = {EMBERWATCH_ASSETS}}) {}

    // The returned pointer does not own the node. It stays good only while the parent keeps its
    // child.
    template <class T>
    static T* put(const Ref<T>& node, Vec2 position, Node& parent = scene()) {
        node->setPosition(position);
        return parent.addChild(node);
    }
    FrameCost draw() {
        engine.draw(kSurface);  // the software rasteriser takes its short way only from the second frame on
        const FrameCost cost = engine.draw(kSurface);
        frame_ = Renderer::capture(kSurface);
        return cost;
    }
    // Takes y from the bottom, as node positions do, while the captured rows run from the top: y =
    // 5 reads row 354 of 360.
    Pixel at(int x, int y) const { return frame_.at(x, frame_.height - 1 - y); }
    // Counts exact matches, alpha included, so blended edges and half-opaque ink are left out,
    // unlike with Shows.
    int count(Color color) const {
        return static_cast<int>(std::ranges::count(frame_.pixels, Pixel{color.r, color.g, color.b, 255}));
    }

private:
    Image frame_;
};

// The flipped sprite covers 50 to 150 both ways, so its ink moves from the left half to x 100 to
// 150, at half strength. The child counts from that sprite's corner (50, 50) and so stands at
// (300, 100), with its ink on its own left and fully red: neither flip nor opacity is handed down.
// Half a turn takes the third one's ink to its lower right. Only the last two give pure red, 2500
// pixels each.
TEST_F(Drawing, ASpriteShowsItsInkInPlaceAndKeepsItsLookFromItsChildren) {
    Sprite* sprite = put(make<Sprite>(redQuarter().get()), {100, 100});
    sprite->setFlippedX(true);
    sprite->setOpacity(128);
    put(make<Sprite>(redQuarter().get()), {250, 50}, *sprite);
    put(make<Sprite>(redQuarter().get()), {500, 100})->setRotation(180);

    EXPECT_EQ(draw().drawCalls, 1);
    EXPECT_EQ(sprite->size(), Size(100, 100));
    EXPECT_THAT(at(125, 125), Shows(Color{128, 0, 0}));
    EXPECT_THAT(at(75, 125), Shows(kBlack));
    EXPECT_THAT(at(275, 125), Shows(kRed));
    EXPECT_THAT(at(525, 75), Shows(kRed));
    EXPECT_EQ(count(kRed), 2 * 50 * 50);
}

// With z -1 the yellow child is drawn before its parent, which covers it. A global z of -1 then
// puts the parent before everything at 0, its own child included, so yellow ends on top.
TEST_F(Drawing, AGlobalZOverridesTheTree) {
    ColorLayer* red = scene().addChild(make<ColorLayer>(kRed, 255));
    red->addChild(make<ColorLayer>(kYellow, 255), -1);
    draw();
    EXPECT_THAT(at(5, 5), Shows(kRed));
    red->setGlobalZOrder(-1);
    draw();
    EXPECT_THAT(at(5, 5), Shows(kYellow));
}

// The bar shows 20 percent of the picture's full width of 100, not of its 50 points of ink, hence
// 20 by 50 red pixels. The stencil is centred on (200, 200), so its ink lets green through from
// (150, 200) to (200, 250). The patch grows from 30 to 300 wide, yet its yellow edge stays 5 wide;
// plain stretching would make it 50.
TEST_F(Drawing, BarsStencilsAndNinePatchesShowTheRightPart) {
    put(make<ProgressBar>(redQuarter().get()), {50, 50})->setPercentage(20);
    const Ref<Sprite> stencil = make<Sprite>(redQuarter().get());
    // The layer is moved back by the clipping node's own position, so that it covers the screen
    // again and the stencil alone decides what shows.
    put(make<ClippingNode>(stencil, 0.05f), {200, 200})
        ->addChild(make<ColorLayer>(kGreen, 255))
        ->setPosition({-200, -200});
    NinePatch* patch = put(make<NinePatch>("", Size()), {450, 100});
    patch->setTexture(textureOf(painting(30, [](int x, int) { return x < 5 ? kYellow : kWhite; })).get());
    patch->setSize({300, 60});

    draw();
    EXPECT_EQ(count(kRed), 20 * 50);
    EXPECT_EQ(count(kGreen), 50 * 50);
    EXPECT_THAT(at(175, 225), Shows(kGreen));
    EXPECT_EQ(count(kYellow), 5 * 60);
}

// One column in four is white, so the average is 255 / 4, about 64. At scale 0.23 neighbouring
// screen pixels lie about 4.3 picture pixels apart; reading single pixels there would give a mix
// of black and white. The sprite spans about 54 to 146, so the columns tested are well inside it.
TEST_F(Drawing, FineDetailShownSmallBlendsInsteadOfShimmering) {
    const auto stripes = [](int x, int) { return x % 4 == 0 ? kWhite : kBlack; };
    Sprite* sprite = put(make<Sprite>(textureOf(painting(400, stripes)).get()), {100, 100});
    sprite->setScale(0.23f);
    draw();
    for (int x = 70; x < 130; ++x) EXPECT_THAT(at(x, 100), Shows(Color{64, 64, 64})) << x;
}

// 640 x 360 fits into 320 x 360 at half size, as 320 x 180 with 90 rows of border above and below.
// Row 89 is therefore the last of the upper border and row 90 the first of the scene. The pointer
// at (80, 90) is on the scene's top edge, which is y = 360 in design points. The layer is scaled
// by 3 so that it would spill into the borders if nothing cut it off.
TEST_F(Drawing, AWindowOfAnotherShapeGetsBordersAndATruePointer) {
    scene().addChild(make<ColorLayer>(kRed, 255))->setScale(3);
    engine.draw({320, 360});
    const Image frame = Renderer::capture({320, 360});
    EXPECT_THAT(frame.at(160, 89), Shows(kBlack));
    EXPECT_THAT(frame.at(160, 90), Shows(kRed));
    EXPECT_THAT(engine.toDesignPoint({80, 90}, {320, 360}), IsAt(160, 360));
}

// Size 10 scaled by 12 must give nearly as many pure yellow pixels as size 120. Letters stretched
// from a small picture would have wide blurred edges, which count() leaves out.
TEST_F(Drawing, TextIsSharpAtItsSizeOnScreenAndCarriesShadowAndOutline) {
    Label* label = put(make<Label>("HE", kFont, 10), {320, 180});
    label->setScale(12);
    label->setColor(kYellow);
    draw();
    const int scaledUp = count(kYellow);
    label->removeFromParent();

    label = put(make<Label>("HE", kFont, 120), {320, 180});
    label->setColor(kYellow);
    label->setShadow(kGreen, {12, -12});
    label->setOutline(kRed, 3);
    draw();
    // Guards the comparison below, which two empty pictures would pass as well.
    EXPECT_GT(scaledUp, 3000);
    EXPECT_NEAR(count(kYellow), scaledUp, 30);
    EXPECT_GT(count(kRed), 500);
    EXPECT_GT(count(kGreen), 500);
}

// Bytes 0 to 3 are "wide", 5 to 10 "words," and 12 is "i", each on a line of its own. The space at
// 4 has no letter. The comma has the same y as the "w", so a letter's position follows its line
// and not its shape. A lone "i" is centred at 135 / 2 = 67.5.
TEST_F(Drawing, TextWrapsAlignsAndHandsOutItsLetters) {
    Label* label = put(make<Label>("wide words, i", kFont, 40), {320, 180});
    label->setBox({135, 0});
    label->setAlignment(HAlign::Centre);
    draw();
    const Image whole = Renderer::capture(kSurface);
    ASSERT_GT(count(kWhite), 1000);

    EXPECT_EQ(label->letter(4), nullptr);
    EXPECT_LT(label->letter(5)->position().y, label->letter(3)->position().y);
    EXPECT_EQ(label->letter(10)->position().y, label->letter(5)->position().y);
    EXPECT_NEAR(label->letter(12)->position().x, 135 / 2.0, 0.01);
    draw();
    // The text is white on black, so one channel is enough to compare.
    const auto isAlike = [](Pixel a, Pixel b) { return std::abs(a.r - b.r) <= 8; };
    EXPECT_TRUE(std::ranges::equal(Renderer::capture(kSurface).pixels, whole.pixels, isAlike));

    // Hides the odd letters and removes the even ones, skipping spaces. Nothing white may remain,
    // which shows that the label draws through the letters it handed out.
    for (int i = 0; i < 13; ++i) {
        if (Sprite* letter = label->letter(i)) i % 2 ? letter->setVisible(false) : letter->removeFromParent();
    }
    draw();
    EXPECT_EQ(count(kWhite), 0);
}

// "Attack" starts at byte 0, "distance" at 7 and "x1.2." at 16. Both ways of wrapping give two
// lines; they differ in which of them "distance" joins.
TEST_F(Drawing, EvenLinesAreAsFewAsGreedyOnesButLeaveNoShortWordAlone) {
    Label* label = put(make<Label>("Attack distance x1.2.", kFont, 28), {320, 180});
    label->setBox({224, 0});
    const auto lineOf = [label](int byteIndex) { return label->letter(byteIndex)->position().y; };
    EXPECT_EQ(lineOf(7), lineOf(0));
    EXPECT_LT(lineOf(16), lineOf(7)) << "x1.2. alone";

    label->setWrap(Wrap::Even);
    EXPECT_LT(lineOf(7), lineOf(0));
    EXPECT_EQ(lineOf(16), lineOf(7)) << "distance x1.2.";

    // Narrower lines would cut "Attack"; they are no more even for a reader.
    label->setText("Attack de");
    label->setBox({110, 0});
    EXPECT_EQ(lineOf(5), lineOf(0));
    EXPECT_LT(lineOf(7), lineOf(0));
}

class Loading : public Stage {
protected:
    // The process id keeps test processes that run at the same time out of each other's pictures.
    // It is static because the constructor needs it before Stage is built.
    static std::filesystem::path folder() { return testing::TempDir() + "pictures" + std::to_string(getpid()); }

    Loading() : Stage({.assetFolders = {folder()}}) { std::filesystem::create_directories(folder()); }
    ~Loading() override { std::filesystem::remove_all(folder()); }
};

TEST_F(Loading, CompletesInRequestOrderButAtOnceForWhatIsCachedOrMissing) {
    for (const auto& [name, side] : {std::pair{"large", 1500}, {"small", 2}, {"cached", 3}, {"cut", 200}}) {
        ASSERT_TRUE(writePng(painting(side, [](int x, int y) { return Color::shade(x * y); }), folder() / name));
    }
    // The file is still there but ends early, so it is queued like a good one and fails only when
    // it is decoded.
    std::filesystem::resize_file(folder() / "cut", 500);
    textures().load("cached");

    for (const std::string name : {"large", "cut", "small", "missing", "large", "cached"}) {
        textures().loadAsync(name, [this, name](Texture* texture) {
            log.push_back(name + " " + std::to_string(texture ? static_cast<int>(texture->size().width) : 0));
        });
    }
    // No frame has run yet, so these two were answered inside loadAsync itself. The other four
    // wait for frames and keep their order, although "small" is far quicker to decode than
    // "large".
    EXPECT_THAT(takeLog(), ElementsAre("missing 0", "cached 3"));
    while (log.size() < 4) frames(1);
    EXPECT_THAT(log, ElementsAre("large 1500", "cut 0", "small 2", "large 1500"));
}

}  // namespace
}  // namespace engine
