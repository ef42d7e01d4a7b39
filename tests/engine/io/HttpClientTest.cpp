/*
 * Runs HttpClient against a server on this machine. Replies arrive on another thread and wait in
 * the MainQueue, so a callback runs when the test drains the queue, on the draining thread.
 */
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "engine/io/HttpClient.h"
#include "engine/io/MainQueue.h"
#include "support/LoopbackServer.h"

using namespace std::chrono_literals;

namespace engine {
namespace {

TEST(HttpClient, OnlyAWholeReplyWithAGoodStatusSucceedsAndTheMainThreadHearsOfIt) {
    const std::string page = LoopbackServer::page("hello");
    // The third answer lacks its last byte, the fourth is no reply at all; neither may pass as
    // success, and a failed response has an empty body.
    const std::pair<std::string, bool> cases[] = {
        {page, true},
        {LoopbackServer::page("hello", 500), false},
        {page.substr(0, page.size() - 1), false},
        {"", false},
    };
    LoopbackServer server;
    MainQueue queue;
    HttpClient client(queue);
    for (const auto& [answer, succeeds] : cases) {
        server.answerWith(answer);
        std::optional<HttpResponse> response;
        client.post({server.address(), "ask", "tag"}, [&, main = std::this_thread::get_id()](const auto& given) {
            EXPECT_EQ(std::this_thread::get_id(), main);
            response = given;
        });
        // Without draining here the callback would not run and the loop would not end.
        for (; !response; std::this_thread::sleep_for(1ms)) queue.drain();

        EXPECT_EQ(server.request().body, "ask");
        EXPECT_EQ(std::tie(response->tag, response->succeeded, response->body),
                  std::tuple("tag", succeeds, succeeds ? "hello" : ""));
    }
}

TEST(HttpClient, GivesUpOnASilentServerAtItsTimeoutOrWhenDestroyed) {
    LoopbackServer server;
    MainQueue queue;
    auto client = std::make_unique<HttpClient>(queue);
    for (int i = 0; i < 2; ++i) {
        // With a day's timeout, destroying the client must itself break off the transfers, or
        // reset would hang.
        client->post({.url = server.address(), .body = "", .transferTimeout = 24h}, [](auto&) { ADD_FAILURE(); });
    }
    const int connection = server.keepWaiting();
    client.reset();
    // Draining after the destruction proves that no callback was left in the queue.
    queue.drain();
    close(connection);

    EXPECT_FALSE(HttpClient::postAndWait({.url = server.address(), .body = "", .transferTimeout = 50ms}).succeeded);
}

}  // namespace
}  // namespace engine
