/*
 * Sends HTTP POST requests through libcurl and gives back a response whether or not they went
 * through. A posted request becomes a job for the worker thread, which does the exchange there and
 * then puts the completion on the main queue. The waiting variant does the same exchange on the
 * caller's thread, with a token that never asks it to stop. Each exchange has its own curl
 * handles, so only the library's one-time setup is shared.
 */
#include "engine/io/HttpClient.h"

#include <curl/curl.h>

#include "engine/io/MainQueue.h"
#include "engine/io/Worker.h"

namespace engine {
namespace {

using Transfer = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using TransferLoop = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;

// Curl may call this many times for one reply, and aborts the transfer if the result differs from
// the number of bytes it offered.
std::size_t appendTo(char* data, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

void configure(CURL* transfer, const HttpRequest& request, std::string& reply) {
    curl_easy_setopt(transfer, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer, CURLOPT_POST, 1L);
    // Curl keeps this pointer and makes no copy, so the request must stay alive and unchanged
    // until the transfer ends.
    curl_easy_setopt(transfer, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(transfer, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, appendTo);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &reply);
    curl_easy_setopt(transfer, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(request.transferTimeout.count()));
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);  // giving up must not wait for a slow name lookup
}

/// Runs the transfer to its end, unless asked to stop; true if all of it went through.
bool perform(CURL* transfer, const std::stop_token& stop) {
    const TransferLoop loop(curl_multi_init(), curl_multi_cleanup);
    if (!loop || curl_multi_add_handle(loop.get(), transfer) != CURLM_OK) return false;
    // Without the wake-up, a stop would go unnoticed for up to the 1000 ms of a poll. Declared
    // after `loop`, the callback is gone before the handle it uses is.
    const std::stop_callback wake(stop, [&loop] { curl_multi_wakeup(loop.get()); });

    int running = 0;
    while (curl_multi_perform(loop.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
        curl_multi_poll(loop.get(), nullptr, 0, 1000, nullptr);
    }
    int messagesLeft = 0;
    // There is no message if the loop was left before the transfer ended, so an abandoned transfer
    // counts as incomplete.
    const CURLMsg* message = curl_multi_info_read(loop.get(), &messagesLeft);
    const bool isComplete = message && message->data.result == CURLE_OK;
    curl_multi_remove_handle(loop.get(), transfer);
    return isComplete;
}

HttpResponse exchange(const HttpRequest& request, const std::stop_token& stop) {
    static const bool isReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    const Transfer transfer(isReady ? curl_easy_init() : nullptr, curl_easy_cleanup);
    std::string reply;
    long status = 0;
    if (transfer) {
        configure(transfer.get(), request, reply);
        if (perform(transfer.get(), stop)) curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    }
    // 204 / 100 is 2 and passes, 404 / 100 is 4 and does not. A transfer that failed leaves the
    // status at 0, and whatever part of the reply had come is dropped.
    if (status / 100 != 2) return {request.tag, false, {}};
    return {request.tag, true, std::move(reply)};
}

}  // namespace

HttpClient::HttpClient(MainQueue& completions) : completions_(completions) {}

// Defined here because `Worker` is an incomplete type in the header, where `unique_ptr` could not
// delete it.
HttpClient::~HttpClient() = default;

void HttpClient::post(HttpRequest request, Completion completion) {
    if (!worker_) worker_ = std::make_unique<Worker>();
    // The job holds the queue itself and not the client, so the queue has to outlive the worker.
    worker_->add([&queue = completions_, request = std::move(request),
                  completion = std::move(completion)](const std::stop_token& stop) {
        HttpResponse response = exchange(request, stop);
        if (!stop.stop_requested()) queue.post([completion, response = std::move(response)] { completion(response); });
    });
}

HttpResponse HttpClient::postAndWait(const HttpRequest& request) {
    return exchange(request, {});
}

}  // namespace engine
