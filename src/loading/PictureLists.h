// The pictures that the loading scene asks for, in order. Some are listed twice, and count twice.
#pragma once

#include <string_view>

// clang-format off

/// Menus, world map, portraits, shop and HUD.
inline constexpr std::string_view kScreenPictures[] = {
    "difficultSelect.png", "flag0.png", "flag0Blur.png", "flag1Blur.png", "shadow.png", "uiMask.png", "fxArrow2.png",
    "story0_continue.png", "worldMapBlur.epng", "worldMap.epng", "difficult1.png", "difficult1_1.png",
    "difficult1_2.png", "rankBg.epng", "welcomeLogoBg.epng", "welcomeLogo2.png", "copyright.png", "startBtn1_.png",
    "HelloWorld.png", "HelloWorld2.png", "HelloWorld3.png", "head0000.epng", "head0000_.epng", "head0001.epng",
    "head0001_.epng", "head0002.epng", "head0002_.epng", "head0003.epng", "head0003_.epng", "head0004.epng",
    "head0004.epng", "head0005.epng", "head0005_.epng", "talkBg.png", "textBox.png", "rankName.png", "exitBtn.png",
    "rankBtn.png", "ads1.png", "selectCharArrow2.png", "ads.png", "upgradeReset_.png", "frozenSceneMon.png",
    "blank.png", "emyHpBoss.png", "emyHpBox.png", "circle.png", "barA1.png", "barA2.png", "ready.png", "start.png",
    "startBtn1.png", "upgradeBuy.png", "upgradeDo.png", "upgradeReset.png", "upgradeSkillDetail.png", "loginPic.epng",
    "bg.png", "door.png", "shopPic.epng", "shopItem1.png", "shopItem1_1.png", "shopAgree.png", "shopAgree2.png",
    "shopBuy.png", "shopBuy2.png", "shopTalkBubSucc.png", "shopGetItem1.png", "shopGetItem2.png", "shopGetItem3.png",
    "shopGetItem4.png", "shopGetItem5.png", "shopGetItem6.png", "battleRedGoldBatch.png", "pause.png",
    "battleSkill1.png", "battleSkill1_1.png", "battleSkill2.png", "battleSkill2_1.png", "battleBag.png",
    "battleSkillCool.png", "battleBagBg.png", "battleItem1.png", "battleItem1_1.png", "battleItem2_1.png",
    "battleItem3_1.png", "battleItem4_1.png", "battleItem5_1.png", "battleItem6_1.png", "frozenScreen.png",
    "settingsBg.png", "closeDifficult.png", "enterBattle.png", "closeDifficult2.png", "enterBattle2.png", "bgMfx.png",
    "bgMusic.png", "exit.png",
};

/// Ring menus, projectiles, building and map skills.
inline constexpr std::string_view kTowerPictures[] = {
    "upgradeBottonSkill2_5.png", "upgradeBottonSkill3_5.png", "upgradeBottonSkill4_5.png",
    "upgradeBottonSkill5_5.png", "upgradeBottonSkill6_5.png", "upgradeSelected.png", "upgradeOkBack.png",
    "upgradeSelected2.png", "upgradeOkBack2.png", "gatherRange.png", "atkRange.png", "atkRange2.png", "priceBg.png",
    "agreeBuy.png", "battleReciptIcon1.png", "battleReciptIcon2.png", "battleReciptIcon3.png",
    "battleReciptIcon4.png", "battleReciptIcon5.png", "battleReciptIconSell.png", "reciptRing.png",
    "battleReciptIconLock.png", "battleReciptIconFlag.png", "monHpBar.png", "monHpBarBg.png", "fxMageBolt.png",
    "fxArrow.png", "fxIceBall.png", "fxKnightMageBolt.png", "blood.png", "buildSmoke.png", "buildBar.png",
    "buildBar1.png", "groupBg.png", "groupBg4.png", "shopItemBox1.png", "shopItemBox2.png", "shopItemBox3.png",
    "battleSkill1.png", "battleSkill2.png", "battleSkill3.png", "battleSkill1_1.png", "battleSkill2_1.png",
    "battleSkill3_1.png",
};

/// Pause panel, stars, ground, monster details and the skill tree.
inline constexpr std::string_view kPanelPictures[] = {
    "continue.png", "restart.png", "continue1.png", "restart1.png", "fps1.png", "fps2.png", "crystal.png", "lan.png",
    "btnBg.png", "closeBtn.png", "flag1.png", "doneStar2.png", "doneStar3.png", "doneStar4.png", "doneStar2_1.png",
    "doneStar3_1.png", "doneStar4_1.png", "winLogo1.png", "groundSurface.png", "groundSurface1.png",
    "groundSurface2.png", "towerTypeDetailText.png", "close.png", "monHp.png", "monArmor.png", "monBirthPnt.png",
    "monBirthPnt1.png", "monBirthPnt2.png", "upgradeBottonSkill1.png", "upgradeBottonSkill2.png",
    "upgradeBottonSkill3.png", "upgradeBottonSkill4.png", "upgradeBottonSkill5.png", "upgradeBottonSkill6.png",
    "upgradeBottonSkill1_1.png", "upgradeBottonSkill2_1.png", "upgradeBottonSkill3_1.png",
    "upgradeBottonSkill4_1.png", "upgradeBottonSkill5_1.png", "upgradeBottonSkill6_1.png",
    "upgradeBottonSkill1_2.png", "upgradeBottonSkill2_2.png", "upgradeBottonSkill3_2.png",
    "upgradeBottonSkill4_2.png", "upgradeBottonSkill5_2.png", "upgradeBottonSkill6_2.png",
    "upgradeBottonSkill1_3.png", "upgradeBottonSkill2_3.png", "upgradeBottonSkill3_3.png",
    "upgradeBottonSkill4_3.png", "upgradeBottonSkill5_3.png", "upgradeBottonSkill6_3.png",
    "upgradeBottonSkill1_4.png", "upgradeBottonSkill2_4.png", "upgradeBottonSkill3_4.png",
    "upgradeBottonSkill4_4.png", "upgradeBottonSkill5_4.png", "upgradeBottonSkill6_4.png",
    "upgradeBottonSkill1_5.png",
};

// clang-format on
