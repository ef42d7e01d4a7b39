/*
 * Talks to the game's server over HTTP and holds what it answers. A ranking request goes out
 * through asyncRequest, and its reply comes back to CallBack_AsyncRequestComplete, which drops
 * failed or outdated ones, decodes the rest and has the keyed sections read into ownInfo and the
 * two boards. The getters read that state, and hasRankData tells several of them whether a reply
 * was taken in. The clock check goes another way: it waits for its reply, which passes through
 * syncReply.
 */
#include "core/net/MyNet.h"

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

#include "bridge/MyAdmobCpp.h"
#include "core/Time.h"
#include "core/Utils.h"
#include "engine/base/Numbers.h"

using namespace std::chrono_literals;
using engine::leadingNumber;

namespace {

constexpr std::size_t kShortestRankReply = 40;
constexpr std::size_t kMaxRows = 5;
constexpr int kUnranked = 99999999;
constexpr std::int64_t kClockTolerance = 300;

constexpr std::array kProperties{&UserRankList::prop1, &UserRankList::prop2, &UserRankList::prop3, &UserRankList::prop4,
                                 &UserRankList::prop5, &UserRankList::prop6, &UserRankList::prop7};

/// Made on first use, which draws a random number for its first request tag.
std::unique_ptr<MyNet> sharedNet;

std::string newRequestTag() {
    return std::to_string(randNum(99999));
}

/// From "id=score", with every property "0".
std::optional<UserRankList> rowOf(std::string_view item) {
    // Because explodeStr drops empty pieces, "a=" gives one piece and is refused, "a=1=2" gives
    // three and is refused, while "a==5" still gives two and passes.
    const MyNet::Strings pair = MyNet::explodeStr(item, '=');
    if (pair.size() != 2) return std::nullopt;
    UserRankList row{.uuid = pair[0], .score = pair[1]};
    for (const auto property : kProperties) row.*property = "0";
    return row;
}

/// A list that is too long is thrown away.
bool keepIfShort(std::vector<UserRankList>& rows) {
    if (rows.size() <= kMaxRows) return true;
    rows.clear();
    return false;
}

int rankOf(std::string_view section) {
    return section.empty() ? kUnranked : leadingNumber<int>(section);
}

}  // namespace

MyNet* MyNet::getInstance() {
    // The client stays owned here, so a pointer handed out earlier dangles once dellocInstance has
    // run.
    if (!sharedNet) sharedNet = std::make_unique<MyNet>(settings().server);
    return sharedNet.get();
}

void MyNet::dellocInstance() {
    sharedNet.reset();
}

MyNet::MyNet(ServerSettings server) : server(std::move(server)), requestTag(newRequestTag()) {}

bool MyNet::isConnectNetwork() const {
    return MyAdmobCpp::getInstance()->isConnectNetwork();
}

std::string MyNet::credentials() const {
    return "username=" + server.user + "&password=" + server.password;
}

void MyNet::asyncRequestRankList(const Strings& keys, const Strings& values) {
    if (keys.size() != values.size() || server.address.empty()) return;
    std::string body = credentials();
    // The joined body can be encoded in one go because urlEncode leaves = and & as they are: key
    // "a" with value "0" adds "&a=0".
    for (std::size_t i = 0; i < keys.size(); ++i) body += "&" + keys[i] + "=" + values[i];
    asyncRequest(server.address + "KevaLogin.php?", urlEncode(body));
}

void MyNet::asyncRequest(std::string url, const std::string& body) {
    // The tag changes before the busy check, so even a call that is turned away replaces the tag
    // that the running request's reply is compared with.
    requestTag = newRequestTag();
    if (std::exchange(isAsyncBusy, true)) return;
    engine::http().post({.url = std::move(url),
                         .body = body.substr(0, body.find('\0')),
                         .tag = requestTag,
                         .connectTimeout = 30s,
                         .transferTimeout = 30s},
                        [this](const engine::HttpResponse& response) { CallBack_AsyncRequestComplete(response); });
}

void MyNet::CallBack_AsyncRequestComplete(const engine::HttpResponse& response) {
    // Cleared before the checks, or a failed or outdated reply would block every later request.
    isAsyncBusy = false;
    if (response.tag != requestTag || !response.succeeded) return;
    const std::string reply = urlDecode(response.body);
    if (reply.find("FinalRankList") != std::string::npos) CallBack_RefreshKevaRankList(reply);
}

void MyNet::CallBack_RefreshKevaRankList(std::string_view reply) {
    if (reply.size() < kShortestRankReply) return;
    const auto section = [reply](std::string_view key) { return getStrFromRespone(key, reply); };
    // A section stands between two copies of its key, as in "KEVA02:17KEVA02:", and one that is
    // missing reads as empty.
    ownInfo = explodeStr(section("KEVA05:"), ',');
    // The readers append, so rows from an earlier reply must go first.
    dayBoard.rows.clear();
    weekBoard.rows.clear();
    if (!readDayRows(section("KEVA00:"), section("KEVA04:"))) return;
    if (!readWeekRows(section("KEVA01:"), section("KEVA06:"))) return;
    dayBoard.ownRank = rankOf(section("KEVA02:"));
    weekBoard.ownRank = rankOf(section("KEVA03:"));
    hasRankData = true;
}

bool MyNet::readDayRows(std::string_view scores, std::string_view properties) {
    const Strings items = explodeStr(scores, '&');
    std::vector<Strings> propertyRows;
    for (const std::string& row : explodeStr(properties, '&')) propertyRows.push_back(explodeStr(row, ','));
    if (items.size() != propertyRows.size()) return false;

    for (std::size_t i = 0; i < items.size(); ++i) {
        auto row = rowOf(items[i]);
        if (!row) return false;
        // Values are matched by id, not by position: scores "a=10&b=7" with properties
        // "b,3,4&a,5,6" give a the prop1 "5" and the prop2 "6", and its other properties keep "0".
        // Column 0 has no member in kProperties, so k starts at 1.
        for (int k = 1; k <= std::ssize(kProperties) && k < std::ssize(propertyRows[i]); ++k) {
            *row.*kProperties[k - 1] = findUserPropValByUuid(row->uuid, propertyRows, k);
        }
        dayBoard.rows.push_back(std::move(*row));
        if (!keepIfShort(dayBoard.rows)) return false;
    }
    return true;
}

bool MyNet::readWeekRows(std::string_view scores, std::string_view names) {
    const Strings nameList = explodeStr(names, '&');
    for (const std::string& item : explodeStr(scores, '&')) {
        auto row = rowOf(item);
        if (!row) return false;
        // Names are paired with scores by position, so the place is taken before the row is
        // appended. With two names for three scores, the third row is called "Player".
        const std::size_t place = weekBoard.rows.size();
        row->prop7 = place < nameList.size() ? nameList[place] : "Player";
        weekBoard.rows.push_back(std::move(*row));
        if (!keepIfShort(weekBoard.rows)) return false;
    }
    return true;
}

std::string MyNet::getKevaSelfUuid() const {
    return ownInfo.empty() && !hasRankData ? "null" : getKevaSelfDayRankDic(0);
}

std::string MyNet::getKevaSelfDayRankDic(int index) const {
    return hasRankData && index >= 0 && index < std::ssize(ownInfo) ? ownInfo[index] : "";
}

int MyNet::getKevaSelfScore(bool week) const {
    return week ? 0 : leadingNumber<int>(getKevaSelfDayRankDic(2));
}

int MyNet::getKevaSelfRank(bool week) const {
    // Not tied to hasRankData: 0 stands here until ranks have been read, and kUnranked means that
    // the reply's rank section was empty.
    return board(week).ownRank;
}

MyNet::Strings MyNet::getKevaTop5Uuid(bool week) const {
    Strings ids;
    if (!hasRankData) return ids;
    for (const UserRankList& row : board(week).rows) ids.push_back(row.uuid);
    return ids;
}

UserRankList MyNet::getKevaRankListUser(bool week, int index) const {
    const auto& rows = board(week).rows;
    if (hasRankData && index >= 0 && index < std::ssize(rows)) return rows[index];
    return {.uuid = "-", .score = "-", .prop1 = "-", .prop2 = "-", .prop3 = "-", .prop7 = "-"};
}

bool MyNet::syncRequestUnixTimeIsRight() {
    if (server.address.empty() || !syncRequest(server.address + "QevGMT.php?" + credentials())) return false;
    const auto serverTime = serverTimeOf(syncReply, server.timeOffset);
    const std::int64_t now = getSysUnixGmt();
    // Both bounds are exclusive: with now at 1000, server times from 701 to 1299 pass. A reply
    // without a time in it counts as a wrong clock.
    return serverTime && *serverTime > now - kClockTolerance && *serverTime < now + kClockTolerance;
}

bool MyNet::syncRequest(std::string url) {
    // CallBack_SyncRequest appends, so text from an earlier request would otherwise count as this
    // one's answer.
    syncReply.clear();
    CallBack_SyncRequest(
        engine::HttpClient::postAndWait({.url = std::move(url), .body = "", .transferTimeout = 5s}).body);
    return !syncReply.empty();
}

void MyNet::CallBack_SyncRequest(std::string_view data) {
    syncReply += data.substr(0, data.find('\0'));
}

void MyNet::thread_sleep(std::timespec deadline) {
    const auto sinceEpoch = std::chrono::seconds(deadline.tv_sec) + std::chrono::nanoseconds(deadline.tv_nsec);
    // The deadline is a moment counted from 1970, not a length of time; one that has passed
    // returns at once.
    std::this_thread::sleep_until(std::chrono::sys_time<std::chrono::nanoseconds>(sinceEpoch));
}

void MyNet::sleep(unsigned long /*unused*/, unsigned long milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
