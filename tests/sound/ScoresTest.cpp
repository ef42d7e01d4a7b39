/*
 * Parses small scores given as text and checks the notes, the error messages and the baked results
 * that come of them. The first two tests put a few lines behind one shared opening and look at
 * what the parser makes of the whole. The last test goes on to the plan: it writes a score into a
 * temporary folder, plans the sounds twice with a different last line, and compares digests and
 * output.
 */
#include <gmock/gmock.h>

#include "bake/sounds/Score.h"
#include "bake/sounds/Sounds.h"
#include "support/TempFolder.h"

namespace bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const std::string kOpening = "music a.mp3\nbar 4\npart p harp from a3\nsection s\nchords Dm F#m/A:2 Bb:2 # two bars\n";

TEST(Scores, NotesFollowTheChordsTheDynamicsAndTheOrderOfPlay) {
    const std::pair<const char*, const char*> cases[] = {
        // Each note as step:key:velocity.
        {"p c4:2 - | f#3:1! bb5*2 c4+e4?\nplay s", "0:60:86 4:54:104 5:82:86 6:82:86 7:60:68 7:64:68 "},
        {"p 1+3:4\nplay s", "0:57:86 0:65:86 4:57:86 6:58:86 4:66:86 6:65:86 "},
        {"p R:2 V\nplay s", "0:62:86 2:69:86 4:57:86 6:65:86 "},
        {"p p < c4:2*3 f c4\nplay s", "0:60:62 2:60:74 4:60:86 6:60:98 "},
        {"phrase up c4:4 d4\np up\nsection t like s\np e4:8\nplay t s", "0:64:86 8:60:86 12:62:86 "},
    };
    // A length carries over to what follows: in the first case the rest after c4:2 also takes two
    // steps, so f#3 starts at 4. A shorter pattern repeats until the chords end: "R:2 V" covers
    // four steps and is played twice, the second time over F#m/A and Bb. In the fourth case the
    // velocity climbs evenly from 62 to 98, by 12 a note.
    for (const auto& [lines, expected] : cases) {
        const auto scores = parseScores(kOpening + lines);
        std::string played;
        for (const Note& note : scores.at(0).parts.at(0).notes) {
            played += fmt::format("{}:{}:{}", note.start, note.key, note.velocity) + ' ';
        }
        EXPECT_EQ(played, expected) << lines;
    }
}

TEST(Scores, AMistakeIsReportedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"p c4:3 | c4:5", "line 6: a bar line falls within bar 1"},
        {"p c4:3", "line 6: the notes do not end with the chords"},
        {"p mf", "line 6: there are no notes"},
        {"p h4:8", "line 6: \"h\" means nothing here"},
        {"q c4:8", "line 6: there is no part \"q\""},
        {"play t", "line 6: there is no section \"t\""},
        {"soft b.wav\nharp : 1", "line 7: \"1\" needs chords"},
        {"soft b.wav\nnoise for 0", "line 7: \"0\" is not a number"},
    };
    for (const auto& [lines, message] : cases) {
        const std::string source = kOpening + lines;
        EXPECT_THAT([&] { parseScores(source); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

TEST(Scores, BakeToTheSameBytesEveryTimeAndOnlyWhenTheyChange) {
    const TempFolder folder;
    // Returns a copy of the entries, which outlives the local plan. Both calls write the same
    // file, so the two plans differ by the last line alone.
    const auto planWith = [&](const std::string& lastLine) {
        folder.write("sound/a.score", "soft a.mp3\nharp : c4 e4\nnoise band 900\nsoft b.wav\n" + lastLine);
        Plan plan;
        planSounds(folder.path(), plan);
        return plan.entries();
    };
    const auto before = planWith("sine pitch 300");
    const auto after = planWith("sine pitch 400");
    // That line belongs to b.wav, so the digest of a.mp3 must not change although its file did.
    // Its noise must also come out the same each time it is made.
    EXPECT_EQ(before.at("a.mp3").job.digest, after.at("a.mp3").job.digest);
    EXPECT_TRUE(before.at("a.mp3").job.make() == after.at("a.mp3").job.make());
    EXPECT_NE(before.at("b.wav").job.digest, after.at("b.wav").job.digest);
}

}  // namespace
}  // namespace bake
