/*
 * Makes test players on the backend, uploads a packed tutorial level as each one's ghost, and
 * sends two matchmaking queries. The scene's start runs StartHelper, which copies the signed-in
 * player and then loops through GenerateGhostsHelper: MakeTestPlayer fills playerSave_ and token_,
 * and UploadGhost sends a ghost under that pair. ShouldUploadHelper asks on behalf of the same
 * pair, while SelectHelper uses the live player and session. The routines wait for their calls
 * frame by frame and leave their outcome in news_.
 */
#include "game/tools/SkyloomWorkshop.h"

#include <filesystem>
#include <random>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/math/Random.h"
#include "game/frame/GameSettings.h"
#include "game/persistence/Cloud.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/replay/GhostReplayInfoManager.h"
#include "game/replay/PlayerChallengeInfoManager.h"
#include "game/replay/SavedLevelManager.h"
#include "game/replay/ZipArchiveExtensions.h"
#include "platform/formats/Json.h"
#include "platform/net/Backend.h"
#include "platform/net/HttpCall.h"
#include "platform/net/HttpDatabase.h"
#include "platform/system/Files.h"
#include "platform/system/Folders.h"
#include "platform/system/Log.h"

namespace velo {
namespace {

using CVN::Cloud;

constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";
constexpr int kSecretLength = 32;
constexpr int kMaxStars = 4;

/// Its own, seeded by the machine: test players are never the same twice, and the game's seeded draws stay as they
/// were.
RandomSequence& WorkshopRandom() {
    static RandomSequence sequence(std::random_device{}());
    return sequence;
}

HttpRequest Signed(std::string url, const std::string& token) {
    HttpRequest request{.url = std::move(url)};
    // Without a token, or for an address that MaySendSecrets turns down, the request still goes
    // out, but with no Authorization header.
    if (!token.empty() && Backend::MaySendSecrets(request.url))
        request.headers.push_back("Authorization: Bearer " + token);
    return request;
}

}  // namespace

std::string SkyloomWorkshop::RandomString(int length) {
    std::string text;
    // Int has to leave out its upper bound here: there are 63 characters, so an index of 63 would
    // be past the end.
    for (int k = 0; k < length; ++k) text += kCharacters[WorkshopRandom().Int(0, static_cast<int>(kCharacters.size()))];
    return text;
}

std::string SkyloomWorkshop::TestPlayerName() { return "-Test" + RandomString(8); }

void SkyloomWorkshop::OnEnable() {
    // Counted when an upload reports success, whereas ghostsOffered_ rises as soon as one is
    // handed over, so this count can lag behind.
    Listen(GhostReplayInfoManager::uploadGhostFinishedEvent, [this](UploadResult result) {
        if (result == UploadResult::Uploaded) ++ghostsUploaded_;
    });
}

Routine SkyloomWorkshop::StartHelper() {
    playerSave_ = PlayerDataManager::i()->GetPlayer();
    token_.clear();
    if (createRandomPlayer) {
        bool made = false;
        co_await MakeTestPlayer(made);
    }
    co_await GenerateGhostsHelper(kGhostsToMake);
}

Routine SkyloomWorkshop::MakeTestPlayer(bool& made) {
    // Cleared first, so that each early exit reports failure. The reference must outlive the
    // routine; both callers keep the flag in their own frame and await at once.
    made = false;
    const DatabaseSettings& settings = Cloud::i()->databaseSettings;
    const std::string name = TestPlayerName();
    const std::string& url = settings.GetPlayerAndroidAuthURL();
    // The secret is a password, which goes to this machine only.
    if (url.empty() || !Backend::MaySendSecrets(url)) {
        news_ = "Test players are made on a backend on this machine only";
        co_return;
    }
    HttpRequest signIn{.url = url, .method = "POST", .headers = {"Content-Type: application/json"}};
    // The random secret is kept nowhere after this request, so this account cannot be signed in to
    // again from here.
    signIn.body = Json{{"PlayerId", name}, {"AuthCode", RandomString(kSecretLength)}, {"Name", name}}.dump();
    const HttpCall call(std::move(signIn));
    while (!call.Done()) co_await NextFrame();
    // A failed call becomes a null value. The is_object tests below then leave token and key
    // empty, which ends in the one refusal message; value() on something other than an object
    // would throw.
    const Json reply = call.Reply().Succeeded() ? ParseJson(call.Reply().body) : Json();
    const std::string token = reply.is_object() ? Cloud::ParseString(reply.value("Token", Json())) : "";
    const std::string key = reply.is_object() ? Cloud::ParseString(reply.value("Key", Json())) : "";
    // The key is joined into the record's path further down, so one that SafeStorageName rejects
    // counts as a failed sign-in.
    if (token.empty() || !SafeStorageName(key)) {
        news_ = "The backend would not sign a test player in";
        co_return;
    }

    // A new player's loadout, or the ghost would name no rider and no game could race it.
    PlayerSave save = PlayerDataManager::i()->CreatePlayer();
    save.SetKey(key);
    save.SetName(name);
    save.MakeFullyDirty();
    const int maxLevel = gameSettings ? gameSettings->maxItemUnlockLevel : GameSettings::Shipped()->maxItemUnlockLevel;
    save.SetUnlockLevel(WorkshopRandom().Int(1, maxLevel), maxLevel);
    save.SetPlayerVersusSkill(WorkshopRandom().Int(0, 1000), true);
    // Its own record, under its own key and token.
    records_ = std::make_shared<HttpDatabase>(settings.GetEditorDatabaseURL(), token);
    records_->Set("players/" + key, save.GetJson(), [name](bool succeeded) {
        if (!succeeded) Log::Warning("The record of the test player {} was refused", name);
    });
    // Save and token change together, and only once the sign-in has worked, so a failed attempt
    // leaves the previous pair in place. The move comes after the last use of save.
    playerSave_ = std::move(save);
    token_ = token;
    made = true;
}

Routine SkyloomWorkshop::GenerateGhostsHelper(int count) {
    for (int k = 0; k < count; ++k) {
        bool made = false;
        co_await MakeTestPlayer(made);
        // A player that could not be made is skipped, not tried again, so fewer than count ghosts
        // may go up. With the pause, 500 rounds take over eight minutes.
        if (made) UploadGhost();
        co_await Seconds(1);
    }
}

void SkyloomWorkshop::UploadGhost() {
    // A ghost travels packed, as the runs' own do, under the one name that a download takes out of its archive; the
    // level file alone would be a ghost that nobody can open. Beside the player's files, never over their own ghost.
    const Path folder = Folders::Data() / "Workshop Ghost";
    const Path entry = folder / SavedLevelManager::MatchFile().filename();
    const Path archive = folder / SavedLevelManager::MatchArchive().filename();
    std::error_code made;
    // The error code keeps this call from throwing. It is not read: a folder that already exists
    // is no error, and the write below reports its own failure.
    std::filesystem::create_directories(folder, made);
    const auto level = ReadFile(Folders::Assets() / "Player Challenge Levels" / "TutorialMatch.zkr");
    if (!level || !WriteFileAtomically(entry, *level) || !ZipArchiveExtensions::CreateFromFile(archive, entry)) {
        news_ = "The tutorial's level could not be packed";
        return;
    }
    GhostReplayInfoManager::i()->UploadGhost(playerSave_, 1000, "desert", archive, token_);
    ++ghostsOffered_;
}

Routine SkyloomWorkshop::ShouldUploadHelper() {
    const std::string key = playerSave_.Key();
    if (key.empty()) co_return;
    const int stars = PlayerChallengeInfoManager::i()->StarsForSkill(playerSave_.PlayerVersusSkill());
    const std::string url =
        fmt::format("{}?playerId={}&skillLevel={}&version={}", Cloud::i()->databaseSettings.GetShouldClientUploadURL(),
                    EscapeForUrl(key), stars, kVersion);
    // An empty token_ means that playerSave_ is the signed-in player's copy, so the session's
    // token goes with it.
    const HttpCall call(Signed(url, token_.empty() ? Cloud::i()->Token() : token_));
    while (!call.Done()) co_await NextFrame();
    const Json reply = call.Reply().Succeeded() ? ParseJson(call.Reply().body) : Json();
    // Tells a reply of false from no usable reply at all, which would otherwise both read as a no.
    const bool answered = reply.is_object() && reply.contains("shouldUpload");
    news_ = answered ? fmt::format("Should upload: {}", Cloud::ParseBool(reply.value("shouldUpload", Json())))
                     : "No answer to the should-upload query";
}

Routine SkyloomWorkshop::SelectHelper() {
    const PlayerSave& live = PlayerDataManager::i()->GetPlayer();
    const Cloud& cloud = *Cloud::i();
    const std::string key = cloud.LoggedIn() && !live.Key().empty() ? live.Key() : "none";
    const int stars = PlayerChallengeInfoManager::i()->StarsForSkill(live.PlayerVersusSkill());
    // Varies the opponent by up to one star either way, as Int leaves out the 2. At 4 stars a draw
    // of +1 gives 5, which is clamped back to 4.
    const int skill = std::clamp(stars + WorkshopRandom().Int(-1, 2), 0, kMaxStars);
    const std::string url =
        fmt::format("{}?playerId={}&skillLevel={}&version={}", cloud.databaseSettings.GetSelectRandomGhostURL(),
                    EscapeForUrl(key), skill, kVersion);
    const HttpCall call(Signed(url, cloud.Token()));
    while (!call.Done()) co_await NextFrame();
    const auto ghost = GhostReplayInfoManager::ReadGhostInfo(call.Reply(), key);
    // Without a ghost the routine stops here, so the next challenge set earlier is left as it was.
    if (!ghost) {
        news_ = fmt::format("No ghost at skill {}", skill);
        co_return;
    }
    PlayerChallengeInfoManager::i()->SetNextPlayerChallenge(ghost);
    news_ = fmt::format("Next opponent: {}, {} points", ghost->playerName, ghost->score);
}

}  // namespace velo
