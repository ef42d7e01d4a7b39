#include "engine/graphics/TextureCache.h"

#include <algorithm>
#include <chrono>

#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr int kMeasuredPerFrame = 24;

Ref<Texture> textureOf(std::string_view name, std::optional<Picture> picture) {
    return picture ? make<Texture>(std::string(name), std::move(*picture)) : nullptr;
}

}  // namespace

Texture* TextureCache::load(std::string_view name) {
    if (Texture* texture = find(name)) return texture;
    if (name.empty() || failed_.contains(name)) return nullptr;
    return keep(name, decoding_ == Decoding::WhenDrawn ? measure(name) : textureOf(name, decodePng(files_.read(name))));
}

void TextureCache::loadAsync(std::string_view name, Completion completion) {
    if (find(name) || !files_.exists(name)) return completion(load(name));

    const bool isUnderWay = std::ranges::find(requests_, name, &Request::name) != requests_.end();
    Request& request = requests_.emplace_back(Request{std::string(name), std::move(completion), {}});
    if (decoding_ == Decoding::Background && !isUnderWay) request.picture = startDecoding(request.name);
}

std::future<std::optional<Picture>> TextureCache::startDecoding(const std::string& name) {
    // Half the cores: the rest keep the loading screen moving.
    if (loaders_.empty()) loaders_.resize(std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u));
    auto task = std::make_shared<std::packaged_task<std::optional<Picture>()>>(
        [&files = files_, name] { return decodePng(files.read(name)); });
    auto picture = task->get_future();
    loaders_[requests_.size() % loaders_.size()].add([task](const std::stop_token&) { (*task)(); });
    return picture;
}

void TextureCache::deliver() {
    for (int count = 0; !requests_.empty(); ++count) {
        if (decoding_ == Decoding::WhenDrawn && count == kMeasuredPerFrame) return;
        const auto& picture = requests_.front().picture;
        if (picture.valid() && picture.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;

        Request request = std::move(requests_.front());
        requests_.pop_front();
        if (request.picture.valid() && !find(request.name)) {
            keep(request.name, textureOf(request.name, request.picture.get()));
        }
        request.completion(load(request.name));
    }
    loaders_.clear();
}

Texture* TextureCache::keep(std::string_view name, Ref<Texture> texture) {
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
    return make<Texture>(std::string(name), *size, [&files = files_, name = std::string(name)] {
        return decodePng(files.read(name)).value_or(Picture()).ink;
    });
}

}  // namespace engine
