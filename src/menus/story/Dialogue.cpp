// The story. Each of , . ! ? ; waits for a tap, and <a span> is highlighted. The talk box shows two rows of about
// forty letters, so the stretch between two marks must stay short enough not to scroll away while it is typed.
#include "menus/story/Dialogue.h"

#include <iterator>

namespace {

// The typist finds the face with its mouth open by putting an underscore before .epng, so a
// portrait's name has to keep that ending.
constexpr const char* kKingthur = "head0000.epng";
constexpr const char* kMerlin = "head0001.epng";
constexpr const char* kDavid = "head0002.epng";
constexpr const char* kJimi = "head0003.epng";
constexpr const char* kVoice = "head0004.epng";
constexpr const char* kDragon = "head0005.epng";

// A line ends on a stop mark, which gives typeBurst a length to time the last burst by. A colon is
// no stop: the first tap here types 44 characters, up to the full stop after low, and the second
// the other 26. Merlin's arrows must match the sides FontAni::createBgPic gives them.
constexpr DialogueLine kBeacon[] = {
    {kKingthur, 0, "KINGTHUR: The <Emberwatch beacon> burns low. And goblins in my meadow!"},
    {kMerlin, 1,
     "MERLIN: First we prepare, then <OK> starts the battle. "
     "<Left arrow>: the store. <Right arrow>: the upgrade page."},
};
constexpr DialogueLine kFarms[] = {
    {kKingthur, 0, "KINGTHUR: They took the miller's bread and left his gold. What odd raiders."},
    {kMerlin, 1, "MERLIN: Hungry ones. You can now tap a tower and raise it to <level 2>."},
};
constexpr DialogueLine kGreatOak[] = {
    {kKingthur, 0, "KINGTHUR: They keep looking behind them. What are they running from?"},
    {kMerlin, 1, "MERLIN: Surely nothing. But what fine oak! It will build <level 3> towers."},
};
constexpr DialogueLine kShrine[] = {
    {kKingthur, 0, "KINGTHUR: That carving is my grandfather. Running with an ember?"},
    {kMerlin, 1, "MERLIN: A poor likeness. Look here instead! Plans for <level 5> towers."},
    {kJimi, 1, "JIMI: It is a very good likeness! I only blew up the bad ones. Can I come?"},
};
constexpr DialogueLine kSunkenBell[] = {
    {kJimi, 1, "JIMI: The drowned bell rings, and the moths are up. Gran said that happens when <she> wakes."},
    {kKingthur, 0, "KINGTHUR: When who wakes? Merlin?"},
    {kMerlin, 1, "MERLIN: No time! <Level 4> towers are ready, a second path from level 3."},
};
// The first opening bracket is paired with the first closing one and the second with the second,
// so spans must not nest.
constexpr DialogueLine kWitchHut[] = {
    {kMerlin, 0,
     "MERLIN: The witch left me a note. <Give the moths bombs and not arrows>. <Give the king the truth>. "
     "Half of that is good advice."},
};
// Eight taps in all: two for each of the first three lines, then one each. Brackets are coloured
// with their words, so the span in the last line covers indices 13 to 18.
constexpr DialogueLine kMine[] = {
    {kMerlin, 1, "MERLIN: This is where we dug our way in, sixty winters ago."},
    {kKingthur, 0, "KINGTHUR: We? You were with my grandfather?"},
    {kMerlin, 1, "MERLIN: The realm was freezing. We found one ember that never cooled."},
    {kKingthur, 0, "KINGTHUR: Found it where?"},
    {kMerlin, 1, "MERLIN: In a <nest>."},
};
constexpr DialogueLine kBones[] = {
    {kMerlin, 1, "MERLIN: These are the mother's bones. She chased us until the cold took her."},
    {kKingthur, 0, "KINGTHUR: So our beacon is stolen fire. What was it keeping warm?"},
    {kMerlin, 1, "MERLIN: Her egg. The daughter hatched alone in the dark. Her name is <Pandra>."},
};
// The song has no stop mark before its final dot, so all 15 characters come in one tap.
constexpr DialogueLine kFrozenLake[] = {
    {kKingthur, 0, "KINGTHUR: Cross the lake in silence! <Frost riders> hear all and fear no ice."},
    {kMerlin, 1, "( La la la ~ )."},
    {kKingthur, 0, "KINGTHUR: Who is saying?"},
};
constexpr DialogueLine kFort[] = {
    {kMerlin, 1, "MERLIN: I hum when I am afraid. Like now: bombs only polish <iron golems>."},
    {kKingthur, 0, "KINGTHUR: Steel and frost will do. I mean to reach her and make amends."},
};
constexpr DialogueLine kBurntTown[] = {
    {kKingthur, 0, "KINGTHUR: A whole town in ashes. Her quarrel was with my house alone!"},
    {kVoice, 1, "A Voice: Yet the smoke drew you here. Come, little king. Further from home."},
};
// Any side but 0 means right, so the 2 here places the picture just as a 1 would.
constexpr DialogueLine kLair[] = {
    {kDavid, 0, "DAVID: I have scouted the lair. It is <empty>, and her guards are closing in!"},
    {kMerlin, 1, "MERLIN: She lured us from the beacon! Hold them while I open a <portal> home."},
    {kVoice, 2, "Far behind them, a red shadow falls across the meadow."},
};
constexpr DialogueLine kLastStand[] = {
    {kKingthur, 0, "KINGTHUR: We encounter <The Red Dragon>!"},
    {kMerlin, 1, "MERLIN: She will <smash our towers>. Keep gold to build them again."},
    {kKingthur, 0,
     "KINGTHUR: Pandra! We wronged you. There is room for you at this fire, but you shall not burn my people."},
    {kDragon, 1, "DRAGON: <Death comes>,Your highness."},
};

// The place in this list is the level number: kBeacon is level 0 and kLastStand level 12. A table
// put in between moves all later ones up by a level.
constexpr std::span<const DialogueLine> kDialogues[] = {
    kBeacon, kFarms,      kGreatOak, kShrine,    kSunkenBell, kWitchHut,  kMine,
    kBones,  kFrozenLake, kFort,     kBurntTown, kLair,       kLastStand,
};

}  // namespace

std::span<const DialogueLine> dialogueOf(int level) {
    // Level 12 is the last to pass; 13 or a negative level gives an empty span, on which the
    // typist ignores the tap.
    if (level < 0 || level >= std::ssize(kDialogues)) return {};
    // The span points into tables that last as long as the program, so a caller may keep it.
    return kDialogues[level];
}
