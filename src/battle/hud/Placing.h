#pragma once

#include <string_view>

#include "core/Put.h"
#include "engine/scene/Sprite.h"

/// Where and how a piece of the HUD sits in its parent.
struct Placing {
    engine::Vec2 at{};
    float scale = 1;
    engine::Vec2 anchor{0.5f, 0.5f};
    int z = 0;
};

template <class T>
T* addPlaced(engine::Node* parent, const engine::Ref<T>& node, const Placing& placing) {
    node->setAnchor(placing.anchor);
    return put(parent, node, placing.at, placing.scale, placing.z);
}

inline engine::Sprite* addPicture(engine::Node* parent, std::string_view picture, const Placing& placing) {
    return addPlaced(parent, engine::make<engine::Sprite>(picture), placing);
}
