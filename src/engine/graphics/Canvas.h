#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/TextLayout.h"

namespace engine {

class Atlas;
class Texture;
struct Residence;
struct Slot;

struct Vertex {
    Vec2 position;  ///< in pixels of the canvas
    Vec2 uv;
    Pixel tint;
};

/// What quads must have in common to be drawn in one call.
struct Material {
    enum class Stencil : std::uint8_t { None, Write, Test };

    unsigned page = 0;
    float alphaThreshold = 0;
    Stencil stencil = Stencil::None;
    std::uint8_t stencilValue = 0;
    bool blends = true;

    bool operator==(const Material&) const = default;
};

struct Quad {
    std::array<Vertex, 4> corners;  ///< lower left, lower right, upper left, upper right
    Material material;
    float globalZ = 0;
};

/// The face of some text: `spread` widens every stroke, for an outline. Both are in the text's own units.
struct Lettering {
    Font* font;
    float fontSize;
    float spread;
};

/// Collects what the nodes draw in one frame, as quads for the Renderer. What would not show is left out.
class Canvas {
public:
    explicit Canvas(Atlas& atlas) : atlas_(atlas) {}

    void begin(Size pixels);
    /// The frame's quads, in the order to draw them.
    std::span<const Quad> finish();

    /// `part` is in the picture's own points, which `toPixels` maps.
    void draw(Texture& texture, const Rect& part, const Transform& toPixels, Paint paint);
    void fill(const Rect& rect, const Transform& toPixels, Paint paint);
    void write(std::span<const PlacedGlyph> glyphs, const Lettering& lettering, const Transform& toPixels, Paint paint);

    void setGlobalZ(float z) { globalZ_ = z; }
    /// Whatever comes later lies above all that has come so far, whatever their global z.
    void seal();

    /// What is drawn after `beginStencil` is not seen, but shapes what is drawn after `clipToStencil`.
    void beginStencil(float alphaThreshold);
    void clipToStencil() { material_.stencil = Material::Stencil::Test; }
    void endClipping() { material_ = {}; }

private:
    bool wouldShow(const Rect& rect, const Transform& toPixels, Paint paint) const;
    void addInk(const Residence& residence, const Rect& part, const Transform& toPixels, Paint paint, int level);
    void addQuad(const Rect& rect, const Transform& toPixels, const Slot& slot, const Rect& texels, Paint paint,
                 bool isOpaque);

    Atlas& atlas_;
    Rect bounds_;
    std::vector<Quad> quads_;
    std::size_t sealed_ = 0;
    float globalZ_ = 0;
    Material material_;
    std::uint8_t stencilCount_ = 0;
};

}  // namespace engine
