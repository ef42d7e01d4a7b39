#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Label.h"

/// The slot machine on the world map: five crystals a spin, and a battle item for three of a kind.
class Laohuji : public engine::Node {
public:
    static engine::Ref<Laohuji> create() { return engine::create<Laohuji>(); }
    bool init();
    void initLaohuji();

    /// Loads the machine's pictures and sounds ahead of time.
    static void loadToCache();

    /// Shows or hides the machine. Hidden, it takes no touch and drops those that it holds.
    void setOpen(bool open);

    /// The active slot's crystals.
    int getNum() const;
    void setNum(int amount);

    /// Starts a spin.
    void run();
    using Node::run;
    void runLaohujiById(int reel);
    void reffreshPosId(int reel, int symbol);
    void Callback_grantIfSame(bool isLast);
    void setGrantItem(int item);
    void setItemAni(int item);
    void setItemAni(engine::Node* pic, int offset);
    void playAudio(int id);

    static engine::Texture* getTxr(std::string_view name);
    static engine::Ref<engine::Label> createMyFont(std::string_view text, float size);
    static int randNum(int n);
    static void clipPic(engine::Node* parent, const engine::Ref<engine::Sprite>& stencil,
                        const engine::Ref<engine::Sprite>& strip, int x);
    static void setMyVisible(engine::Node* node, int visible) { node->setVisible(visible != 0); }

private:
    static constexpr int kReels = 3;
    static constexpr int kPrizes = 5;

    void onEnterFinished() override;
    void addPrizes();
    void addSpinButton();
    void addVideoOffer();
    void pullLever();

    engine::TouchListener* bodyListener = nullptr;
    engine::TouchListener* videoListener = nullptr;
    engine::TouchListener* spinListener = nullptr;
    engine::Sprite* topPic = nullptr;
    bool isRunning = false;
    std::array<int, kReels> posIds{};  ///< the symbol, 1 to 5, that each reel has drawn
    std::array<engine::Sprite*, kReels> reelStrips{};
    engine::Sprite* redLight = nullptr;
    engine::Sprite* greenLight = nullptr;
    engine::Sprite* videoBtn = nullptr;
    engine::Label* spinCostLabel = nullptr;
    engine::Label* infoLabel = nullptr;
    std::array<std::array<engine::Sprite*, kReels>, kPrizes> itemPics{};
    engine::Weak<engine::Label> hudCryLabel;
};
