/*
 * Turns SVG text into the bytes of a PNG: librsvg draws on a cairo surface, the pixels are
 * converted to straight alpha, and libspng encodes them. renderJob works out only the digest at
 * once; composing, drawing and the optional encryption wait in the function that the job carries.
 */
#include "bake/pictures/Render.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include <librsvg/rsvg.h>
#include <spng.h>

#include "bake/pictures/Epng.h"

namespace bake {
namespace {

/// Owns what a C library handed out.
template <typename T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* object) { release(object); })>;

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

// Takes over the error, which is freed after its message has been copied into the exception. A
// null error gets the general text.
[[noreturn]] void fail(GError* error) {
    const Owned<GError, g_error_free> owned(error);
    throw std::runtime_error(error ? error->message : "cannot be rendered");
}

Surface rasterise(const std::string& svg) {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!document) fail(error);
    RsvgRectangle area{};
    // The intrinsic size serves both as the surface's size and as the area to draw in. The casts
    // below drop fractions, so a width of 20.6 gives 20 pixels.
    rsvg_handle_get_intrinsic_size_in_pixels(document.get(), &area.width, &area.height);
    Surface surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(area.width), static_cast<int>(area.height)));
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    if (!rsvg_handle_render_document(document.get(), canvas.get(), &area, &error)) fail(error);
    // Cairo may still hold back drawing, so it is flushed before the pixels are read directly.
    cairo_surface_flush(surface.get());
    return surface;
}

// Cairo keeps colours multiplied by their alpha; PNG keeps them apart.
std::vector<std::uint8_t> straightRgba(const std::uint32_t* pixels, std::size_t count) {
    std::vector<std::uint8_t> rgba(4 * count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t alpha = pixels[i] >> 24;
        // The buffer starts as zeros, so a clear pixel is already right, and skipping it avoids a
        // division by zero.
        if (alpha == 0) continue;
        for (int channel = 0; channel < 3; ++channel) {
            const std::uint32_t value = pixels[i] >> (16 - 8 * channel) & 0xff;
            // Adding half of alpha rounds to the nearest: a value of 64 at alpha 128 gives (16320
            // + 64) / 128 = 128. The min keeps the result within 255.
            rgba[4 * i + channel] = static_cast<std::uint8_t>((std::min(value, alpha) * 255 + alpha / 2) / alpha);
        }
        rgba[4 * i + 3] = static_cast<std::uint8_t>(alpha);
    }
    return rgba;
}

std::string encodePng(cairo_surface_t* surface) {
    spng_ihdr header{};
    header.width = cairo_image_surface_get_width(surface);
    header.height = cairo_image_surface_get_height(surface);
    header.bit_depth = 8;
    header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    // Pixels of four bytes leave no padding at the end of cairo's rows, so the image can be read
    // as one run.
    const auto rgba = straightRgba(reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface)),
                                   std::size_t{header.width} * header.height);

    const Owned<spng_ctx, spng_ctx_free> encoder(spng_ctx_new(SPNG_CTX_ENCODER));
    spng_set_option(encoder.get(), SPNG_ENCODE_TO_BUFFER, 1);
    // The files are made on the player's machine, so loading fast matters more than being small.
    spng_set_option(encoder.get(), SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_UP);
    spng_set_option(encoder.get(), SPNG_IMG_COMPRESSION_LEVEL, 4);
    spng_set_ihdr(encoder.get(), &header);
    int error = spng_encode_image(encoder.get(), rgba.data(), rgba.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    if (error) throw std::runtime_error(spng_strerror(error));
    std::size_t size = 0;
    // The encoder hands the buffer over to the caller, who has to release it with free.
    const Owned<void, std::free> png(spng_get_png_buffer(encoder.get(), &size, &error));
    if (error) throw std::runtime_error(spng_strerror(error));
    return {static_cast<const char*>(png.get()), size};
}

}  // namespace

Job renderJob(std::string output, std::string_view inputs, std::function<std::string()> compose) {
    const bool isEncrypted = output.ends_with(".epng");
    // Whatever can change the output's bytes belongs in this digest. The key counts only for
    // encrypted outputs, so changing it leaves the digests of plain ones alone.
    std::string digest = digestOf({BAKE_RECIPE, LIBRSVG_VERSION, isEncrypted ? "key " ASSET_KEY : "plain", inputs});
    return {std::move(output), std::move(digest), [isEncrypted, compose = std::move(compose)] {
                const std::string png = encodePng(rasterise(compose()).get());
                return isEncrypted ? encryptPng(png, ASSET_KEY) : png;
            }};
}

Job renderJob(std::string output, const std::string& svg) {
    // The text is its own input, and the function keeps a copy because it can outlive the
    // argument.
    return renderJob(std::move(output), svg, [svg] { return svg; });
}

}  // namespace bake
