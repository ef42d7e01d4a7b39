/*
 * Lays out a page of links and leaves it for the title. Sharing, following and other games go
 * through one helper, makeLink, which pairs a look for the pressed state with an action on
 * release. The system language picks the networks, the panel's picture and the follow text. The
 * exit button and a long timer both end in changeScene.
 */
#include "menus/title/FollowMe.h"

#include "bridge/FirebaseDataTrace.h"
#include "bridge/MyAdmobCpp.h"
#include "core/Audio.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "core/Stored.h"
#include "core/Text.h"
#include "core/Tools.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "menus/Page.h"
#include "menus/title/WelcomeLogin.h"

using namespace engine;

namespace {

// The id goes to shareGameById and is also the link's tag; the offer above the links has tag 0, so
// ids start at 1.
struct Network {
    int id;
    float offsetX;
    const char* name;
    const char* counterKey;  // null where the game cannot be shared
};

constexpr Network kEnglishNetworks[] = {
    {1, -77, "Facebook", "clickAndrShareFb"},
    {2, 3, "Twitter", "clickAndrShareTwitter"},
    {3, 83, "Instagram", "clickAndrShareIns"},
};
constexpr Network kChineseNetworks[] = {
    {1, -77, "WeChat", "clickAndrShareWx"},
    {2, 3, "QQ", "Qq"},
    {3, 83, "Instagram", nullptr},
};

constexpr Color kTitleGold{225, 171, 18};
// That is 8 hours, 21 minutes and 51 seconds.
constexpr float kPatience = 30111;  // seconds until the page gives way to the title by itself

const char* followText() {
    return global_isCnSys ? "      Join QQ Group  " : "      Follow Me Now  ";
}

/// Makes a label clickable, up to `margin` beyond its edges. It acts wherever the finger is lifted.
void makeLink(Label* label, float margin, const std::function<void(bool held)>& look,
              const std::function<void()>& action) {
    // Captured by value, since the listener outlives this call and the references passed to it.
    const auto press = [=](const Touch& touch) {
        const Size text = label->size();
        // A text of 100 by 20 with a margin of 30 takes touches from -30, -30 to 130, 50.
        if (!label->contains(touch, {-margin, -margin, text.width + 2 * margin, text.height + 2 * margin}))
            return false;
        Audio::clickAfx();
        look(true);
        return true;
    };
    const auto lift = [=](const Touch&) {
        // The look is restored before the action; a cancelled touch restores it and does nothing
        // else.
        look(false);
        action();
    };
    label->listen({.swallows = true, .began = press, .ended = lift, .cancelled = [=](const Touch&) { look(false); }});
}

std::function<void(bool)> swelling(Label* label) {
    // The resting scale is read once, so the label must have its final scale before this is
    // called. A link at 0.5 swells to 0.6 and returns to exactly 0.5, however often it is pressed.
    return [label, rest = label->scale().x](bool held) {
        label->setScale(held ? rest + 0.1f : rest);
        label->setColor(held ? kGreen : kParchmentText);
    };
}

void share(const Network& network) {
    // The link still reacts to the finger, but nothing is shared, traced or counted.
    if (!network.counterKey) return;
    MyAdmobCpp::getInstance()->shareGameById(global_isCnSys, network.id);
    FirebaseDataTrace::traceShareGameClick();
    addToStored(network.counterKey);
}

}  // namespace

bool FollowMe::init() {
    director().setTimeScale(1);
    addExitButton();
    addShareLinks();

    Sprite* panel = put(this, make<Sprite>(global_isCnSys ? "addGroup.png" : "followMe.png"),
                        {size().width / 1.96f, size().height / 2 + 57}, 0.46f);
    panel->setName("pic");
    panel->setOpacity(225);
    // Both links are children of the panel, so their places and sizes are scaled by its 0.46 as
    // well.
    addFollowLink(*panel);
    addOtherGamesLink(*panel);

    Tools::setFunGames(this);
    return true;
}

void FollowMe::addExitButton() {
    Button* exit = put(this, make<Button>("exit2.png"), {size().width / 1.166f, size().height / 2 - 110},
                       byScreenClass(0.3f, 0.28f, 0.33f, 1.0f));
    exit->setOpacity(200);
    exit->setCallback([this](TouchPhase phase) {
        // Acting on the first phase alone gives one call for each press.
        if (phase != TouchPhase::Began) return;
        changeScene();
        Audio::reborn();
    });
}

void FollowMe::addShareLinks() {
    const Vec2 middle{size().width / 1.965f, size().height / 2};
    Label* offer =
        put(this, plainLabel("   Share with a friend (+20 Crystals):", 30, kGrey), middle + Vec2{0, -65}, 0.5f);
    offer->setOpacity(130);
    offer->setTag(0);

    // Both tables must keep the same length, because the choice works only between arrays of one
    // type.
    for (const Network& network : global_isCnSys ? kChineseNetworks : kEnglishNetworks) {
        Label* link = put(this, plainLabel(network.name, 30, kGrey), middle + Vec2{network.offsetX, -90}, 0.5f);
        link->setOpacity(230);
        link->setTag(network.id);
        // The reference is to an entry of a constant table, not to a copy in the loop, so it stays
        // valid for the link's whole life.
        makeLink(link, 30, swelling(link), [&network] { share(network); });
    }
}

void FollowMe::addFollowLink(Node& panel) {
    label_biaoti = put(&panel, plainLabel(followText(), 50, kTitleGold), {156, 62}, 0.8f);
    label_biaoti->setName("biaoti");
    const auto look = [this](bool held) {
        // While held, the Chinese page shows the group number in place of the title, and lifting
        // brings the title back.
        label_biaoti->setText(held && global_isCnSys ? "  " + settings().groupNumber : followText());
        label_biaoti->setColor(held ? kGreen : kTitleGold);
    };
    makeLink(label_biaoti, 0, look, [] {
        MyAdmobCpp::getInstance()->followOrAddGroup(global_isCnSys);
        FirebaseDataTrace::traceFollowPageClick();
    });
}

void FollowMe::addOtherGamesLink(Node& panel) {
    Label* link = put(&panel, plainLabel("My Other Games", 44, kGrey), {172, -18}, 0.725f);
    link->setName("miaosu");
    makeLink(link, 0, swelling(link), [] { MyAdmobCpp::getInstance()->openDownloadLink(0); });
}

void FollowMe::onEnterFinished() {
    scheduleOnce(&FollowMe::changeScene, kPatience);
}

void FollowMe::changeScene() {
    // The timer and the exit button can both ask, so a request made during a change is dropped.
    if (!director().isChangingScene()) director().replaceScene(WelcomeLogin::scene());
}
