/*
 * Keeps a circle transparent for the delay, then shows it at once, shrinks and fades it, and
 * removes itself.
 */
#include "towers/projectiles/Smoke.h"

#include "engine/actions/Actions.h"

using namespace engine;

void Smoke::delayShow(float seconds) {
    auto* circle = addChild(make<Sprite>("circle.png"), 99);
    circle->setOpacity(0);
    circle->run(
        sequence(delay(seconds), fadeIn(0), spawn(fadeOut(0.5f), scaleTo(0.5f, 0)), call([this] { remove(); })));
}
