#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/Button.h"
#include "menus/story/Dialogue.h"

class AniBreathNode;

/// The typist of a talk box, and a child of it. A line is typed letter by letter in bursts, one for each tap, that end
/// at punctuation. Two rows show at a time, and after the last line arrows lead to the shop and the skill tree.
class FontAni : public engine::Node {
public:
    static engine::Ref<FontAni> create() { return engine::create<FontAni>(); }
    bool init();

    /// Builds a talk box in `holder`, and returns its typist. The portrait may be empty.
    static FontAni* createBgPic(engine::Node* holder, std::string_view portrait, int side);
    /// One tap: types the next burst of the dialogue in the holder's box.
    static void setTypingCusFontAni(std::span<const DialogueLine> lines, engine::Node* holder);
    /// Types the next burst of one line, in the holder's box or in this one.
    static void setTypingCusFontAni_(const DialogueLine& line, engine::Node* holder);
    void setTypingCusFontAni_(const DialogueLine& line);

    /// Highlights the letter if it stands between "<" and ">".
    void typingColor(engine::Label* text, int index) const;
    static void typingAudio();
    /// Settles a letter in the upper row.
    static void biasY(engine::Sprite* letter);
    void limitRepeatShowMulti() { isTyping = false; }
    void updateOpacity();

    // Not in use.

    /// Types a burst of a lone line, and at its end starts the story's battle.
    static void setTypingCusFontAni(const DialogueLine& line, engine::Node* holder);
    void enterBattleIfLastScene();
    /// Types a sample text with no effects.
    void setTypingSysFontAni();
    static FontAni* getInstance();

private:
    static FontAni* typistOf(engine::Node* holder, const DialogueLine& line);
    static FontAni* takeOver(AniBreathNode& box);
    engine::Button* addArrow(const char* name, float direction, void (*greet)(), engine::Ref<engine::Scene> (*page)());
    engine::Vec2 portraitPlace(int side) const;
    void setBoxOpacity(int opacity);
    void beginLine(std::string_view text);
    void showSpeaker(const DialogueLine& line);
    int typeBurst();
    void typeLetter(engine::Sprite* letter, float wait);
    bool startsNewRow(const engine::Sprite& letter) const;
    void raiseRow(float wait);
    void finishLine();
    void enterBattleIfDone();

    // The box.
    AniBreathNode* box = nullptr;
    engine::Sprite* headPic = nullptr;
    std::vector<engine::Button*> arrows;
    engine::Vec2 oriTalkBgPicPos;  ///< where it rests between shakes
    int fontBgFadeInOpacity = 0;

    // The dialogue.
    int multiTalkCouter = 0;  ///< the lines finished
    bool dialogueDone = false;

    // The line.
    engine::Label* label = nullptr;
    bool lineDone = false;
    int nextLetter = 0;     ///< as a byte index
    bool isTyping = false;  ///< taps are ignored until the burst is nearly over
    int portraitToggle = 0;
    std::vector<int> spanStarts;
    std::vector<int> spanEnds;
    std::vector<engine::Sprite*> lineLetters;   ///< the row being filled
    std::vector<engine::Sprite*> upperLetters;  ///< the dimmed row above it
};
