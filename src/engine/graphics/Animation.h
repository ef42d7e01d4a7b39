#pragma once

#include <string_view>
#include <vector>

#include "engine/base/StringMap.h"
#include "engine/graphics/Texture.h"

namespace engine {

/// Frames to show one after another, with `animate`.
class Animation : public Object {
public:
    explicit Animation(std::vector<Ref<Texture>> frames, float frameDelay = 0)
        : frames(std::move(frames)), frameDelay(frameDelay) {}

    std::vector<Ref<Texture>> frames;
    float frameDelay;
    int loops = 1;                 ///< 0 plays once as well
    bool restoresPicture = false;  ///< the sprite gets its earlier picture back at the end
};

/// Shared objects by name. It hands out the object itself, so a change to one holds for all its users.
template <class T>
class NamedCache {
public:
    /// Replaces what the name held.
    void add(std::string name, Ref<T> object) { objects_.insert_or_assign(std::move(name), std::move(object)); }
    void remove(const std::string& name) { objects_.erase(name); }
    T* find(std::string_view name) const {
        const auto found = objects_.find(name);
        return found == objects_.end() ? nullptr : found->second.get();
    }
    std::size_t size() const { return objects_.size(); }

private:
    StringMap<Ref<T>> objects_;
};

using AnimationCache = NamedCache<Animation>;
using FrameCache = NamedCache<Texture>;

AnimationCache& animations();
FrameCache& spriteFrames();

}  // namespace engine
