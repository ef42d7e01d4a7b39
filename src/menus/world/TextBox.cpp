/*
 * Lets the player edit a nickname and keeps it in the store. When editing ends, the name is
 * checked, stored and then reported through onNamed, in that order, because the listener set by
 * Rank reads it back from the store.
 */
#include "menus/world/TextBox.h"

#include <algorithm>

#include "core/Globals.h"
#include "engine/io/Store.h"
#include "menus/Page.h"

using namespace engine;

namespace {

bool isLetterOrDigit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The top bit remains if both bytes have it: 0xE4 and 0xB8 give 0x80, while 'A' and 0xE4 give 0.
bool areBothWide(char first, char second) {
    return (first & second & 0x80) != 0;
}

}  // namespace

bool TextBox::init() {
    std::string name = store().getString(kNicknameKey);
    if (name.empty() || name == "-") name = "Player";

    const EditBox::Style style{.background = "textBox.png",
                               .fontFile = std::string(global_gameFont),
                               .fontSize = 20,
                               .color = {255, 230, 110},
                               .maxLength = 12};
    editBox = put(this, make<EditBox>(Size{150, 40}, style), {}, 2.25f);
    editBox->setAnchor({0, 0.5f});
    editBox->setText(name);
    editBox->setPlaceholder(name);
    editBox->onReturn([this] { editBoxReturn(); });
    setOpen(false);
    return true;
}

void TextBox::setOpen(bool open) {
    setVisible(open);
    editBox->setTouchEnabled(open);
}

void TextBox::editBoxReturn() {
    const std::string& name = editBox->text();
    // An empty name passes the test and is stored empty, so the next init shows Player.
    store().setString(kNicknameKey, std::ranges::all_of(name, isLetterOrDigit) ? name : "error");
    setOpen(false);
    if (onNamed) onNamed();
}

bool TextBox::isIncludeCn(std::string_view text) {
    return std::ranges::adjacent_find(text, areBothWide) != text.end();
}

bool TextBox::isACnChar(char first, std::string_view rest) {
    // front() is undefined on an empty view, so that is tested first.
    return !rest.empty() && areBothWide(first, rest.front());
}
