#include "engine/actions/Actions.h"
#include "towers/rings/RingAtkRange.h"
#include "towers/rings/RingGather.h"

using namespace engine;

namespace {

/// Makes a whole ring about the node's origin from the picture of its upper left quarter.
void addQuarters(Node& ring, std::string_view picture) {
    for (const Vec2 anchor : {Vec2(1, 0), Vec2(0, 0), Vec2(0, 1), Vec2(1, 1)}) {
        auto* quarter = ring.addChild(make<Sprite>(picture));
        quarter->setAnchor(anchor);
        quarter->setFlippedX(anchor.x == 0);
        quarter->setFlippedY(anchor.y == 1);
    }
}

}  // namespace

bool RingAtkRange::init() {
    addQuarters(*this, "atkRange.png");
    auto* sweep = addChild(make<Sprite>("atkRange2.png"));
    sweep->setAnchor({1, 0});
    sweep->run(repeatForever(rotateBy(3.5f, -180)));
    return true;
}

bool RingGather::init() {
    addQuarters(*this, "gatherRange.png");
    setScale(kScale);
    return true;
}
