/*
 * Starts a real server on a fresh data folder for each test and talks to it over HTTP, so that
 * routing, sign-in, storage and status codes are tested together. Most tests first call SignIn for
 * a key and a token: the key names the player in paths and bodies, and the token goes into the
 * Authorization header that As builds. UploadGhost goes through the two steps of an upload,
 * planning a slot and then filling it. Refusals are told apart by code: 401 without a valid token,
 * 403 for something that is another player's, 400 for malformed input.
 */
#include <fstream>
#include <set>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "backend/Server.h"
#include "platform/system/Files.h"
#include "platform/system/Folders.h"

namespace velo::backend {
namespace {

using nlohmann::json;

/// Storage paths hold blanks and nothing else that needs escaping.
std::string Encoded(std::string path) {
    // Searching from the start each time still ends, as the replacement holds no blank: "a b c"
    // becomes "a%20b c" and then "a%20b%20c".
    for (size_t blank = path.find(' '); blank != std::string::npos; blank = path.find(' '))
        path.replace(blank, 1, "%20");
    return path;
}

// What a sign-in gives back. The key may be known to others, as ghosts carry it as their
// `playerId`; only the token proves who is asking.
struct Player {
    std::string key, token;
};

// Owns the server, its client and its data folder for the length of one test. Server and client
// are optionals so that SetUp can build them once the folder's name is known, and so that a test
// can stop the server early.
class ServerTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the random part keep tests that run at the same time out of each
        // other's folders.
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("velostrand-backend-" + std::to_string(::getpid()) + "-" + RandomHex(4));
        server_.emplace(dataDir_);
        // Port 0 lets the system choose a free port; Start returns the chosen one, which the
        // client needs.
        client_.emplace("127.0.0.1", server_->Start("127.0.0.1", 0));
    }
    void TearDown() override {
        // The client goes before the server it is connected to, and the folder goes last, when no
        // server is using it any more. Resetting a server that a test has already stopped does
        // nothing.
        client_.reset();
        server_.reset();
        std::filesystem::remove_all(dataDir_);
    }

    // Returns the raw reply, for tests that expect a refusal; SignIn is for those that need the
    // player.
    httplib::Result SignInRequest(const std::string& id, const std::string& secret) {
        return client_->Post("/signIn", json{{"AuthCode", secret}, {"PlayerId", id}, {"Name", id}}.dump(),
                             "application/json");
    }

    Player SignIn(const std::string& id, const std::string& secret = "a-secret-of-enough-length") {
        const auto result = SignInRequest(id, secret);
        // An ASSERT would not compile here, because it returns from the function without a value;
        // the helpers below use EXPECT for the same reason.
        EXPECT_EQ(result->status, 200);
        const json reply = json::parse(result->body);
        return {reply["Key"], reply["Token"]};
    }

    static httplib::Headers As(const Player& player) { return {{"Authorization", "Bearer " + player.token}}; }

    int Put(const std::string& path, const std::string& body, const Player& player) {
        return client_->Put(path, As(player), body, "application/json")->status;
    }

    json Get(const std::string& path, const Player& player, int expected = 200) {
        const auto result = client_->Get(path, As(player));
        EXPECT_EQ(result->status, expected) << path;
        // With exceptions turned off, a body that is not JSON gives a discarded value instead of
        // throwing, so the status check above is still reported and the test goes on.
        return json::parse(result->body, nullptr, false);
    }

    /// Plans and puts a ghost; the path it was put at.
    std::string UploadGhost(const Player& player, int score, int skill = 2) {
        const json meta{{"character", "Hellcat"}, {"motorcycle", "Hog"},     {"skillLevel", skill},
                        {"environment", "1000"},  {"playerName", "Someone"}, {"playerId", player.key},
                        {"score", score}};
        const auto planned =
            client_->Post("/uploadGhostMetadata?version=60", As(player), meta.dump(), "application/json");
        EXPECT_EQ(planned->status, 200);
        const json slot = json::parse(planned->body);
        // The plan's reply holds the bucket as text, such as "2", whereas GhostPath takes a
        // number.
        std::string path = GhostPath(60, std::stoi(slot["bucket"].get<std::string>()), slot["filename"]);
        // The content names its owner, so a later read shows whose file is stored at the path.
        EXPECT_EQ(Put("/storage/" + Encoded(path), "ghost of " + player.key, player), 200);
        return path;
    }

    std::filesystem::path dataDir_;
    std::optional<Server> server_;
    std::optional<httplib::Client> client_;
};

TEST_F(ServerTest, BindsTheSecretToThePlayerIdAtFirstSight) {
    const Player first = SignIn("ann");
    const Player again = SignIn("ann");
    EXPECT_EQ(again.key, first.key);
    // The key is lasting, while each sign-in hands out a new token.
    EXPECT_NE(again.token, first.token);
    EXPECT_EQ(SignInRequest("ann", "somebody-elses-secret")->status, 403);
    EXPECT_NE(SignIn("bob").key, first.key);

    // An empty id, an id with path characters and a secret that is too short are malformed and get
    // 400. The last uses the id "ann", which is already taken, and still gets 400 and not the 403
    // of a wrong secret.
    for (const auto& [id, secret] : std::vector<std::pair<std::string, std::string>>{
             {"", "a-secret-of-enough-length"}, {"../players", "a-secret-of-enough-length"}, {"ann", "short"}}) {
        EXPECT_EQ(SignInRequest(id, secret)->status, 400) << id << " " << secret;
    }
    EXPECT_EQ(client_->Post("/signIn", "[1, 2]", "application/json")->status, 400);
}

TEST_F(ServerTest, KeepsSecretsAndTokensOnlyAsDigests) {
    const std::string secret = "a-secret-that-must-not-be-stored";
    const Player ann = SignIn("ann", secret);
    // The server is stopped first, so that its files are at rest while they are read.
    server_.reset();
    std::string stored;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir_)) {
        std::ifstream in(entry.path(), std::ios::binary);
        stored += std::string(std::istreambuf_iterator<char>(in), {});
    }
    EXPECT_EQ(stored.find(secret), std::string::npos);
    EXPECT_EQ(stored.find(ann.token), std::string::npos);
    // Finding the token's digest shows that the search covers the place where tokens are kept.
    // Without this check, the two above would also pass on files that hold nothing.
    EXPECT_NE(stored.find(Sha256Hex(ann.token)), std::string::npos);
}

TEST_F(ServerTest, LetsATokenReachOnlyItsOwnRecord) {
    const Player ann = SignIn("ann"), bob = SignIn("bob");
    const std::string annRecord = "/db/players/" + ann.key;
    // A record that was never written reads as null with status 200, not as an error.
    EXPECT_TRUE(Get(annRecord, ann).is_null());
    EXPECT_EQ(Put(annRecord, R"({"Coins": 5, "Name": "Ann"})", ann), 200);
    // A patch merges member by member, and null removes one: {"Coins": 5, "Name": "Ann"} becomes
    // {"Coins": 7}.
    EXPECT_EQ(client_->Patch(annRecord, As(ann), R"({"Coins": 7, "Name": null})", "application/json")->status, 200);
    EXPECT_EQ(Get(annRecord, ann), json({{"Coins", 7}}));

    EXPECT_EQ(Get(annRecord, bob, 403), json({{"error", "That is another player's record"}}));
    EXPECT_EQ(Put(annRecord, R"({"Coins": 0})", bob), 403);
    EXPECT_EQ(client_->Patch(annRecord, As(bob), R"({"Coins": 0})", "application/json")->status, 403);
    EXPECT_EQ(client_->Get(annRecord)->status, 401);
    // The key is sent in the token's place.
    EXPECT_EQ(Put(annRecord, R"({"Coins": 0})", Player{ann.key, ann.key}), 401) << "a key is not a token";
    EXPECT_EQ(Put(annRecord, "not json", ann), 400);
    // One byte over the limit is enough for a refusal.
    EXPECT_EQ(Put(annRecord, std::string(Server::kMaxBodyBytes + 1, ' '), ann), 413);
    // Reading the record again shows that none of the refused writes above changed it.
    EXPECT_EQ(Get(annRecord, ann), json({{"Coins", 7}}));
}

TEST_F(ServerTest, NeverServesAPlayerTheirOwnGhost) {
    const Player ann = SignIn("ann"), bob = SignIn("bob");
    const std::string annGhost = UploadGhost(ann, 1234);
    const std::string select = "/selectRandomGhost?skillLevel=2&version=60&playerId=";
    // The only ghost on the server is the asker's own, so there is nothing to offer. The first
    // request names the player in the query alone; the second gives "none" there, and the token
    // has to identify her.
    EXPECT_EQ(client_->Get(select + ann.key)->status, 404);
    EXPECT_EQ(client_->Get(select + "none", As(ann))->status, 404);

    const json ghost = Get(select + bob.key, bob);
    EXPECT_EQ(ghost["playerId"], ann.key);
    EXPECT_EQ(ghost["score"], 1234);
    // The flag is 1 because UploadGhost filled the slot as well as planning it.
    EXPECT_EQ(ghost["ghostFilePresent"], 1);
    EXPECT_EQ(client_->Get("/storage/" + Encoded(annGhost))->body, "ghost of " + ann.key);
}

TEST_F(ServerTest, LetsNoOneReplaceAnotherPlayersGhost) {
    const Player ann = SignIn("ann"), bob = SignIn("bob");
    const std::string annGhost = UploadGhost(ann, 1234);
    const std::string annUrl = "/storage/" + Encoded(annGhost);
    EXPECT_EQ(Put(annUrl, "bob's file", bob), 403);
    const json meta{{"playerId", ann.key}, {"score", 1}, {"skillLevel", 1}};
    EXPECT_EQ(client_->Post("/uploadGhostMetadata?version=60", As(bob), meta.dump(), "application/json")->status, 403);
    // Even the owner cannot write a slot twice, so a ghost that has been uploaded stays as it is.
    EXPECT_EQ(Put(annUrl, "ann's again", ann), 403) << "a slot takes one file";
    EXPECT_EQ(client_->Get(annUrl)->body, "ghost of " + ann.key);

    for (const std::string path : {"/storage/Ghost%20Replays/60/2/..%2F..%2Fx", "/storage/Ghost%20Replays//x",
                                   "/storage/secrets", "/storage/Ghost%20Replays/60/2/.."}) {
        // Any 4xx answer will do, since 400 / 100 and 404 / 100 are both 4. The paths try an
        // escaped climb out of the folder, a missing version, a name outside the ghosts and a
        // trailing "..".
        EXPECT_EQ(client_->Get(path)->status / 100, 4) << path;
    }
}

TEST_F(ServerTest, OffersTheShippedGhostsOnceForEverySkillLevelAndNoBrokenOnes) {
    const std::filesystem::path shipped = Folders::Assets() / "Server Ghosts";
    // Ten is two ghosts for each of the five skill levels from 0 to 4.
    EXPECT_EQ(server_->SeedGhosts(shipped), 10);
    // Seeding again, as on a restart, must not add second copies; the count of distinct keys below
    // would then exceed ten.
    server_->SeedGhosts(shipped);
    const Player ann = SignIn("ann");
    std::set<std::string> seen;
    for (int skill = 0; skill <= 4; ++skill) {
        // The server picks at random, so each level is asked often enough to see both of its
        // ghosts. If the two are equally likely, 20 picks miss one of them about once in 524,000
        // times.
        for (int pick = 0; pick < 20; ++pick) {
            const json ghost = Get(fmt::format("/selectRandomGhost?skillLevel={}&version=60&playerId=", skill), ann);
            EXPECT_EQ(ghost["skillLevel"], skill);
            EXPECT_EQ(ghost["bucket"], skill);
            seen.insert(ghost["key"].get<std::string>());
        }
    }
    EXPECT_EQ(seen.size(), 10u) << "two for each level, each kept once";
    const json any = Get("/selectRandomGhost?skillLevel=2&version=60&playerId=", ann);
    const auto file = client_->Get("/storage/" + Encoded(GhostPath(60, 2, any["key"].get<std::string>())));
    EXPECT_EQ(file->status, 200);
    // A zip file begins with these two letters.
    EXPECT_EQ(file->body.substr(0, 2), "PK") << "packed as the game packs its own";

    // This folder lies inside the data folder, so "../backend.sqlite" leads to a path beside it,
    // outside the folder that is being seeded. The second entry names a file that was never
    // created. Neither may count as a ghost.
    const std::filesystem::path hostile = dataDir_ / "hostile";
    std::filesystem::create_directories(hostile);
    std::ofstream(hostile / "Ghosts.json")
        << R"({"version": 60, "ghosts": [{"file": "../backend.sqlite", "playerId": "x", "skillLevel": 1, "score": 1},
                                           {"file": "missing.zip", "playerId": "y", "skillLevel": 1, "score": 1}]})";
    EXPECT_EQ(server_->SeedGhosts(hostile), 0);
    std::ofstream(hostile / "Ghosts.json", std::ios::trunc) << R"({"version": "sixty", "ghosts": []})";
    EXPECT_EQ(server_->SeedGhosts(hostile), 0) << "a list without a version number seeds nothing";
    EXPECT_EQ(server_->SeedGhosts(dataDir_ / "nowhere"), 0);
}

// Each file is a request line and a body in which "{key}" stands for the sender's player key. A member of the wrong
// type once made the server fail; now it is the same as a missing one.
TEST_F(ServerTest, AnswersDamagedRequestsThatOnceFailedIt) {
    const Player ann = SignIn("ann");
    const std::filesystem::path folder = Folders::Program() / "fixtures" / "damaged" / "requests";
    size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string text = ReadFile(entry.path()).value();
        for (size_t at = text.find("{key}"); at != std::string::npos; at = text.find("{key}")) {
            text.replace(at, 5, ann.key);
        }
        // The request line is cut at its first blank and its end. For "POST /signIn" the blank is
        // at 4 and the line break at 12, so the target is the 7 characters from 5 on, and the body
        // starts at 13.
        const size_t space = text.find(' '), end = text.find('\n');
        ASSERT_EQ(text.substr(0, space), "POST") << entry.path();
        const auto reply =
            client_->Post(text.substr(space + 1, end - space - 1), As(ann), text.substr(end + 1), "application/json");
        // Whether a request is accepted or refused does not matter here, only that the server
        // answers without failing.
        EXPECT_LT(reply->status, 500) << entry.path() << ": " << reply->body;
        ++count;
    }
    // Guards against an empty fixture folder, with which the loop would check nothing.
    EXPECT_GT(count, 0u);
}

TEST_F(ServerTest, RefusesMalformedGhostMetadata) {
    const Player ann = SignIn("ann");
    // Each entry breaks one rule and keeps the rest valid: a negative score, a skill level out of
    // range, a score given as text and a name given as a number.
    for (const json& meta : {json{{"playerId", ann.key}, {"score", -1}, {"skillLevel", 1}},
                             json{{"playerId", ann.key}, {"score", 5}, {"skillLevel", 9}},
                             json{{"playerId", ann.key}, {"score", "5"}, {"skillLevel", 1}},
                             json{{"playerId", ann.key}, {"score", 5}, {"skillLevel", 1}, {"playerName", 3}}}) {
        EXPECT_EQ(client_->Post("/uploadGhostMetadata?version=60", As(ann), meta.dump(), "application/json")->status,
                  400)
            << meta;
    }
    // Naming a player in the query is not enough for this request; it needs a token.
    EXPECT_EQ(client_->Get("/shouldClientUploadGhost?playerId=" + ann.key + "&skillLevel=1&version=60")->status, 401);
}

TEST_F(ServerTest, KeepsEachPlayersBestScore) {
    const Player ann = SignIn("ann"), bob = SignIn("bob");
    const auto submit = [&](const Player& player, int score) {
        return client_->Post("/boards/arcade", As(player), json{{"score", score}}.dump(), "application/json")->status;
    };
    EXPECT_EQ(submit(ann, 500), 200);
    // A lower score is accepted with 200 but does not replace the better one. Had 300 replaced
    // 500, bob's 400 would lead the board below and his rank would be 1.
    EXPECT_EQ(submit(ann, 300), 200);
    EXPECT_EQ(submit(bob, 400), 200);
    const json board = Get("/boards/arcade?count=5", bob);
    ASSERT_EQ(board["scores"].size(), 2u);
    EXPECT_EQ(board["scores"][0]["score"], 500);
    EXPECT_EQ(board["scores"][0]["name"], "ann");
    EXPECT_EQ(board["player"]["rank"], 2);
    EXPECT_EQ(client_->Post("/boards/arcade", json{{"score", 1}}.dump(), "application/json")->status, 401);
}

TEST_F(ServerTest, ServesOnlyANewerCatalogue) {
    // The catalogue is put in place while the server is already running, so it has to be noticed
    // without a restart.
    std::filesystem::create_directories(dataDir_ / "catalogues");
    std::ofstream(dataDir_ / "catalogues" / "items.json") << R"({"version": 2})";
    EXPECT_EQ(client_->Get("/updateFile?file=items&checksum=none")->body, R"({"version": 2})");
    EXPECT_EQ(client_->Get("/updateFile?file=items&checksum=c7d0f7b8f1a3ba1ca8c8e2da4b06f8a2")->status / 100, 2);
    EXPECT_EQ(client_->Get("/updateFile?file=../Player&checksum=none")->status, 400);
    // A catalogue name that is allowed but has no file gets 204, unlike the path in the request
    // above, which is refused with 400.
    EXPECT_EQ(client_->Get("/updateFile?file=rewards&checksum=none")->status, 204);
}

}  // namespace
}  // namespace velo::backend
