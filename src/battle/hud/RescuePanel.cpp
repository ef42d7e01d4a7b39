// The panel beside the lives that offers a faster game for watching a video.
#include "battle/BattleScene.h"
#include "battle/hud/Lose.h"
#include "battle/hud/Placing.h"
#include "bridge/FirebaseDataTrace.h"
#include "bridge/MyAdmobCpp.h"
#include "core/Audio.h"
#include "core/Text.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr const char* kPanelName = "sosBtnBg";
constexpr const char* kVideoName = "addLifeBtn";
constexpr const char* kCaptionName = "n1";
constexpr const char* kCloseName = "close";
// Game time then runs 1.35 times as fast, until the battle's map sets the scale back to 1 on its
// way out.
constexpr float kRewardedSpeed = 1.35f;

// Closing acts as soon as the finger goes down, while the video is asked for only when the finger
// lifts inside the same part.
bool CallBack_sosPanelTouchBegan(Node& part, const Touch& touch) {
    if (!part.contains(touch)) return false;
    part.setColor(kRed);
    if (part.name() == kCloseName) {
        part.parent()->setScale(0);  // not hidden: the HUD would show it again in the next frame
        Audio::clickAfx();
    }
    return true;
}

void CallBack_sosPanelTouchEnded(Node& part, const Touch& touch) {
    if (!part.contains(touch)) return;
    part.setColor(part.name() == kCaptionName ? kYellow : kWhite);
    if (part.name() != kCloseName) MyAdmobCpp::getInstance()->showRewardByJava(REWARD_LOSE);
    Audio::clickAfx();
}

// The rest of the panel only keeps touches from the map below it.
bool CallBack_sosBgTouchBegan(const Node& panel, const Touch& touch) {
    return panel.contains(touch);
}

void CallBack_sosBgTouchEnded(const Touch& /*touch*/) {}

// The name steers the behaviour: both callbacks compare it to tell the close button and the
// caption from the video picture.
void makeTouchable(Node* part, const char* name) {
    part->setName(name);
    part->listen({.swallows = true,
                  .began = [part](const Touch& touch) { return CallBack_sosPanelTouchBegan(*part, touch); },
                  .ended = [part](const Touch& touch) { CallBack_sosPanelTouchEnded(*part, touch); }});
}

Label* addCaption(Node* video) {
    Label* caption = addPlaced(video, plainLabel("+30% Game Speed \n( Watch Ads. )", 50, {255, 219, 41}),
                               {.at = {97, 41}, .anchor = {0, 0.5f}});
    // This replaces the even scale from addPlaced with 0.387 across and 0.45 up, so the letters
    // are narrower than the font draws them.
    caption->setScale(0.9f * 0.43f, 0.9f * 0.5f);
    caption->setOutline(kBlack, 7);
    return caption;
}

}  // namespace

void Lose::setSosRewardBtn(Label* lifeLabel) {
    // The panel is found by name under the life label, so each label gets one. A panel the player
    // has closed is found too, but its scale stays 0, so making it visible does not bring it back.
    if (Node* panel = lifeLabel->childByName(kPanelName)) {
        panel->setVisible(true);
        return;
    }
    Sprite* panel = addPicture(lifeLabel, "sosBg.png", {.at = {350, -114}, .scale = 2});
    panel->setName(kPanelName);
    panel->setOpacity(180);
    panel->listen({.swallows = true,
                   .began = [panel](const Touch& touch) { return CallBack_sosBgTouchBegan(*panel, touch); },
                   .ended = CallBack_sosBgTouchEnded});

    Sprite* video = addPicture(panel, "sos.png", {.at = {52, 125}, .scale = 0.7f});
    makeTouchable(video, kVideoName);
    // The close picture must be a direct child of the panel, because its callback shrinks its
    // parent.
    makeTouchable(addPicture(panel, "loginClose.png", {.at = {283, 153}, .scale = 0.5f}), kCloseName);
    makeTouchable(addCaption(video), kCaptionName);
}

void Lose::CallBack_watchAds() {
    Audio::resumeAll();
    // A reward that comes after the battle must not speed up the menus.
    if (dynamic_cast<BattleScene*>(director().runningScene())) director().setTimeScale(kRewardedSpeed);
    FirebaseDataTrace::traceRewardFini();
}
