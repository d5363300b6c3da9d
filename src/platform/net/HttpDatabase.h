#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/net/Database.h"
#include "platform/net/HttpCall.h"

namespace velo {

/// The player records of the online services, over HTTP: "players/KEY" is `base`/players/KEY, read with GET, set with
/// PUT and updated with PATCH, each with the session's token. One request is in flight at a time.
class HttpDatabase : public Database {
public:
    HttpDatabase(std::string base, std::string token);

    void SetToken(std::string token) { token_ = std::move(token); }

    void Read(const std::string& path, ReadCallback done) override;
    void Set(const std::string& path, const std::string& json, WriteCallback done) override;
    void UpdateChildren(const std::string& path, const std::string& json, WriteCallback done) override;

private:
    struct Job {
        std::string method, path, body;
        std::function<void(const HttpReply&)> done;
    };

    void Enqueue(Job job);
    void StartNext();

    std::string base_, token_;
    std::deque<Job> queue_;
    std::unique_ptr<HttpCall> current_;
    bool busy_ = false;  ///< From a request's start until the turn after it has answered.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// The address of a database path, each step escaped; empty when a step is empty, "." or "..".
std::string DatabaseUrl(const std::string& base, const std::string& path);

}  // namespace velo
