#pragma once

#include "engine/scene/Label.h"
#include "engine/widgets/Menu.h"

/// The card of one save slot on the title: it shows the slot's stars, starts the game on it, and deletes it.
class SaveCard : public engine::Sprite {
public:
    static engine::Ref<SaveCard> createMenu(int tag) { return engine::create<SaveCard>(tag); }
    bool init(int tag) { return createWithTag(tag); }
    bool createWithTag(int tag);

    /// Non-zero when the active slot has bought that node of that skill line.
    static int getSkillStateByUv(int line, int node);

    int getNum() const { return num; }
    void setNum(int slot) { num = slot; }

    void setBlankSaveCard();
    void CallBack_delSaveCard();
    void CallBack_doDelete();
    void CallBack_cancelDelete();
    void deleteRecord(int card);
    void delayEnterScene(float) {}

private:
    void addDeleteButton();
    void addConfirmation();
    void addStars();
    void listenForStart();
    void askToConfirm(bool asks);
    void startGame();

    engine::Label* confirmLabel = nullptr;
    engine::MenuItem* delBtn = nullptr;
    engine::Sprite* cardPic = nullptr;
    int num = 0;  ///< the slot, 1 to 3
};
