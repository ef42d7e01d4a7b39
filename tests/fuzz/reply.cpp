// The server's two replies: the leaderboards and the time.
#include "Fuzz.h"
#include "core/net/MyNet.h"

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view reply = asText(data, size);
    MyNet::serverTimeOf(reply, settings().server.timeOffset);

    // One client hears reply after reply, so what a bad one leaves behind meets the next.
    MyNet net({});
    for (const std::string& each : MyNet::explodeStr(reply, '\n')) {
        net.CallBack_RefreshKevaRankList(MyNet::urlDecode(each));
        net.getKevaSelfUuid();
        for (const bool week : {false, true}) {
            net.getKevaSelfScore(week);
            net.getKevaSelfRank(week);
            for (int row = -1; row <= 5; ++row) net.getKevaRankListUser(week, row);
            expect(net.getKevaTop5Uuid(week).size() <= 5, "a leaderboard has at most five rows");
        }
    }
    return 0;
}
