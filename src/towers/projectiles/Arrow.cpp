/*
 * Flies an arrow, wounds at most one monster where it lands, and limits how often arrows make a
 * sound. attack() starts the flight and the picture's fade, and removeAtk deals the damage and
 * lets the node linger before it goes. The sound limits are flags that arrows share; an arrow
 * holds one at a time through heldLimiter and must give it back.
 */
#include "towers/projectiles/Arrow.h"

#include "core/Audio.h"
#include "core/Utils.h"
#include "engine/actions/Actions.h"
#include "towers/projectiles/Reach.h"

using namespace engine;

namespace {

constexpr const char* kPictures[] = {"fxArrow.png", "fxArrow2.png"};
constexpr float kSoundGap = 0.1f;
constexpr float kLingerSeconds = 5;

}  // namespace

bool Arrow::init() {
    effectPic = addChild(make<Sprite>(kPictures[0]));
    effectPic->setVisible(false);
    if (takeLimiter(limitOnceArrowAudio1, &Arrow::restoreAudioLimit1)) Audio::arrowFly();
    return true;
}

// An arrow that goes with its scene must not leave the next battle's arrows mute.
Arrow::~Arrow() {
    if (heldLimiter) *heldLimiter = false;
}

void Arrow::setArrowStyleById(int id) {
    if (id >= 0 && id < std::ssize(kPictures)) effectPic->setPicture(kPictures[id]);
}

void Arrow::attack() {
    fly();
    // keepTime and removeTime are read here, so they have to be set before attack().
    effectPic->run(sequence(show(), delay(keepTime), fadeOut(removeTime), hide()));
}

void Arrow::removeAtk() {
    hitFirstMonster();
    if (takeLimiter(limitOnceArrowAudio2, &Arrow::restoreAudioLimit2)) {
        (randNum(2) == 0 ? Audio::arrowAfx1 : Audio::arrowAfx2)();
    }
    // The wait far outlasts the sound gap, so the scheduled restore can still run on this node.
    run(sequence(delay(kLingerSeconds), removeSelf()));
}

void Arrow::hitFirstMonster() {
    // Immune monsters do not stop the arrow: the loop goes on to the next one touched, and ends at
    // the first it can wound.
    for (const Ref<OriMonster>& monster : monstersTouching({placeOnMap(), effectPic->size()})) {
        if (monster->getArrowImmune()) {
            monster->setShotShowStateLabel("Arrow Immune", {255, 255, 140});
            monster->setHurtedFx();
        } else if (!monster->getPhyImmune()) {
            monster->setHurtColor(TINT_HURT, 0.2f);
            monster->setHurtedFx();
            wound(*monster, monster->getArmor());
            return;
        }
    }
}

bool Arrow::takeLimiter(bool& limiter, void (Arrow::*restore)()) {
    if (limiter) return false;
    // heldLimiter has room for one flag, so the flight sound's flag is released before the hit
    // sound's replaces it; otherwise it would stay set.
    if (heldLimiter) releaseLimiter(*heldLimiter);
    limiter = true;
    heldLimiter = &limiter;
    scheduleOnce(restore, kSoundGap);
    return true;
}

void Arrow::releaseLimiter(bool& limiter) {
    // A late restore is ignored if this arrow no longer holds the flag, as another arrow may have
    // taken it since.
    if (heldLimiter != &limiter) return;
    limiter = false;
    heldLimiter = nullptr;
}
