#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velo {

struct HttpRequest {
    std::string url;  ///< Only http and https. Certificates are verified, and redirects are not followed.
    std::string method = "GET";
    std::vector<std::string> headers;  ///< As "Content-Type: application/json".
    std::string body;
    std::chrono::milliseconds timeout = std::chrono::seconds(15);  ///< For the whole exchange, in real time.
    size_t maxReplyBytes = size_t{4} << 20;
};

struct HttpReply {
    int status = 0;  ///< 0 when no whole reply came.
    std::string body;
    std::string error;  ///< Empty exactly when the status is one of success.

    bool Succeeded() const { return error.empty(); }
};

/// One request, made on a thread of its own. It completes on a later turn of the main loop, unless it is destroyed
/// first, which abandons it. In a routine:
///
///     const HttpCall call({.url = url});
///     while (!call.Done()) co_await NextFrame();
class HttpCall {
public:
    using Callback = std::function<void(const HttpReply&)>;

    /// `done` may destroy the call.
    explicit HttpCall(HttpRequest request, Callback done = nullptr);
    ~HttpCall();
    HttpCall(const HttpCall&) = delete;
    HttpCall& operator=(const HttpCall&) = delete;

    bool Done() const;
    /// Once done.
    const HttpReply& Reply() const;
    /// The share of the bytes, both ways, that has been carried: 0..1.
    float Progress() const;

private:
    class Transfer;
    struct Outcome;

    std::shared_ptr<Outcome> outcome_;
    std::unique_ptr<Transfer> transfer_;
};

/// Makes a text safe as the value of a query key or as one step of a path.
std::string EscapeForUrl(std::string_view text);

}  // namespace velo
