#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Layer.h"
#include "engine/widgets/EditBox.h"

/// Where the player types a nickname for the leaderboard. The button that opens it is hidden for now.
class TextBox : public engine::Layer {
public:
    static constexpr const char* kNicknameKey = "nickName";

    static engine::Ref<engine::Scene> scene() { return engine::sceneWith(create()); }
    static engine::Ref<TextBox> create() { return engine::create<TextBox>(); }
    bool init();

    void setOpen(bool open);
    /// Stores the name if it is all letters and digits, and "error" otherwise.
    void editBoxReturn();

    /// Whether two bytes in a row lie outside ASCII, as those of a Chinese character do.
    static bool isIncludeCn(std::string_view text);
    /// The same for `first` and the byte that follows it.
    static bool isACnChar(char first, std::string_view rest);

    std::function<void()> onNamed;

private:
    engine::EditBox* editBox = nullptr;
};
