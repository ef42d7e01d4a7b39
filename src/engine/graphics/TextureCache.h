#pragma once

#include <deque>
#include <functional>
#include <future>
#include <string_view>

#include "engine/graphics/Animation.h"
#include "engine/io/Worker.h"

namespace engine {

class Files;

enum class Decoding {
    Background,  ///< loader threads decode, and each frame takes what they have finished
    WhenDrawn,   ///< loading only measures, the same number of pictures every frame: for runs that must repeat exactly
};

/// Every picture that has been loaded, by file name.
class TextureCache {
public:
    /// Gets null for a picture that is missing or broken.
    using Completion = std::function<void(Texture*)>;

    TextureCache(Files& files, Decoding decoding) : files_(files), decoding_(decoding) {}

    /// Null unless the picture is already here.
    Texture* find(std::string_view name) const { return textures_.find(name); }
    /// Loads the picture now if it is not here; null if it is missing or broken.
    Texture* load(std::string_view name);
    /// Completes on the main thread, in request order; at once for a picture that is already here or missing. The
    /// completion may outlive the node that asked, so it should hold a Weak.
    void loadAsync(std::string_view name, Completion completion);
    /// The picture goes when the last sprite that shows it does.
    void release(const std::string& name) { textures_.remove(name); }

    /// Runs the completions that are due. The engine calls it once a frame.
    void deliver();

private:
    struct Request {
        std::string name;
        Completion completion;
        std::future<Ref<Texture>> texture;  // not valid if no loader thread was asked
    };

    std::future<Ref<Texture>> startDecoding(const std::string& name);
    Texture* keep(std::string_view name, const Ref<Texture>& texture);
    Ref<Texture> measure(std::string_view name);

    Files& files_;
    Decoding decoding_;
    FrameCache textures_;
    StringMap<bool> failed_;  // so that a bad file is not read again on every frame that asks for it
    std::deque<Request> requests_;
    std::deque<Worker> loaders_;  // only while there are requests
};

TextureCache& textures();

}  // namespace engine
