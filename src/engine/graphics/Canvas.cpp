/*
 * Turns what is drawn into textured quads in canvas pixels. `draw`, `fill` and `write` first drop
 * what is invisible or off the canvas, then take a slot from the atlas and end in `addQuad`, which
 * stamps the current material and global z on the quad. A frame runs from `begin` to `finish`, and
 * `seal` orders the quads added since the last seal.
 */
#include "engine/graphics/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Atlas.h"

namespace engine {
namespace {

// Drawing without blending is cheaper but breaks the batch, which only a large area repays.
constexpr float kSmallestUnblendedArea = 256 * 256;

/// The filter reads four pixels, so below half size it would skip some and shimmer: a smaller copy is drawn instead.
int levelFor(float magnification) {
    int level = 0;
    // Each level doubles the magnification that is left: 0.2 becomes 0.4 and then 0.8, which gives
    // level 2. The last level serves anything smaller still.
    for (; magnification < 0.48f && level < Atlas::kLevels - 1; magnification *= 2) ++level;
    return level;
}

/// Small text is rasterised at just its size. Large text takes coarser steps, so that a label which grows does not
/// fill the atlas.
int rasterSizeFor(float pixelSize) {
    // At least 4, so a tiny size never becomes 0, by which `write` would divide.
    if (pixelSize <= 32) return std::max(static_cast<int>(std::lround(pixelSize)), 4);
    const int step = pixelSize <= 64 ? 4 : 16;
    // Rounds up, so large text is shrunk rather than enlarged until the cap of 192: 33 gives 36,
    // 70 gives 80, and 300 gives 192.
    return static_cast<int>(std::ceil(std::min(pixelSize, 192.0f) / static_cast<float>(step))) * step;
}

Pixel premultiplied(Paint paint) {
    const auto scaled = [paint](int channel) {
        // Adding 127 rounds to the nearest value: 200 at opacity 128 gives 25727 / 255, so 100.
        return static_cast<std::uint8_t>((channel * paint.opacity + 127) / 255);
    };
    return {scaled(paint.color.r), scaled(paint.color.g), scaled(paint.color.b), paint.opacity};
}

// Rectangles that do not meet give a negative width or height, which `addInk` checks for.
Rect overlap(const Rect& a, const Rect& b) {
    const Vec2 origin{std::max(a.x, b.x), std::max(a.y, b.y)};
    return {origin, {std::min(a.right(), b.right()) - origin.x, std::min(a.top(), b.top()) - origin.y}};
}

}  // namespace

void Canvas::begin(Size pixels) {
    bounds_ = {{}, pixels};
    quads_.clear();
    sealed_ = 0;
    stencilCount_ = 0;
}

// The span looks into `quads_`, so it holds only until more is drawn or the next `begin`.
std::span<const Quad> Canvas::finish() {
    seal();
    return quads_;
}

void Canvas::seal() {
    const std::span<Quad> open = std::span(quads_).subspan(sealed_);
    const auto isLower = [](const Quad& a, const Quad& b) { return a.globalZ < b.globalZ; };
    // The sort must be stable: quads of equal z keep the order they were drawn in. Quads before
    // `sealed_` are not touched.
    if (!std::is_sorted(open.begin(), open.end(), isLower)) std::stable_sort(open.begin(), open.end(), isLower);
    sealed_ = quads_.size();
}

void Canvas::beginStencil(float alphaThreshold) {
    // Each stencil of a frame has a value of its own, so none need be wiped for the next.
    material_ = {
        .alphaThreshold = alphaThreshold, .stencil = Material::Stencil::Write, .stencilValue = ++stencilCount_};
}

void Canvas::draw(Texture& texture, const Rect& part, const Transform& toPixels, Paint paint) {
    // Tested before the atlas is asked, so that a picture out of sight takes no room there.
    if (!wouldShow(part, toPixels, paint)) return;
    const int level = levelFor(toPixels.magnification());
    addInk(atlas_.residenceOf(texture, level), part, toPixels, paint, level);
}

void Canvas::fill(const Rect& rect, const Transform& toPixels, Paint paint) {
    // The texel area has no size and lies in the middle of the white pixel, so all four corners
    // read the same point and the tint alone gives the colour.
    if (wouldShow(rect, toPixels, paint)) addQuad(rect, toPixels, atlas_.white(), {0.5f, 0.5f, 0, 0}, paint, true);
}

void Canvas::write(std::span<const PlacedGlyph> glyphs, const Lettering& lettering, const Transform& toPixels,
                   Paint paint) {
    const int pixelSize = rasterSizeFor(lettering.fontSize * toPixels.magnification());
    const float unitsPerPixel = lettering.fontSize / static_cast<float>(pixelSize);
    // Counted in half pixels, so that nearly equal outlines share one glyph in the atlas. Font
    // size 20 at magnification 2 is rasterised at 40, half a unit per pixel, and a spread of 1.5
    // units becomes 6.
    const auto spread = static_cast<int>(std::lround(2 * lettering.spread / unitsPerPixel));
    for (const PlacedGlyph& glyph : glyphs) {
        // The real extent is known only after rasterising, so a generous box around the pen stands
        // in for it.
        const float reach = lettering.fontSize + lettering.spread;
        if (!wouldShow({glyph.pen - Vec2(reach, reach), {2 * reach, 2 * reach}}, toPixels, paint)) continue;
        const Residence& residence = atlas_.residenceOf({lettering.font, glyph.character, pixelSize, spread});
        // Glyph ink is measured in raster pixels from the pen; this scales it to text units and
        // moves it to its place.
        const Transform toText{{unitsPerPixel, 0}, {0, unitsPerPixel}, glyph.pen};
        addInk(residence, residence.area, toPixels * toText, paint, 0);
    }
}

bool Canvas::wouldShow(const Rect& rect, const Transform& toPixels, Paint paint) const {
    return paint.opacity > 0 && bounds_.intersects(toPixels.bounds(rect));
}

void Canvas::addInk(const Residence& residence, const Rect& part, const Transform& toPixels, Paint paint, int level) {
    const Rect& ink = residence.area;
    const Rect shown = overlap(part, ink);
    // This also catches pictures without ink, whose slot has no page for `addQuad` to read.
    if (shown.width <= 0 || shown.height <= 0) return;
    const float shrink = 1.0f / static_cast<float>(1 << level);
    // Points become texels of the smaller copy, with y counted down from the top of the ink. At
    // level 1, a part that starts 4 points right of the ink's left edge starts at texel 2.
    const Rect texels{(shown.x - ink.x) * shrink, (ink.top() - shown.top()) * shrink, shown.width * shrink,
                      shown.height * shrink};
    addQuad(shown, toPixels, residence.slot, texels, paint, residence.isOpaque);
}

// `texels` counts from the slot's first row, which is the top of the picture.
void Canvas::addQuad(const Rect& rect, const Transform& toPixels, const Slot& slot, const Rect& texels, Paint paint,
                     bool isOpaque) {
    const Pixel tint = premultiplied(paint);
    const Size page = slot.page->size();
    const auto corner = [&](float x, float y, float u, float v) {
        const Vec2 uv{(slot.origin.x + u) / page.width, (slot.origin.y + v) / page.height};
        return Vertex{toPixels({x, y}), uv, tint};
    };
    const Rect onScreen = toPixels.bounds(rect);
    Material material = material_;
    material.page = slot.page->id();
    // Blending is left off only for opaque ink at full opacity whose bounds cover at least 256 by
    // 256 pixels.
    material.blends = !isOpaque || paint.opacity < 255 || onScreen.width * onScreen.height < kSmallestUnblendedArea;
    quads_.push_back(
        {{corner(rect.x, rect.y, texels.x, texels.top()), corner(rect.right(), rect.y, texels.right(), texels.top()),
          corner(rect.x, rect.top(), texels.x, texels.y), corner(rect.right(), rect.top(), texels.right(), texels.y)},
         material,
         globalZ_});
}

}  // namespace engine
