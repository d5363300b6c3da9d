/*
 * Registers the handlers for ghosts, score boards and achievements. Writes, and reads of a
 * player's own achievements, need a token, whose key decides whose data is touched; picking a
 * ghost and reading a board work without one and use a token just to refine the answer. Uploading
 * starts here by planning a ghost in the store, and the storage handler finishes it when the file
 * arrives under the planned name.
 */
#include <algorithm>

#include <fmt/format.h>

#include "backend/ServerRoutes.h"

namespace velo::backend {
namespace {

// Both limits are inclusive: skill levels 0 to 4 are accepted.
constexpr int64_t kMaxSkillLevel = 4, kMaxBoardRows = 100;
constexpr size_t kMaxTextLength = 64;

// Tells a missing member from a bad one. Missing gives an empty text, which is acceptable, while a
// wrong type or more than 64 bytes gives nothing, which the caller answers with a 400. TextMember
// would turn a wrong type into an empty text instead.
std::optional<std::string> ShortText(const json& body, const char* key) {
    const auto found = body.find(key);
    if (found == body.end()) return std::string();
    if (!found->is_string() || found->get_ref<const std::string&>().size() > kMaxTextLength) return std::nullopt;
    return found->get<std::string>();
}

json BoardJson(const BoardRow& row) {
    return {{"rank", row.rank}, {"key", row.playerKey}, {"name", row.name}, {"score", row.score}};
}

}  // namespace

void Server::Routes::AddGhosts() {
    // Someone else's ghost: never the asker's own, whether they name themselves or show their token.
    http_.Get("/selectRandomGhost", [this](const httplib::Request& request, httplib::Response& response) {
        const auto skill = IntegerParam(request, "skillLevel"), version = IntegerParam(request, "version");
        if (!skill || !version) return Refuse(response, 400, "Expected a skill level and a version");
        const std::string named = request.get_param_value("playerId");
        std::optional<Ghost> ghost = store_.PickGhost(named, *skill, *version);
        // The named player and the token's player may differ. Say A is named and the token is B's:
        // if the first pick is B's ghost, a second is picked with B's key, and if that one is A's
        // it is dropped and the reply is a 404. A request without a known token keeps the first
        // pick.
        if (const auto asker = store_.KeyOfToken(BearerToken(request)); ghost && asker) {
            if (*asker == ghost->playerKey) ghost = store_.PickGhost(*asker, *skill, *version);
            if (ghost && ghost->playerKey == named) ghost.reset();
        }
        if (!ghost) return Refuse(response, 404, "No ghost to race");
        // Here "key" is the ghost's file name and "playerId" the player key, whereas in a board
        // row "key" is the player key.
        Reply(response, 200,
              json{{"key", ghost->fileName},
                   {"playerName", ghost->playerName},
                   {"playerId", ghost->playerKey},
                   {"score", ghost->score},
                   {"skillLevel", ghost->skillLevel},
                   {"character", ghost->character},
                   {"motorcycle", ghost->motorcycle},
                   {"environment", ghost->environment},
                   {"ghostFilePresent", 1},
                   {"bucket", ghost->bucket}});
    });
    http_.Get("/shouldClientUploadGhost", [this](const httplib::Request& request, httplib::Response& response) {
        const auto key = Authorise(request, response);
        if (!key) return;
        if (request.get_param_value("playerId") != *key) return Refuse(response, 403, "That is another player");
        // The answer is the same for every signed-in player who names themselves.
        Reply(response, 200, json{{"shouldUpload", true}});
    });
    // Plans the player's one ghost, whose file they may then put where the reply says.
    http_.Post("/uploadGhostMetadata", [this](const httplib::Request& request, httplib::Response& response) {
        const auto key = Authorise(request, response);
        if (!key) return;
        const auto body = JsonObject(request);
        const auto version = IntegerParam(request, "version");
        if (!body || !version) return Refuse(response, 400, "Expected a JSON object and a version");
        if (TextMember(*body, "playerId") != *key) return Refuse(response, 403, "That is another player");
        const auto score = body->find("score"), skill = body->find("skillLevel");
        const auto name = ShortText(*body, "playerName"), character = ShortText(*body, "character"),
                   motorcycle = ShortText(*body, "motorcycle"), environment = ShortText(*body, "environment");
        // The order matters: each value is known to exist and to be an integer before it is read,
        // since reading a text as a number would throw.
        if (score == body->end() || !score->is_number_integer() || score->get<int64_t>() < 0 || skill == body->end() ||
            !skill->is_number_integer() || skill->get<int64_t>() < 0 || skill->get<int64_t>() > kMaxSkillLevel ||
            !name || !character || !motorcycle || !environment)
            return Refuse(response, 400, "Bad ghost");
        // The owner comes from the token. The random part of the file name tells this upload from
        // the player's earlier ones.
        const Ghost ghost{.playerKey = *key,
                          .playerName = *name,
                          .fileName = fmt::format("{}-{}.zip", *key, RandomHex(4)),
                          .character = *character,
                          .motorcycle = *motorcycle,
                          .environment = *environment,
                          .bucket = skill->get<int64_t>(),
                          .score = score->get<int64_t>(),
                          .skillLevel = skill->get<int64_t>(),
                          .version = *version};
        // Planned before the reply, because the storage handler compares the client's next request
        // with this plan. The reply gives the bucket as a text, such as "2", where
        // /selectRandomGhost gives a number.
        store_.PlanGhost(ghost);
        Reply(response, 200, json{{"filename", ghost.fileName}, {"bucket", std::to_string(ghost.bucket)}});
    });
}

void Server::Routes::AddBoards() {
    static const std::string kBoard = R"(/boards/([^/]+))";
    http_.Post(kBoard, [this](const httplib::Request& request, httplib::Response& response) {
        const auto key = Authorise(request, response);
        if (!key) return;
        const std::string board = request.matches[1].str();
        const auto body = JsonObject(request);
        // Without a body this iterator is a mere placeholder: the check below tests `body` before
        // it compares `score`.
        const auto score = body ? body->find("score") : json::const_iterator{};
        if (!SafeName(board) || !body || score == body->end() || !score->is_number_integer())
            return Refuse(response, 400, "Expected a score");
        const bool better = store_.SubmitScore(board, *key, score->get<int64_t>());
        Reply(response, 200, json{{"newBest", better}});
    });
    // The best scores, and the asker's own row when they show a token.
    http_.Get(kBoard, [this](const httplib::Request& request, httplib::Response& response) {
        const std::string board = request.matches[1].str();
        // A missing or malformed count becomes 10; 0 is raised to 1 and 500 lowered to 100.
        const int64_t count = std::clamp<int64_t>(IntegerParam(request, "count").value_or(10), 1, kMaxBoardRows);
        if (!SafeName(board)) return Refuse(response, 400, "Bad board");
        json scores = json::array();
        for (const BoardRow& row : store_.TopScores(board, count)) scores.push_back(BoardJson(row));
        json reply{{"scores", scores}, {"player", nullptr}};
        // An unknown token is no error here: "player" stays null, as it does for a player without
        // a score on this board.
        if (const auto key = store_.KeyOfToken(BearerToken(request))) {
            if (const auto own = store_.ScoreOf(board, *key)) reply["player"] = BoardJson(*own);
        }
        Reply(response, 200, reply);
    });
    // The body is not read: the path names the achievement and the token the player.
    http_.Put(R"(/achievements/([^/]+))", [this](const httplib::Request& request, httplib::Response& response) {
        const auto key = Authorise(request, response);
        if (!key) return;
        const std::string achievement = request.matches[1].str();
        if (!SafeName(achievement)) return Refuse(response, 400, "Bad achievement");
        store_.Unlock(*key, achievement);
        Reply(response, 200, json::object());
    });
    http_.Get("/achievements", [this](const httplib::Request& request, httplib::Response& response) {
        const auto key = Authorise(request, response);
        if (!key) return;
        Reply(response, 200, json{{"unlocked", store_.Achievements(*key)}});
    });
}

}  // namespace velo::backend
