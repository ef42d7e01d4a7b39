#include "engine/graphics/Renderer.h"

#include <algorithm>
#include <string>

#include <GLES3/gl3.h>

namespace engine {
namespace {

enum Attribute : GLuint { kPosition, kUv, kTint };

// The software rasteriser's short way (see Backbuffer) takes only upright rectangles. One quad that crosses the edge of
// GL's viewport has its whole batch cut into triangles, so the viewport reaches this far beyond the canvas.
constexpr int kMargin = 1024;
// A batch of more than 4,096 vertices is cut as well, in the middle of a quad.
constexpr std::ptrdiff_t kLongestBatch = 4096 / 6;

// The short way is also closed to a `flat` tint, and gives wrong colours unless the tint is the first output.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerTint;
uniform vec2 canvasSize;
uniform float margin;
out vec4 tint;
out vec2 uv;
void main() {
    uv = cornerUv;
    tint = cornerTint;
    gl_Position = vec4((position * 2.0 - canvasSize) / (canvasSize + 2.0 * margin) * vec2(1, -1), 0.0, 1.0);
})";

constexpr const char* kFragmentHead = R"(#version 300 es
precision highp float;
uniform highp sampler2D page;
uniform float alphaThreshold;
in vec4 tint;
in vec2 uv;
out vec4 color;
)";

void attachShader(GLuint program, GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

void setEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

void apply(const Material& material) {
    const bool writesStencil = material.stencil == Material::Stencil::Write;
    glBindTexture(GL_TEXTURE_2D, material.page);
    setEnabled(GL_BLEND, material.blends);
    setEnabled(GL_STENCIL_TEST, material.stencil != Material::Stencil::None);
    // A stencil fails its own test everywhere, which marks its pixels without colouring them.
    glStencilFunc(writesStencil ? GL_NEVER : GL_EQUAL, material.stencilValue, 0xFF);
    glStencilOp(writesStencil ? GL_REPLACE : GL_KEEP, GL_KEEP, GL_KEEP);
}

}  // namespace

Renderer::Renderer()
    : plain_(link("color = texture(page, uv);")),
      tinted_(link("color = texture(page, uv) * tint;")),
      stencil_(link("color = texture(page, uv); if (color.a <= alphaThreshold) discard;")) {
    glDisable(GL_DITHER);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    for (const Attribute attribute : {kPosition, kUv, kTint}) glEnableVertexAttribArray(attribute);
}

Renderer::~Renderer() {
    for (const Program& program : {plain_, tinted_, stencil_}) glDeleteProgram(program.id);
}

Renderer::Program Renderer::link(const char* fragmentBody) {
    const GLuint id = glCreateProgram();
    attachShader(id, GL_VERTEX_SHADER, kVertexShader);
    attachShader(id, GL_FRAGMENT_SHADER, (std::string(kFragmentHead) + "void main() {" + fragmentBody + "}").c_str());
    glLinkProgram(id);
    glUseProgram(id);
    glUniform1f(glGetUniformLocation(id, "margin"), kMargin);
    return {id, glGetUniformLocation(id, "canvasSize"), glGetUniformLocation(id, "alphaThreshold")};
}

FrameCost Renderer::render(const Rect& viewport, const std::function<void(Canvas&)>& paint) {
    canvas_.begin(viewport.size());
    paint(canvas_);
    const std::span<const Quad> quads = canvas_.finish();

    const bool clips = std::ranges::any_of(quads, [](const Quad& quad) { return quad.material.stencilValue != 0; });
    if (!backbuffer_ || backbuffer_->size() != viewport.size()) backbuffer_.emplace(viewport.size());
    backbuffer_->begin(clips);
    glViewport(-kMargin, -kMargin, static_cast<int>(viewport.width) + 2 * kMargin,
               static_cast<int>(viewport.height) + 2 * kMargin);

    FrameCost cost{.quads = static_cast<int>(quads.size())};
    for (auto first = quads.begin(); first != quads.end(); ++cost.drawCalls) {
        const auto end = std::find_if(first, first + std::min(quads.end() - first, kLongestBatch),
                                      [&](const Quad& quad) { return quad.material != first->material; });
        drawBatch({first, end}, viewport.size());
        first = end;
    }
    backbuffer_->show(viewport);
    return cost;
}

void Renderer::drawBatch(std::span<const Quad> quads, Size canvasSize) {
    bool isTinted = false;
    vertices_.clear();
    for (const Quad& quad : quads) {
        for (const int corner : {0, 1, 2, 1, 3, 2}) vertices_.push_back(quad.corners[corner]);
        isTinted |= quad.corners[0].tint != Pixel{255, 255, 255, 255};
    }

    // With no GPU every instruction of the shader is paid for on each pixel, so a batch gets the least that it needs.
    const Material& material = quads.front().material;
    const Program& program = material.stencil == Material::Stencil::Write ? stencil_ : isTinted ? tinted_ : plain_;
    glUseProgram(program.id);
    glUniform2f(program.canvasSize, canvasSize.width, canvasSize.height);
    glUniform1f(program.alphaThreshold, material.alphaThreshold);
    apply(material);

    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices_[0].position);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices_[0].uv);
    glVertexAttribPointer(kTint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices_[0].tint);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
}

Image Renderer::capture(Size surface) {
    Image image(static_cast<int>(surface.width), static_cast<int>(surface.height));
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL hands over the bottom row first.
    for (int y = 0; y < image.height / 2; ++y) {
        std::swap_ranges(&image.at(0, y), &image.at(0, y) + image.width, &image.at(0, image.height - 1 - y));
    }
    return image;
}

}  // namespace engine
