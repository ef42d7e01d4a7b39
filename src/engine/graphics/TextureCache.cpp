/*
 * Finds a picture by name, or reads and remembers it, at once or through a queue of requests. A
 * queued name goes to a loader thread or, when pictures are only measured, waits its turn. Then
 * deliver takes requests from the front, stores each result and runs its completion. The loaders'
 * job uses Files but none of the cache's own maps.
 */
#include "engine/graphics/TextureCache.h"

#include <algorithm>
#include <chrono>

#include "engine/graphics/Image.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr int kMeasuredPerFrame = 24;

Ref<Texture> decode(Files& files, std::string_view name) {
    const std::optional<Picture> picture = decodePng(files.read(name));
    return picture ? make<Texture>(std::string(name), *picture) : nullptr;
}

}  // namespace

Texture* TextureCache::load(std::string_view name) {
    if (Texture* texture = find(name)) return texture;
    if (name.empty() || failed_.contains(name)) return nullptr;
    return keep(name, decoding_ == Decoding::WhenDrawn ? measure(name) : decode(files_, name));
}

void TextureCache::loadAsync(std::string_view name, Completion completion) {
    if (find(name) || !files_.exists(name)) return completion(load(name));

    const bool isUnderWay = std::ranges::find(requests_, name, &Request::name) != requests_.end();
    Request& request = requests_.emplace_back(Request{std::string(name), std::move(completion), {}});
    // A second request for a name under way gets no future: the first stands before it in the
    // queue, and is stored or noted as failed before this one's turn.
    if (decoding_ == Decoding::Background && !isUnderWay) request.texture = startDecoding(request.name);
}

std::future<Ref<Texture>> TextureCache::startDecoding(const std::string& name) {
    // Half the cores: the rest keep the loading screen moving.
    if (loaders_.empty()) loaders_.resize(std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u));
    auto task =
        std::make_shared<std::packaged_task<Ref<Texture>()>>([&files = files_, name] { return decode(files, name); });
    auto texture = task->get_future();
    loaders_[requests_.size() % loaders_.size()].add([task](const std::stop_token&) { (*task)(); });
    return texture;
}

void TextureCache::deliver() {
    for (int count = 0; !requests_.empty(); ++count) {
        // With 50 requests waiting and no more added, three calls run 24, 24 and 2 completions.
        if (decoding_ == Decoding::WhenDrawn && count == kMeasuredPerFrame) return;
        const auto& texture = requests_.front().texture;
        // A front request that is not ready holds back finished ones behind it, which keeps the
        // completions in order.
        if (texture.valid() && texture.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;

        // Taken off the queue first, because the completion may itself call loadAsync and add to
        // it.
        Request request = std::move(requests_.front());
        requests_.pop_front();
        if (request.texture.valid() && !find(request.name)) keep(request.name, request.texture.get());
        request.completion(load(request.name));
    }
    loaders_.clear();
}

Texture* TextureCache::keep(std::string_view name, const Ref<Texture>& texture) {
    if (texture) {
        textures_.add(std::string(name), texture);
    } else {
        failed_.emplace(name, true);
    }
    return texture;
}

Ref<Texture> TextureCache::measure(std::string_view name) {
    const std::optional<Size> size = measurePng(files_.read(name));
    if (!size) return nullptr;
    // Files is held by reference and must outlive the texture; a picture that no longer decodes
    // gives the ink of a default Picture.
    return make<Texture>(std::string(name), *size, [&files = files_, name = std::string(name)] {
        return decodePng(files.read(name)).value_or(Picture()).ink;
    });
}

}  // namespace engine
