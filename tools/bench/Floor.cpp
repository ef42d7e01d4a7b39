/*
 * Packs the yardstick's pictures into one texture when constructed, then draws a frame by listing
 * two triangles per sprite and sending them in a single call. The constructor leaves its program,
 * texture and blending set, and `draw` relies on finding them so.
 */
#include "bench/Floor.h"

#include <GLES3/gl3.h>

#include "bench/Yardstick.h"

using namespace engine;

namespace bench {
namespace {

constexpr int kTextureSide = 2048;

// `corner` holds a position in xy and a texel in zw. Positions count down from the top left: (0,
// 0) becomes (-1, 1) and (1280, 720) becomes (1, -1). The 2048 must match kTextureSide.
constexpr const char* kVertexShader = R"(
attribute vec4 corner;
varying vec2 uv;
void main() {
    uv = corner.zw / 2048.0;
    gl_Position = vec4(corner.xy / vec2(640, -360) + vec2(-1, 1), 0, 1);
})";

constexpr const char* kFragmentShader = R"(
precision mediump float;
varying vec2 uv;
uniform sampler2D page;
void main() { gl_FragColor = texture2D(page, uv); })";

void useProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [type, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);
}

}  // namespace

Floor::Floor() : window_("", kScreen, {.depth = 24, .stencil = 8}, Window::Place::OffScreen) {
    useProgram();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kTextureSide, kTextureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default filter wants mipmaps, and without them the texture would count as incomplete and
    // give no picture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const YardstickPicture& picture : yardstickPictures()) {
        // The map comes first, and the figures stand in rows below it.
        const auto index = static_cast<int>(places_.size());
        // Sixteen cells of 128 by 172 make a row. Picture 17 lands at x = 128, y = 1180. Six rows
        // end at 2040, so there is room up to index 95; ink larger than its cell would run into a
        // neighbour.
        const int x = index % 16 * 128;
        const int y = index == 0 ? 0 : 1008 + index / 16 * 172;
        places_.emplace_back(x, y);
        // Only the ink is uploaded, but its rows lie a full picture's width apart in memory.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, picture.width);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, picture.inkWidth, picture.inkHeight, GL_RGBA, GL_UNSIGNED_BYTE,
                        &picture.paint().at(picture.inkX, picture.inkY));
    }
    glEnable(GL_BLEND);
    // Takes colours as already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnableVertexAttribArray(0);
}

void Floor::draw(int frame) {
    struct Corner {
        Vec2 position;
        Vec2 texel;
    };
    std::vector<Corner> corners;
    for (const YardstickSprite& sprite : yardstickSprites(frame)) {
        const YardstickPicture& picture = yardstickPictures()[sprite.picture];
        for (const auto& [across, down] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 1}}) {
            const Vec2 inInk{across * picture.inkWidth, down * picture.inkHeight};
            // The scale applies to the ink's offset as well as its size, but not to the texels. At
            // x = 100 and scale 0.5, ink from 10 to 50 covers 105 to 125.
            corners.push_back({Vec2(sprite.x, sprite.y) + (Vec2(picture.inkX, picture.inkY) + inInk) * sprite.scale,
                               places_[sprite.picture] + inInk});
        }
    }
    glClear(GL_COLOR_BUFFER_BIT);
    // GL reads straight from `corners`, so the vector has to live until the draw call, and a
    // Corner has to be four floats without gaps.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, corners.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
}

void waitForPixels() {
    Pixel pixel;
    // The value is of no interest: reading a pixel back cannot finish before the drawing it
    // depends on.
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
}

}  // namespace bench
