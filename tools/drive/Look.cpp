/*
 * Answers questions about the running scene by listing its nodes afresh on each call and filtering
 * that list. The searches rely on its drawing order: the last match is the topmost. The pointers
 * are not owned and should not be kept across frames, in which the game may remove nodes.
 */
#include "drive/Look.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"

using namespace engine;

namespace drive {

std::vector<Node*> nodes() {
    std::vector<Node*> all;
    const auto collect = [&all](Node& node) { all.push_back(&node); };
    Scene* scene = director().runningScene();
    // The outgoing scene comes before the incoming one, and the transition's own nodes last. With
    // no running scene the cast gives null and the list stays empty.
    if (auto* transition = dynamic_cast<Transition*>(scene)) {
        transition->outgoing()->walk(collect);
        transition->incoming()->walk(collect);
    }
    if (scene) scene->walk(collect);
    return all;
}

std::vector<Sprite*> findPictures(std::string_view picture) {
    std::vector<Sprite*> sprites = findAll<Sprite>();
    std::erase_if(sprites, [picture](const Sprite* sprite) {
        return !sprite->texture() || sprite->texture()->name() != picture || !sprite->isShown();
    });
    return sprites;
}

Sprite* findPicture(std::string_view picture) {
    const std::vector<Sprite*> sprites = findPictures(picture);
    return sprites.empty() ? nullptr : sprites.back();
}

Label* findText(std::string_view text) {
    Label* topmost = nullptr;
    for (Label* label : findAll<Label>()) {
        if (label->text() == text && label->isShown()) topmost = label;
    }
    return topmost;
}

Rect boxOf(const Node& node) {
    return node.toScreen().bounds({{}, node.size()});
}

std::string classOf(const Node& node) {
    // The demangled name is allocated with malloc, hence std::free as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = readable.get();
    // Searching backwards from the first '<' skips scopes inside template arguments: "a::B<c::D>"
    // gives "B<c::D>". Without a '<' the whole name is searched.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace drive
