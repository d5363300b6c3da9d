/*
 * Turns database reads and writes into HTTP requests that run strictly one after another. Each
 * operation becomes a job in a queue; an idle database starts it at once, and each answer posts
 * the start of the next job. `busy_` bridges the turn between the two, so a job added meanwhile
 * waits its place.
 */
#include "platform/net/HttpDatabase.h"

#include "platform/system/MainQueue.h"

namespace velo {
namespace {

constexpr auto kTimeout = std::chrono::seconds(15);

}  // namespace

// The path "players/a b" yields the base followed by "/players/a%20b"; "players//x" has an empty
// step and yields an empty string.
std::string DatabaseUrl(const std::string& base, const std::string& path) {
    if (base.empty()) return {};
    std::string url = base;
    size_t start = 0;
    for (;;) {
        const size_t slash = path.find('/', start);
        // On the last step `slash` is npos, and `substr` cuts the oversized length to what
        // remains.
        const std::string step = path.substr(start, slash - start);
        if (step.empty() || step == "." || step == "..") return {};
        url += "/" + EscapeForUrl(step);
        if (slash == std::string::npos) return url;
        start = slash + 1;
    }
}

HttpDatabase::HttpDatabase(std::string base, std::string token) : base_(std::move(base)), token_(std::move(token)) {}

void HttpDatabase::Read(const std::string& path, ReadCallback done) {
    Enqueue({"GET", path, "", [done = std::move(done)](const HttpReply& reply) {
                 ReadResult result{.succeeded = reply.Succeeded()};
                 // A body of "null" is a successful read that found nothing, so `json` stays
                 // unset.
                 if (result.succeeded && reply.body != "null") result.json = reply.body;
                 done(result);
             }});
}

void HttpDatabase::Set(const std::string& path, const std::string& json, WriteCallback done) {
    Enqueue({"PUT", path, json, [done = std::move(done)](const HttpReply& reply) { done(reply.Succeeded()); }});
}

void HttpDatabase::UpdateChildren(const std::string& path, const std::string& json, WriteCallback done) {
    Enqueue({"PATCH", path, json, [done = std::move(done)](const HttpReply& reply) { done(reply.Succeeded()); }});
}

void HttpDatabase::Enqueue(Job job) {
    queue_.push_back(std::move(job));
    if (!busy_) StartNext();
}

void HttpDatabase::StartNext() {
    // Destroys the call that has answered, which is why the next start is posted and not made
    // inside its callback.
    current_.reset();
    busy_ = !queue_.empty();
    if (!busy_) return;
    Job job = std::move(queue_.front());
    queue_.pop_front();
    const std::string url = DatabaseUrl(base_, job.path);
    if (url.empty()) {
        // Still on a later turn, as every answer is.
        return MainQueue::Post([alive = std::weak_ptr(alive_), this, done = std::move(job.done)] {
            if (!alive.lock()) return;
            done(HttpReply{.error = "Not a database path"});
            StartNext();
        });
    }
    // The token is read here, so a new one also applies to jobs already queued.
    current_ = std::make_unique<HttpCall>(
        HttpRequest{.url = url,
                    .method = job.method,
                    .headers = {"Content-Type: application/json", "Authorization: Bearer " + token_},
                    .body = std::move(job.body),
                    .timeout = kTimeout},
        [this, done = std::move(job.done)](const HttpReply& reply) {
            // What `done` asks for waits until this call is gone, on the next turn.
            const std::function<void(const HttpReply&)> finished = done;
            // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): held apart from the call, as `finished` is.
            const HttpReply copy = reply;
            // Posted before `finished` runs, because that may destroy the database and leave
            // `this` dangling. The weak pointer then stops the posted task.
            MainQueue::Post([alive = std::weak_ptr(alive_), this] {
                if (alive.lock()) StartNext();
            });
            finished(copy);
        });
}

}  // namespace velo
