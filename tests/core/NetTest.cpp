/*
 * Checks the client for the leaderboards and the server's clock against a small server on this
 * machine. A test first arranges the reply, then makes the request, and lets finishRequests() run
 * until the answer has been taken in; the clock request needs no such wait, as it returns its
 * result directly. Parsing and encoding are also tested without the server. Across all of this, a
 * bad reply must leave the client usable.
 */
#include <thread>

#include "core/net/MyNet.h"
#include "engine/io/MainQueue.h"
#include "support/CoreRig.h"
#include "support/LoopbackServer.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kTimeOffset = 50;

// A field stands between two copies of its mark. 00 and 01 hold the scores of the day and the
// week, 04 the day's properties, 02 and 03 the player's own ranks, 05 the player's id and score,
// and 06 the name shown for the week's first place.
std::string lists(const std::string& day, const std::string& properties, const std::string& week) {
    return "FinalRankList KEVA00:" + day + "KEVA00: KEVA01:" + week +
           "KEVA01: KEVA02: 17KEVA02: KEVA03:KEVA03: KEVA04:" + properties +
           "KEVA04: KEVA05:me,x,450KEVA05: KEVA06:Ann+BoKEVA06:";
}

// The row for "me" stops after two properties, so that filling up the others is tested too.
const std::string kGoodLists = lists("a=900&me=450", "a,1,2,3,4,5,6,Al&me,p,q", "w=70&v=60");

class Net : public CoreRig {
protected:
    void serveLists(const std::string& payload, int status = 200) {
        server.answerWith(LoopbackServer::page("<p>_:Del1:_" + payload + "_:Del2:_</p>", status));
    }
    /// Requests complete in order, so when this one has, so have those before it.
    void finishRequests() {
        bool isDone = false;
        engine::http().post({.url = "", .body = ""}, [&](auto&) { isDone = true; });
        // No engine step runs here, so the loop has to drain the main queue itself, or the
        // callback would not arrive.
        while (!isDone) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            engine::mainQueue().drain();
        }
    }
    static std::string timeReply(std::int64_t time) {
        std::string hidden;
        // A digit is shifted by its position and the offset. For a time that begins with 17, the 1
        // becomes 1 + 0 + 50 = 51, the character 3, and the 7 becomes 7 + 1 + 50 = 58, a colon.
        // The mark is then put in after the fourth character, so the time arrives in two parts.
        for (const char digit : std::to_string(time)) hidden += char(digit - '0' + hidden.size() + kTimeOffset);
        return "<p>QEV01" + hidden.insert(4, "QEV01") + "QEV01</p>";
    }

    LoopbackServer server;
    // Declared after the server, whose address it needs, and given the same offset that
    // timeReply() uses.
    MyNet net{{server.address(), "so", "wash", kTimeOffset}};
    // What the client returns for a place that is not in its lists.
    const UserRankList dashes{"-", "-", "-", "-", "-", "", "", "", "-"};
};

TEST_F(Net, AsksForTheLeaderboardsInTheServersOwnEncodingAndReadsThem) {
    EXPECT_EQ(net.getKevaSelfUuid(), "null");
    EXPECT_EQ(net.getKevaRankListUser(false, 0), dashes);

    // %46 is the letter F, so the reply is recognised only if it is decoded before it is read.
    serveLists("%46" + kGoodLists.substr(1));
    // Two names and one value do not match, so nothing is sent; the request below is the first to
    // reach the server.
    net.asyncRequestRankList({"one", "too many"}, {"value"});
    net.asyncRequestRankList({"a", "h"}, {"10 +", "\xE9"});
    finishRequests();

    const auto request = server.request();
    EXPECT_EQ(request.line, "POST /KevaLogin.php? HTTP/1.1");
    // Some plain letters and digits are escaped too: the names read username and password, and
    // %310+%2B is "10 +", with a plus for the space.
    EXPECT_EQ(request.body, "%75s%65%72%6Ea%6D%65=so&%70asswo%72%64=wash&a=%310+%2B&h=%E9");
    EXPECT_EQ(net.getKevaRankListUser(false, 0), (UserRankList{"a", "900", "1", "2", "3", "4", "5", "6", "Al"}));
    EXPECT_EQ(net.getKevaRankListUser(false, 1), (UserRankList{"me", "450", "p", "q", "0", "0", "0", "0", "0"}));
    // The week has no property rows, so zeros fill in.
    EXPECT_EQ(net.getKevaRankListUser(true, 0), (UserRankList{"w", "70", "0", "0", "0", "0", "0", "0", "Ann+Bo"}));
    EXPECT_EQ(net.getKevaRankListUser(true, 1).prop7, "Player");
    for (const int outside : {-1, 2, 99}) EXPECT_EQ(net.getKevaRankListUser(true, outside), dashes);
    EXPECT_EQ(net.getKevaSelfUuid(), "me");
    EXPECT_THAT((std::vector{net.getKevaSelfScore(false), net.getKevaSelfScore(true), net.getKevaSelfRank(false),
                             net.getKevaSelfRank(true)}),
                ElementsAre(450, 0, 17, 99999999));
}

TEST_F(Net, AFailedForeignOrVoidedReplyChangesNothingAndFreesTheClient) {
    // In turn: no reply, an error status, a missing first letter, a broken escape, the marks in
    // the wrong order, and a second request while one is under way.
    const std::function<void()> mishaps[] = {
        [&] { server.answerWith(""); },
        [&] { serveLists(kGoodLists, 503); },
        [&] { serveLists(kGoodLists.substr(1)); },
        [&] { serveLists("%zz" + kGoodLists); },
        [&] { server.answerWith(LoopbackServer::page("_:Del2:_" + kGoodLists + "_:Del1:_")); },
        [&] {
            // These lists are good, yet the id must stay "null": asking again too early also voids
            // the reply to the first request.
            serveLists(kGoodLists);
            net.asyncRequestRankList({}, {});  // so the one that follows is dropped
        },
    };
    for (const auto& arrange : mishaps) {
        arrange();
        net.asyncRequestRankList({}, {});
        finishRequests();
        EXPECT_EQ(net.getKevaSelfUuid(), "null");
    }
    // Shows that none of the mishaps left the client waiting for a reply.
    serveLists(kGoodLists);
    net.asyncRequestRankList({}, {});
    finishRequests();
    EXPECT_EQ(net.getKevaSelfUuid(), "me");
}

TEST_F(Net, AMalformedListStopsTheParserWhereItStands) {
    const std::string six = "a=1&b=1&c=1&d=1&e=1&f=1";
    // A reply, then the ids expected for the day and the week. Rows before a fault are kept, but a
    // fault in the day's list also leaves the week empty. Six rows are too many and give none at
    // all, as do two rows with one row of properties. Empty rows are skipped.
    const std::tuple<std::string, MyNet::Strings, MyNet::Strings> cases[] = {
        {std::string(39, 'x'), {"a", "me"}, {"w", "v"}},
        {lists("a=1&b=2", "a", "w=1"), {}, {}},
        {lists("a=1&b", "a&b", "w=1"), {"a"}, {}},
        {lists(six, six, "w=1"), {}, {}},
        {lists("a=1", "a", six), {"a"}, {}},
        {lists("a=1", "a", six + "&broken"), {"a"}, {}},
        {lists("&a=1&&", "a", "w=1&v=1=2"), {"a"}, {"w"}},
    };
    for (const auto& [reply, day, week] : cases) {
        // Good lists go in first, so a case shows whether old rows are kept, as after the 39
        // letters, or replaced.
        net.CallBack_RefreshKevaRankList(kGoodLists);
        net.CallBack_RefreshKevaRankList(reply);
        EXPECT_EQ(net.getKevaTop5Uuid(false), day) << reply;
        EXPECT_EQ(net.getKevaTop5Uuid(true), week) << reply;
    }
    for (std::size_t cut = 0; cut < kGoodLists.size(); ++cut) {
        // The lone % adds half an escape at every possible cut. The id must come out whole or
        // empty, not as a fragment such as "m".
        net.CallBack_RefreshKevaRankList(MyNet::urlDecode("_:Del1:_" + kGoodLists.substr(0, cut) + "%_:Del2:_"));
        EXPECT_THAT(net.getKevaSelfUuid(), testing::AnyOf("me", "")) << cut;
    }
}

TEST_F(Net, TheEncodingEndsAtItsLimitAndNeverInHalfAnEscape) {
    // Here a takes one character and b three. 3994 + 3 is exactly 3997, and the second b is
    // dropped. After 3995 an escape would end at 3998, past the limit, so the result is empty
    // rather than cut within the escape.
    EXPECT_EQ(MyNet::urlEncode(std::string(5000, 'a')).size(), 3997);
    EXPECT_EQ(MyNet::urlEncode(std::string(3994, 'a') + "bb").size(), 3997);
    EXPECT_THAT(MyNet::urlEncode(std::string(3995, 'a') + "b"), IsEmpty());
}

TEST_F(Net, TheClockIsRightWithinFiveMinutesOfAWholeReply) {
    const std::string page = LoopbackServer::page(timeReply(now));
    // Five minutes are already too many: 299 seconds pass and 300 do not, either way. The page
    // without its last byte fails although the time in it is complete.
    const std::pair<std::string, bool> cases[] = {
        {LoopbackServer::page(timeReply(now + 299)), true},
        {LoopbackServer::page(timeReply(now - 299)), true},
        {LoopbackServer::page(timeReply(now + 300)), false},
        {LoopbackServer::page(timeReply(now - 300)), false},
        {LoopbackServer::page(timeReply(now), 404), false},
        {LoopbackServer::page("QEV01"), false},
        {page.substr(0, page.size() - 1), false},
        {"", false},
    };
    for (const auto& [answer, isRight] : cases) {
        server.answerWith(answer);
        EXPECT_EQ(net.syncRequestUnixTimeIsRight(), isRight) << answer;
        const auto request = server.request();
        // Unlike the leaderboard request, this one carries its fields in the address and has an
        // empty body.
        EXPECT_EQ(request.line, "POST /QevGMT.php?username=so&password=wash HTTP/1.1");
        EXPECT_EQ(request.body, "");
    }
}

}  // namespace
