// Finding things on the running scene, as a player would by looking.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace drive {

/// The running scene's nodes in drawing order, hidden ones too. During a transition both scenes are listed.
std::vector<engine::Node*> nodes();

template <class T>
std::vector<T*> findAll() {
    std::vector<T*> found;
    for (engine::Node* node : nodes()) {
        if (T* match = dynamic_cast<T*>(node)) found.push_back(match);
    }
    return found;
}

/// The first T, hidden or not; null if there is none.
template <class T>
T* find() {
    const std::vector<T*> found = findAll<T>();
    return found.empty() ? nullptr : found.front();
}

/// The shown sprites with that picture, in drawing order.
std::vector<engine::Sprite*> findPictures(std::string_view picture);
/// The topmost shown sprite with that picture, or label with that text; null if there is none.
engine::Sprite* findPicture(std::string_view picture);
engine::Label* findText(std::string_view text);

/// Where the node's content lies on screen, in design points.
engine::Rect boxOf(const engine::Node& node);
/// Without its namespace.
std::string classOf(const engine::Node& node);

}  // namespace drive
