#include "engine/scene/Transition.h"

#include "engine/actions/Actions.h"
#include "engine/graphics/Canvas.h"

namespace engine {

Transition::Transition(float duration, Ref<Scene> incoming) : duration_(duration), incoming_(std::move(incoming)) {}

void Transition::drawFamily(Canvas& canvas, const Transform& toPixels) {
    drawNode(*outgoing_, canvas, toPixels);
    drawNode(*incoming_, canvas, toPixels);
    canvas.seal();
    Scene::drawFamily(canvas, toPixels);
}

void FadeTransition::onEnter() {
    incoming()->setVisible(false);
    const auto swapScenes = [this] {
        incoming()->setVisible(true);
        outgoing()->setVisible(false);
    };
    addChild(make<ColorLayer>(kBlack, 0))
        ->run(sequence(fadeIn(duration() / 2), call(swapScenes), fadeOut(duration() / 2), call([this] { finish(); })));
}

}  // namespace engine
