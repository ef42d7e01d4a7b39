#pragma once

#include "engine/scene/Node.h"

/// Adds a child at a place and scale, and returns it.
template <class T>
T* put(engine::Node* parent, const engine::Ref<T>& child, engine::Vec2 position, float scale = 1, int z = 0) {
    child->setPosition(position);
    child->setScale(scale);
    return parent->addChild(child, z);
}
