#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Settings.h"
#include "engine/io/HttpClient.h"

/// One row of a leaderboard. In the week's list only `prop7`, the player's name, means anything.
struct UserRankList {
    std::string uuid{};
    std::string score{};
    std::string prop1{};
    std::string prop2{};
    std::string prop3{};
    std::string prop4{};
    std::string prop5{};
    std::string prop6{};
    std::string prop7{};

    bool operator==(const UserRankList&) const = default;
};

/// The client of the maker's server, which keeps two leaderboards and tells the time. Where a function takes `week`,
/// false is the day's list and true the week's.
class MyNet {
public:
    using Strings = std::vector<std::string>;

    static MyNet* getInstance();
    /// Destroys the shared client; the next `getInstance` makes a new one.
    static void dellocInstance();
    explicit MyNet(ServerSettings server);

    bool isSysNetRight() const { return isConnectNetwork(); }
    bool isConnectNetwork() const;

    // The leaderboards. One request runs at a time: a second is dropped, and voids the reply to the first.

    void asyncRequestRankList(const Strings& keys, const Strings& values);
    void asyncRequest(std::string url, const std::string& body);
    void CallBack_AsyncRequestComplete(const engine::HttpResponse& response);
    /// Takes the lists from a decoded reply.
    void CallBack_RefreshKevaRankList(std::string_view reply);

    /// "null" before any reply.
    std::string getKevaSelfUuid() const;
    std::string getKevaSelfDayRankDic(int index) const;
    int getKevaSelfScore(bool week) const;
    int getKevaSelfRank(bool week) const;
    /// From the top; empty before any reply.
    Strings getKevaTop5Uuid(bool week) const;
    /// A row of dashes where there is no such row.
    UserRankList getKevaRankListUser(bool week, int index) const;

    // The time. Both hold the caller for up to five seconds.

    /// Whether the device's clock is within five minutes of the server's.
    bool syncRequestUnixTimeIsRight();
    /// Whether a reply with some text in it arrived.
    bool syncRequest(std::string url);

    // The server's text formats.

    static std::string urlEncode(std::string_view text);
    /// Decodes what stands between a reply's two delimiters.
    static std::string urlDecode(std::string_view reply);
    static std::string hex2Str(std::string_view digits);
    /// Drops empty pieces.
    static Strings explodeStr(std::string_view text, char separator);
    /// What lies between the first `start` and the last `end`; empty unless they come in that order.
    static std::string getStrFromHtml(std::string_view start, std::string_view end, std::string_view text);
    static std::string getStrFromRespone(std::string_view key, std::string_view text);
    /// Unix seconds, from the reply to a request for the time.
    static std::optional<std::int64_t> serverTimeOf(std::string_view reply, int offset);
    /// From the last row that holds the id.
    static std::string findUserPropValByUuid(std::string_view uuid, const std::vector<Strings>& rows, int property);
    static std::string setToLower(std::string text);
    static std::string setToUpper(std::string text);

    static void var_dump(const Strings& texts);
    static void thread_sleep(std::timespec deadline);
    static void sleep(unsigned long /*unused*/, unsigned long milliseconds);

    // Reserved for the server's other services.
    void requestKevaRankList(std::string_view, std::string_view, std::string_view, std::string_view, std::string_view,
                             std::string_view, std::string_view) {}
    void CallBack_SaveUniqueId(std::string_view) {}

private:
    struct Board {
        std::vector<UserRankList> rows;
        int ownRank = 0;
    };

    std::string credentials() const;
    bool readDayRows(std::string_view scores, std::string_view properties);
    bool readWeekRows(std::string_view scores, std::string_view names);
    void CallBack_SyncRequest(std::string_view data);
    const Board& board(bool week) const { return week ? weekBoard : dayBoard; }

    ServerSettings server;
    std::string requestTag;
    bool isAsyncBusy = false;
    std::string syncReply;
    bool hasRankData = false;
    Strings ownInfo;  // id, unused, score
    Board dayBoard;
    Board weekBoard;
};
