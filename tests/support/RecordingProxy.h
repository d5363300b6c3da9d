/*
 * Stands between the game and a local server, noting each request before it is either answered by
 * the fault or sent on. The HTTP library calls Pass on its own threads, possibly several at once,
 * so one mutex guards the list of requests and another the single client. A request is listed on
 * arrival and gets its status once the answer is known.
 */
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

namespace velo {

/// Passes HTTP requests on to a server on this machine and keeps them in the order they came, except those that `fault`
/// answers itself with a status of its choosing.
class RecordingProxy {
public:
    struct Request {
        std::string method, target, body;
        // Stays 0 while the request is still under way, which is also what the fault sees.
        int status = 0;  ///< What the game was answered.
    };
    /// Runs on the proxy's threads; an answer keeps the request from the server.
    using Fault = std::function<std::optional<int>(const Request&)>;

    explicit RecordingProxy(int serverPort, Fault fault = {}) : server_("127.0.0.1", serverPort), fault_(fault) {
        const auto pass = [this](const httplib::Request& in, httplib::Response& out) { Pass(in, out); };
        proxy_.Get(".*", pass).Post(".*", pass).Put(".*", pass).Patch(".*", pass).Delete(".*", pass);
        port_ = proxy_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("the proxy cannot listen");
        thread_ = std::thread([this] { proxy_.listen_after_bind(); });
    }
    ~RecordingProxy() {
        // Makes listen_after_bind return, without which the join would not end.
        proxy_.stop();
        thread_.join();
    }
    RecordingProxy(const RecordingProxy&) = delete;
    RecordingProxy& operator=(const RecordingProxy&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::vector<Request> Requests() {
        const std::scoped_lock lock(mutex_);
        return requests_;
    }

private:
    void Pass(const httplib::Request& in, httplib::Response& out) {
        const Request seen{.method = in.method, .target = in.target, .body = in.body};
        size_t index = 0;
        {
            const std::scoped_lock lock(mutex_);
            // An index rather than a reference: other threads may append while this request is
            // under way, and a growing vector moves its elements.
            index = requests_.size();
            requests_.push_back(seen);
        }
        if (const std::optional<int> status = fault_ ? fault_(seen) : std::nullopt) {
            out.status = *status;
            out.set_content(R"({"error": "failed on purpose"})", "application/json");
        } else {
            httplib::Request onward;
            onward.method = in.method;
            onward.path = in.target;
            onward.body = in.body;
            for (const auto& [name, value] : in.headers) {
                // The client writes its own Host and Content-Length for the onward request. The
                // REMOTE_ and LOCAL_ entries are added by the library's server to describe the
                // connection and were not sent by the game.
                if (name != "Host" && name != "Content-Length" && !name.starts_with("REMOTE_") &&
                    !name.starts_with("LOCAL_"))
                    onward.headers.emplace(name, value);
            }
            // Requests go to the server one at a time, as all threads share the client. The list's
            // mutex is free meanwhile, so a slow server does not block Requests.
            const std::scoped_lock lock(clientMutex_);
            if (const httplib::Result reply = server_.send(onward)) {
                out.status = reply->status;
                out.set_content(reply->body, reply->get_header_value("Content-Type"));
            } else {
                // No reply came at all, for instance because nothing listens on the server's port.
                out.status = 502;
            }
        }
        const std::scoped_lock lock(mutex_);
        // Noted before the library sends the answer, which it does after Pass returns, so a game
        // that has its answer finds the status already in the list.
        requests_[index].status = out.status;
    }

    httplib::Client server_;
    Fault fault_;
    httplib::Server proxy_;
    int port_ = 0;
    std::mutex mutex_, clientMutex_;
    std::vector<Request> requests_;
    std::thread thread_;
};

}  // namespace velo
