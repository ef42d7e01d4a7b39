/*
 * Expires weak handles before the destructor runs, and gives a dying object no new life sign.
 */
#include "engine/base/Ref.h"

namespace engine {

void Object::release() {
    if (--references_ > 0) return;
    lifeSign_.reset();
    delete this;
}

std::weak_ptr<void> Object::lifeSign() {
    if (!lifeSign_ && references_ > 0) lifeSign_ = std::make_shared<char>();
    return lifeSign_;
}

}  // namespace engine
