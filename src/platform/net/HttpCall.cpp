/*
 * Runs one HTTP request with libcurl on a thread of its own and brings the reply back to the main
 * thread. The constructor of the call starts a Transfer, whose thread drives curl and then posts
 * the reply to MainQueue; the posted task stores it in the shared Outcome and runs the callback.
 * That task holds the Outcome weakly, so destroying the call makes it drop the reply. Progress
 * crosses the threads through an atomic.
 */
#include "platform/net/HttpCall.h"

#include <atomic>
#include <optional>
#include <thread>

#include <curl/curl.h>
#include <fmt/format.h>

#include "platform/system/MainQueue.h"

namespace velo {

/// Main thread only.
struct HttpCall::Outcome {
    std::optional<HttpReply> reply;
    Callback done;
};

class HttpCall::Transfer {
public:
    /// `finished` runs on the transfer's thread.
    Transfer(HttpRequest request, std::function<void(HttpReply)> finished) : request_(std::move(request)) {
        Configure();
        // Held from before the thread starts until the reply has been posted. The thread releases
        // it, so it must exist first.
        pending_.emplace();
        thread_ = std::jthread([this, finished = std::move(finished)](const std::stop_token& stop) {
            finished(Run(stop));
            pending_.reset();
        });
    }

    float Progress() const { return progress_; }

private:
    struct Library {
        Library() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    };

    void Configure() {
        CURL* easy = easy_.get();
        curl_easy_setopt(easy, CURLOPT_URL, request_.url.c_str());
        // A url with any other scheme makes the transfer fail.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeout.count()));
        // Time-outs must not rely on signals, which belong to the whole process and not to this
        // thread.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Abandoning a call must not wait for a slow name server.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, NoteProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);

        for (const std::string& header : request_.headers) {
            // The append returns the head of the list, so ownership is given up to it and taken
            // back. Curl keeps only the pointer, so the list must outlive the transfer.
            headers_.reset(curl_slist_append(headers_.release(), header.c_str()));
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers_.get());
        // The body of a GET request is not sent.
        if (request_.method == "GET") return;
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request_.method.c_str());
        // Curl does not copy the body: `request_` keeps it alive. The explicit size lets it
        // contain zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request_.body.data());
    }

    HttpReply Run(const std::stop_token& stop) {
        const CURLcode result = Perform(stop);
        // `Receive` refuses bytes beyond the limit, and curl reports that as a write error.
        if (result == CURLE_WRITE_ERROR) return {.error = "The reply is too large"};
        if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        // A 204 gives 204 / 100 == 2 and no error; a 404 gives "HTTP status 404" and still keeps
        // its body.
        return {.status = static_cast<int>(status),
                .body = std::move(received_),
                .error = status / 100 == 2 ? "" : fmt::format("HTTP status {}", status)};
    }

    CURLcode Perform(const std::stop_token& stop) {
        constexpr int kPollMilliseconds = 1000;
        const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
        if (curl_multi_add_handle(multi.get(), easy_.get()) != CURLM_OK) return CURLE_FAILED_INIT;
        // Ends the poll below at once when the thread is asked to stop. Declared after `multi`, so
        // it is unregistered before the handle is cleaned up.
        const std::stop_callback wake(stop, [&multi] { curl_multi_wakeup(multi.get()); });

        int running = 0;
        while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
            curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
        int queued = 0;
        const CURLMsg* message = curl_multi_info_read(multi.get(), &queued);
        // Without a message the loop ended before the transfer did, as after a stop. The result is
        // copied out because removing the handle invalidates the message.
        const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi.get(), easy_.get());
        return result;
    }

    static size_t Receive(char* bytes, size_t, size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // With a limit of 10 and 8 bytes held, 2 more fit but 3 do not; returning 0 then makes
        // curl fail the transfer.
        if (transfer.received_.size() + count > transfer.request_.maxReplyBytes) return 0;
        transfer.received_.append(bytes, count);
        return count;
    }

    static int NoteProgress(void* self, curl_off_t toReceive, curl_off_t received, curl_off_t toSend, curl_off_t sent) {
        // Sizes not yet known count as 0. With 50 of 50 bytes sent and 25 of 150 received, the
        // share is 75 / 200 = 0.375.
        const float total = static_cast<float>(toReceive) + static_cast<float>(toSend);
        if (total > 0)
            static_cast<Transfer*>(self)->progress_ = std::min(static_cast<float>(received + sent) / total, 1.f);
        return 0;
    }

    static inline const Library library_;

    HttpRequest request_;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
    std::string received_;
    std::atomic<float> progress_ = 0;
    std::optional<MainQueue::Pending> pending_;
    std::jthread thread_;  ///< Last, so that it has ended before anything above is destroyed.
};

HttpCall::HttpCall(HttpRequest request, Callback done)
    : outcome_(std::make_shared<Outcome>(Outcome{.done = std::move(done)})) {
    transfer_ = std::make_unique<Transfer>(std::move(request), [waiting = std::weak_ptr(outcome_)](HttpReply reply) {
        MainQueue::Post([waiting, reply = std::move(reply)]() mutable {
            // Keeps the Outcome alive while the callback runs, even if that destroys the call.
            const std::shared_ptr<Outcome> outcome = waiting.lock();
            if (!outcome) return;
            outcome->reply = std::move(reply);
            if (outcome->done) outcome->done(*outcome->reply);
        });
    });
}

// Defined here, where Transfer is complete. Destroying it asks its thread to stop and joins it.
HttpCall::~HttpCall() = default;

bool HttpCall::Done() const { return outcome_->reply.has_value(); }

const HttpReply& HttpCall::Reply() const { return outcome_->reply.value(); }

float HttpCall::Progress() const { return Done() ? 1 : transfer_->Progress(); }

std::string EscapeForUrl(std::string_view text) {
    // Curl takes a length of 0 to mean "measure the string", which a view without a terminator
    // would not survive.
    if (text.empty()) return {};
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

}  // namespace velo
