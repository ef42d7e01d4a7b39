#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class MainQueue;
class Worker;

struct HttpRequest {
    std::string url;
    std::string body;
    std::string tag{};  ///< comes back with the response
    std::chrono::milliseconds connectTimeout = std::chrono::seconds(30);
    std::chrono::milliseconds transferTimeout = std::chrono::seconds(30);
};

struct HttpResponse {
    std::string tag;
    bool succeeded = false;  ///< the whole reply arrived, with a status of 2xx
    std::string body;        ///< empty unless it succeeded
};

/// Sends POST requests one after another on a thread of its own. Destroying it abandons what is still under way.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    explicit HttpClient(MainQueue& completions);
    ~HttpClient();

    /// `completion` runs on the main thread, whatever the outcome.
    void post(HttpRequest request, Completion completion);
    /// Holds the calling thread until the reply has come or the request has timed out.
    static HttpResponse postAndWait(const HttpRequest& request);

private:
    MainQueue& completions_;
    std::unique_ptr<Worker> worker_;  // started by the first request
};

HttpClient& http();

}  // namespace engine
