#pragma once

#include <cstdlib>
#include <future>
#include <stdexcept>
#include <string>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

/// A web server on this machine that takes one request and gives one fixed answer, or hangs up without a word.
class LoopbackServer {
public:
    struct Request {
        std::string line;
        std::string body;
    };

    LoopbackServer() : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
        setenv("no_proxy", "*", 1);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        auto* name = reinterpret_cast<sockaddr*>(&address);
        if (bind(listener_, name, size) || listen(listener_, 4) || getsockname(listener_, name, &size)) {
            throw std::runtime_error("cannot listen on loopback");
        }
        port_ = ntohs(address.sin_port);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer() {
        shutdown(listener_, SHUT_RDWR);
        if (served_.valid()) served_.wait();
        close(listener_);
    }

    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

    static std::string page(const std::string& body, int status = 200) {
        return "HTTP/1.1 " + std::to_string(status) + " Whatever\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\n\r\n" + body;
    }

    /// Sends these bytes in answer to the next request, then hangs up.
    void answerWith(std::string bytes) {
        served_ = std::async(std::launch::async, [this, bytes = std::move(bytes)] {
            const int connection = accept(listener_, nullptr, nullptr);
            Request request = readRequest(connection);
            send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            close(connection);
            return request;
        });
    }
    /// Waits for the request that was answered.
    Request request() { return served_.get(); }
    /// Takes the next request and leaves it unanswered. The caller closes the connection.
    int keepWaiting() const {
        const int connection = accept(listener_, nullptr, nullptr);
        readRequest(connection);
        return connection;
    }

private:
    static Request readRequest(int connection) {
        std::string head;
        for (char byte = 0; !head.ends_with("\r\n\r\n") && recv(connection, &byte, 1, 0) == 1;) head += byte;
        const std::string lengthField = "Content-Length: ";
        const auto length = head.find(lengthField);
        std::string body(length == std::string::npos ? 0 : std::stoul(head.substr(length + lengthField.size())), '\0');
        if (!body.empty()) recv(connection, body.data(), body.size(), MSG_WAITALL);
        return {head.substr(0, head.find('\r')), body};
    }

    int listener_;
    int port_ = 0;
    std::future<Request> served_;
};
