/*
 * Carries out the launch: it sets the file hook, the language, the launch statistics and the
 * screen, then shows the loading scene. The statistics live in the store under their own keys, so
 * they carry over from one launch to the next. Going to the background stops the animation, and
 * coming back starts it.
 */
#include "core/GameApp.h"

#include "bridge/FirebaseDataTrace.h"
#include "core/FrameRate.h"
#include "core/Globals.h"
#include "core/Stored.h"
#include "core/Time.h"
#include "core/Utils.h"
#include "engine/base/Numbers.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "loading/EncryptedPicture.h"
#include "loading/LoadingEnv.h"
#include "menus/world/Rank.h"

using namespace engine;

namespace {

constexpr Size kDesignSize{640, 360};

void chooseLanguage() {
    // Every launch is in English, until the game has a way to choose.
    store().setString("language", "1");
    // 0 leaves the choice to getSysLanguageAndSetGVal, 2 sets global_isCnSys, 1 clears it, and any
    // other number changes nothing.
    const int language = leadingNumber<int>(store().getString("language"));
    if (language == 0) getSysLanguageAndSetGVal();
    if (language == 1 || language == 2) global_isCnSys = language == 2;
}

void recordLaunch() {
    recordFirstOpenTime();
    recordLastOpenTime();
    refeshRetainDays();
    recordOpenNum();
    FirebaseDataTrace::traceUUID();
}

int screenClassOf(Size screen) {
    // A float against doubles: that is what puts screens of exactly 1.35, 1.8, 1.95 and 2.3 inside their ranges.
    const double ratio = screen.width / screen.height;
    // 1920 by 1080 gives 1.78 and class 0, 2340 by 1080 gives 2.17 and class 1, 1024 by 768 gives
    // 1.33 and class 2; 1.9 falls into a gap and gives 3.
    if (ratio > 1.35 && ratio < 1.8) return 0;
    if (ratio > 1.95 && ratio < 2.3) return 1;
    if (ratio > 1.0 && ratio < 1.35) return 2;
    return 3;
}

void setUpScreen() {
    if (!director().view()) director().openView("Keva");
    global_phoneSizeType = screenClassOf(director().view()->frameSize);
    director().setDesignSize(kDesignSize, byScreenClass(Fit::ShowAll, Fit::FixedWidth, Fit::FixedWidth, Fit::ShowAll));
    applyStoredFrameRate();
}

}  // namespace

SurfaceFormat GameApp::surfaceFormat() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}

bool GameApp::onLaunch() {
    files().setReadHook(decryptIfMarked);
    chooseLanguage();
    recordLaunch();
    setUpScreen();
    Rank::getInstance()->getServData();
    director().replaceScene(LoadingEnv::scene());
    return true;
}

void GameApp::onBackground() {
    director().stopAnimation();
    Rank::getInstance()->getServData();
}

void GameApp::onForeground() {
    director().startAnimation();
}

bool isFirstOpen() {
    if (store().getInt("isFirstOpen", 1) != 1) return false;
    // recordLaunch uses up the one true answer through recordFirstOpenTime, so a later call gets
    // false.
    store().setInt("isFirstOpen", 0);
    store().setString(kWelcomeGiftKey, "true");
    return true;
}

std::string recordFirstOpenTime() {
    if (isFirstOpen()) storeTimeNow("firstOpenTime");
    return std::to_string(storedTime("firstOpenTime").value_or(0));
}

std::string recordLastOpenTime() {
    storeTimeNow("lastOpenTime");
    return store().getString("lastOpenTime");
}

int refeshRetainDays() {
    const std::int64_t now = getSysUnixGmt();
    const auto counted = storedTime("frontBootTime");
    // Counted at hour 0, a launch at hour 20 changes nothing, and one at hour 30 counts and moves
    // the mark to 30. Five days away still count once, and a clock set back counts nothing.
    const bool isNewDay = counted && now > *counted && !isIn24Hour(*counted, now);
    if (isNewDay) addToStored("liucuntianshu");
    if (isNewDay || !counted) storeTimeNow("frontBootTime");
    return store().getInt("liucuntianshu", 1);
}

void recordOpenNum() {
    addToStored("openNum");
}
