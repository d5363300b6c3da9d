/*
 * Serves canned HTTP replies to a test over a real socket, one connection at a time on a single
 * thread. The constructor binds the port and starts the thread, which accepts a connection, reads
 * one request, notes it and sends what the handler gives back. The noted requests are shared with
 * the test's thread, so both sides reach them under the mutex.
 */
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace velo {

/// Answers small HTTP requests on a free loopback port, with whatever bytes a test wants.
class LoopbackServer {
public:
    /// Runs on the server's thread. Without an answer the connection is left hanging.
    using Handler = std::function<std::optional<std::string>(const std::string& request)>;

    // The length counts the body's bytes, so that a client knows where the reply ends: a body of
    // "hi" gives "Content-Length: 2".
    static std::string Reply(int status, std::string_view body) {
        return fmt::format("HTTP/1.1 {} -\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
    }

    explicit LoopbackServer(Handler handler) : handler_(std::move(handler)) {
        socklen_t size = sizeof address_;
        auto* address = reinterpret_cast<sockaddr*>(&address_);
        // The address asks for port 0, which lets the system pick a free one; getsockname then
        // writes the chosen port back for Url to read.
        if (bind(listener_, address, size) || listen(listener_, 16) || getsockname(listener_, address, &size)) {
            throw std::runtime_error("cannot listen on loopback");
        }
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        // Wakes the blocked accept with an error, which ends Serve's loop; without it the join
        // would wait forever. The descriptor is closed only once the thread no longer uses it.
        shutdown(listener_, SHUT_RDWR);
        thread_.join();
        close(listener_);
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}", ntohs(address_.sin_port)); }
    /// Each with its headers and body.
    std::vector<std::string> Requests() {
        const std::scoped_lock lock(mutex_);
        return requests_;
    }

private:
    static std::string Receive(int connection) {
        constexpr std::string_view kLength = "Content-Length: ";
        std::string request;
        char block[4096];
        for (ssize_t count; (count = recv(connection, block, sizeof block, 0)) > 0;) {
            request.append(block, count);
            const size_t headEnd = request.find("\r\n\r\n"), length = request.find(kLength);
            if (headEnd == std::string::npos) continue;
            // A missing header is found at npos, which is never below headEnd, and counts as an
            // empty body. With the head ending at 60 and a length of 5, reading goes on until 60 +
            // 4 + 5 = 69 bytes are in.
            const size_t body = length < headEnd ? std::stoul(request.substr(length + kLength.size())) : 0;
            if (request.size() >= headEnd + 4 + body) break;
        }
        return request;
    }

    void Serve() {
        std::vector<int> connections;
        for (int connection; (connection = accept(listener_, nullptr, nullptr)) >= 0;) {
            connections.push_back(connection);
            const std::string request = Receive(connection);
            {
                const std::scoped_lock lock(mutex_);
                requests_.push_back(request);
            }
            // Called with the mutex released, so a handler may itself call Requests.
            if (const std::optional<std::string> reply = handler_(request)) {
                send(connection, reply->data(), reply->size(), MSG_NOSIGNAL);
                shutdown(connection, SHUT_WR);
            }
        }
        for (const int connection : connections) close(connection);
    }

    Handler handler_;
    int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address_{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

}  // namespace velo
