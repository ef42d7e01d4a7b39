#include "support/LaunchState.h"

#include <atomic>
#include <cstdlib>

#include "battle/hud/BattleMainBtns.h"
#include "core/AesEncryptor.h"
#include "core/Audio.h"
#include "core/GameData.h"
#include "core/Globals.h"
#include "core/net/MyNet.h"
#include "menus/TranEnvFx.h"
#include "menus/world/WorldMapUi.h"
#include "towers/projectiles/Arrow.h"

namespace support {
namespace {

template <class T>
std::function<void()> restorerOf(T& variable) {
    return [&variable, launch = variable] { variable = launch; };
}

template <class T>
std::function<void()> restorerOf(std::atomic<T>& variable) {
    return [&variable, launch = variable.load()] { variable = launch; };
}

}  // namespace

// The rest of what the game keeps outside the engine does not change (the tables, `MyAdmobCpp`, `Rank`'s table that is
// never built), or is a handle that turns null once its node has gone (`GameShop`'s and `Others`' labels).
LaunchState::LaunchState()
    : restorers_{
          restorerOf(global_phoneSizeType),
          restorerOf(global_isCnSys),
          restorerOf(global_isStartBattle),
          restorerOf(global_isBuildPntMenuOpen),
          restorerOf(global_seletedBuildPntPos),
          restorerOf(global_isEnterShopOrUpgradeFromStory),
          restorerOf(global_isAVideoLoadFinish),
          restorerOf(global_isShareGame),
          restorerOf(global_isShareGameLimitOnce),
          restorerOf(global_audioSameTimePlayVec),
          restorerOf(global_isBuildPntSwither),
          restorerOf(global_isDrawPathCoodinateSwither),
          restorerOf(global_isZOrderTipOnSwither),
          restorerOf(global_colliDrawSwither),
          restorerOf(recLife),
          restorerOf(global_battleMainUiGoldLabel),
          restorerOf(limitOnceArrowAudio1),
          restorerOf(limitOnceArrowAudio2),
          restorerOf(TranEnvFx::isSkipFirstShow),
          restorerOf(WorldMapUi::laohuji),
          restorerOf(*GameData::getInstance()),
      } {}

void LaunchState::restore() const {
    for (const auto& restore : restorers_) restore();
    Audio::forgetCries();
    MyNet::dellocInstance();  // its first request tag is drawn at random
    AesEncryptor::dellocInstance();
    std::srand(1);  // where a process's random numbers start
}

}  // namespace support
