#pragma once

#include <optional>
#include <string>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "backend/Server.h"

namespace velo::backend {

using nlohmann::json;

/// The handlers of every address that the server answers.
class Server::Routes {
public:
    Routes(Server& server, httplib::Server& http);

private:
    void AddAccounts();
    void AddRecords();
    void AddFiles();
    void AddContent();
    void AddGhosts();
    void AddBoards();

    /// The player key of the request's token; else it answers 401 itself.
    std::optional<std::string> Authorise(const httplib::Request& request, httplib::Response& response);

    Server& server_;
    httplib::Server& http_;
    Store& store_;
};

void Reply(httplib::Response& response, int status, const json& body);
void Refuse(httplib::Response& response, int status, const std::string& why);
/// The body, if it is JSON of that kind.
std::optional<json> JsonObject(const httplib::Request& request);
/// The member's text; empty when it is missing or not a text.
std::string TextMember(const json& object, const char* key);
/// A name that cannot step out of its folder: no "/", "\", "..", control character, and not empty.
bool SafeName(const std::string& name, size_t maxLength = 128);
/// A storage path of safe names, as "Ghost Replays/60/1/abc".
bool SafePath(const std::string& path);
/// The token of an "Authorization: Bearer" header; empty without one.
std::string BearerToken(const httplib::Request& request);
/// The query value as a whole number.
std::optional<int64_t> IntegerParam(const httplib::Request& request, const std::string& key);

}  // namespace velo::backend
