/*
 * Talks to the backend about ghosts in three separate flows. Finding an opponent and uploading a
 * run are routines that wait frame by frame for their HTTP calls. A download is driven by a
 * callback instead: `FinishDownload` stores the file and the outcome, and the next `OnFrame`
 * raises the event and starts the download that waits, if there is one. Names that come from the
 * server pass `SafeStorageName` before they become part of a storage path.
 */
#include "game/replay/GhostReplayInfoManager.h"

#include <random>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/math/Random.h"
#include "game/map/WorldMapTutorial.h"
#include "game/persistence/AuthManager.h"
#include "game/persistence/Cloud.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/replay/PlayerChallengeInfoManager.h"
#include "game/replay/SavedLevel.h"
#include "platform/net/Backend.h"
#include "platform/net/HttpDatabase.h"
#include "platform/system/Log.h"

namespace velo {
namespace {

using CVN::Cloud;

// Goes into the queries and into the storage path, so an uploaded ghost is found again only by a
// client with the same level version.
constexpr int kVersion = SavedLevel::versionNum;
constexpr int kMaxStars = 4;
constexpr float kMetadataTimeoutSeconds = 15;
constexpr float kSignInWaitSeconds = 20;  ///< Real seconds; a sign-in gives up after 15.
constexpr auto kRequestTimeout = std::chrono::seconds(15), kFileTimeout = std::chrono::seconds(60);
// 4 MiB, the limit both for the file read for an upload and for the reply of a download.
constexpr size_t kMaxGhostBytes = size_t{4} << 20;

/// Its own, so that when a request goes out never changes how a run goes.
RandomSequence& SkillOffsets() {
    static RandomSequence sequence(std::random_device{}());
    return sequence;
}

// Folds a failed request, an empty body, a reply that is not an object and an empty object into
// one "nothing", so that callers have a single failure to test.
std::optional<Json> ReplyObject(const HttpReply& reply) {
    if (!reply.Succeeded() || reply.body.empty()) return std::nullopt;
    Json json = ParseJson(reply.body);
    if (!json.is_object() || json.empty()) return std::nullopt;
    return json;
}

// `object` must be a JSON object, which `ReplyObject` ensures, because `value` throws on other
// types. A missing key is parsed as a JSON null.
std::string Field(const Json& object, const char* key) { return Cloud::ParseString(object.value(key, Json())); }

// Uploads and downloads both build their path here, so they agree on it: bucket "3" and file "abc"
// give "Ghost Replays/", the version, then "/3/abc".
std::string GhostStoragePath(const std::string& bucket, const std::string& fileName) {
    return fmt::format("Ghost Replays/{}/{}/{}", kVersion, bucket, fileName);
}

}  // namespace

/// A name from the server, as a log line may show it: escaped, quoted and short.
std::string Quoted(const std::string& name) {
    constexpr size_t kLongest = 64;
    // The cut counts bytes and can split a UTF-8 character; the `replace` handler keeps `dump`
    // from throwing on the broken end.
    return Json(name.substr(0, kLongest)).dump(-1, ' ', true, Json::error_handler_t::replace);
}

// Refuses ".." anywhere in the name, so "a..b" fails too, while a single dot as in "a.zip" passes.
bool SafeStorageName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
           name.find("..") == std::string::npos;
}

std::string AsciiOnly(std::string_view utf8) {
    std::string ascii;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            ascii += c;
        } else if ((byte & 0xc0) != 0x80) {
            // One "?" for a whole character: "é" is the bytes c3 a9, of which c3 adds the mark and
            // a9, a continuation byte, adds nothing.
            ascii += '?';  // The first byte of a character; the rest follow it.
        }
    }
    return ascii;
}

// A token given by the caller wins over the session's. Without any token, or for a URL that may
// not receive secrets, the request goes out with no authorization header.
HttpRequest GhostReplayInfoManager::Request(std::string url, const std::string& ownToken) const {
    HttpRequest request{.url = std::move(url), .timeout = kRequestTimeout};
    const std::string& token = ownToken.empty() ? Cloud::i()->Token() : ownToken;
    if (!token.empty() && Backend::MaySendSecrets(request.url))
        request.headers.push_back("Authorization: Bearer " + token);
    return request;
}

void GhostReplayInfoManager::GetNewGhostInfo(const PlayerSave& p) {
    // The key and the stars are taken from the save now and passed by value, so the routine holds
    // no reference to `p` while it waits.
    StartRoutine("GetNewGhostInfoHelper",
                 GetNewGhostInfoHelper(p.Key(), PlayerChallengeInfoManager::i()->StarsForSkill(p.PlayerVersusSkill())));
}

Routine GhostReplayInfoManager::GetNewGhostInfoHelper(std::string playerKey, int stars) {
    fetching_ = true;
    // The request names the player, so a sign-in that is under way is waited for, within the time it may take.
    const float asked = Time::Real();
    while (Time::Real() - asked < kSignInWaitSeconds && (AuthManager::i()->Waiting() || Cloud::i()->LoggingIn()))
        co_await NextFrame();
    // Judged after the wait, which can also end by running out of time. Without a login even a
    // known key is replaced by "none".
    if (!Cloud::i()->LoggedIn()) {
        playerKey = "none";
    } else if (playerKey.empty()) {
        playerKey = Cloud::i()->PlayerSignature();
    }
    // Varies the difficulty around the player's own stars and keeps it within 0 to 4: a draw that
    // would lift 4 stars to 5 stays at 4.
    const int skillLevel = std::clamp(stars + SkillOffsets().Int(-1, 2), 0, kMaxStars);
    const std::string url =
        fmt::format("{}?playerId={}&skillLevel={}&version={}", Cloud::i()->databaseSettings.GetSelectRandomGhostURL(),
                    EscapeForUrl(playerKey.empty() ? "none" : playerKey), skillLevel, kVersion);
    const HttpCall call(Request(url));
    while (!call.Done()) co_await NextFrame();
    fetching_ = false;
    // When the reply holds no usable opponent, the one held so far stays.
    if (auto info = ReadGhostInfo(call.Reply(), playerKey))
        PlayerChallengeInfoManager::i()->SetNextPlayerChallenge(info);
    // A download that is running keeps its status until it ends.
    if (!IsDownloading()) downloadStatus_ = DownloadStatus::Done;
    co_await NextFrame();
}

std::shared_ptr<PlayerChallengeInfo> GhostReplayInfoManager::ReadGhostInfo(const HttpReply& answer,
                                                                           const std::string& playerKey) {
    const std::optional<Json> reply = ReplyObject(answer);
    if (!reply) return nullptr;
    auto info = std::make_shared<PlayerChallengeInfo>();
    info->ghostKey = Field(*reply, "key");
    info->playerName = Field(*reply, "playerName");
    info->playerId = Field(*reply, "playerId");
    info->score = Cloud::ParseInt(reply->value("score", Json()));
    info->skillLevel = Cloud::ParseInt(reply->value("skillLevel", Json()));
    info->environment = Field(*reply, "environment");
    info->playerCharacterInfo = {Field(*reply, "character"), Field(*reply, "motorcycle")};
    // A reply without a bucket leaves the record's default in place.
    if (reply->contains("bucket")) info->bucket = Cloud::ParseInt(reply->value("bucket", Json()));
    const bool present = Cloud::ParseInt(reply->value("ghostFilePresent", Json())) == 1;
    // The key becomes a step of the ghost's path, so a server cannot send the download elsewhere.
    if (!present || !info->IsValid() || info->playerId == playerKey) return nullptr;
    // The bucket is a number here, so a sign check is enough, while the key is text and needs the
    // name check.
    if (!SafeStorageName(info->ghostKey) || info->bucket < 0) {
        Log::Warning("REPLAY: the server's ghost {} in bucket {} is refused: it names no file of ours",
                     Quoted(info->ghostKey), info->bucket);
        return nullptr;
    }
    return info;
}

void GhostReplayInfoManager::UploadGhost(const PlayerSave& p, int score, const std::string& environment,
                                         const Path& localFilePath, std::string token) {
    // A save without a key uploads nothing, and no event is raised for it.
    if (p.Key().empty()) return;
    const int skillLevel = PlayerChallengeInfoManager::i()->StarsForSkill(p.PlayerVersusSkill());
    const Json metadata = {{"character", p.SelectedCharacter()},
                           {"motorcycle", p.SelectedMotorcycle()},
                           {"skillLevel", skillLevel},
                           {"environment", environment},
                           {"playerName", p.Name()},
                           {"playerId", p.Key()},
                           {"score", score}};
    // The JSON is reduced to ASCII after it is dumped. Its quotes and braces are ASCII already, so
    // only characters inside texts, such as a player's name, turn into "?".
    StartRoutine("UploadGhostHelper",
                 UploadGhostHelper(AsciiOnly(metadata.dump()), p.Key(), skillLevel, localFilePath, std::move(token)));
}

// Three requests in turn: ask whether the ghost is wanted, post its metadata to get a file name
// and bucket, then put the file there. Each way out raises `uploadGhostFinishedEvent` once. The
// parameters are values because the routine runs on after its caller has returned.
Routine GhostReplayInfoManager::UploadGhostHelper(std::string metadata, std::string playerKey, int skillLevel,
                                                  Path localFilePath, std::string token) {
    const DatabaseSettings& settings = Cloud::i()->databaseSettings;
    uploadStatus_ = UploadStatus::CheckingIfShouldUpload;
    const HttpCall ask(
        Request(fmt::format("{}?playerId={}&skillLevel={}&version={}", settings.GetShouldClientUploadURL(),
                            EscapeForUrl(playerKey), skillLevel, kVersion),
                token));
    while (!ask.Done()) co_await NextFrame();
    const std::optional<Json> wanted = ReplyObject(ask.Reply());
    if (!wanted || !wanted->contains("shouldUpload")) co_return UploadFailed();
    if (!Cloud::ParseBool(wanted->value("shouldUpload", Json()))) {
        uploadStatus_ = UploadStatus::Idle;
        uploadGhostFinishedEvent.Raise(UploadResult::UploadNotNeeded);
        co_return;
    }

    HttpRequest post = Request(fmt::format("{}?version={}", settings.GetUploadGhostMetaURL(), kVersion), token);
    post.method = "POST";
    post.headers.push_back("Content-Type: application/json");
    post.body = std::move(metadata);
    const HttpCall send(std::move(post));
    // Adds up frame times and gives up once they pass 15 seconds, beside the request's own
    // timeout.
    for (float waited = 0; !send.Done(); waited += Time::Delta()) {
        if (waited > kMetadataTimeoutSeconds) co_return UploadFailed();
        co_await NextFrame();
    }
    const std::optional<Json> slot = ReplyObject(send.Reply());
    if (!slot || !slot->contains("filename") || !slot->contains("bucket")) co_return UploadFailed();
    const std::string fileName = Field(*slot, "filename"), bucket = Field(*slot, "bucket");
    const std::optional<std::string> bytes = ReadFile(localFilePath, kMaxGhostBytes);
    const std::string url = DatabaseUrl(settings.GetStorageURL(), GhostStoragePath(bucket, fileName));
    // The slot's names come from the server and are checked before anything is sent to the path
    // made of them. An empty URL counts as a refusal too.
    if (!SafeStorageName(fileName) || !SafeStorageName(bucket) || url.empty()) {
        Log::Warning("REPLAY: the server's upload slot {} in bucket {} is refused: it names no file of ours",
                     Quoted(fileName), Quoted(bucket));
        co_return UploadFailed();
    }
    if (!bytes) {
        Log::Warning("REPLAY: the ghost {} cannot be read for its upload", localFilePath.string());
        co_return UploadFailed();
    }

    uploadStatus_ = UploadStatus::UploadingGhost;
    HttpRequest put = Request(url, token);
    put.method = "PUT";
    put.headers.push_back("Content-Type: application/zip");
    put.body = *bytes;
    put.timeout = kFileTimeout;
    const HttpCall file(std::move(put));
    while (!file.Done()) co_await NextFrame();
    if (!file.Reply().Succeeded()) co_return UploadFailed();
    uploadStatus_ = UploadStatus::Done;
    uploadGhostFinishedEvent.Raise(UploadResult::Uploaded);
}

// Does nothing, and raises no event, for a ghost that is loaded already or that belongs to the
// tutorial.
void GhostReplayInfoManager::DownloadGhostReplay(std::shared_ptr<PlayerChallengeInfo> info, const Path& filePath) {
    if (!info) return;
    if (currentLoadedChallenge_ && currentLoadedChallenge_->ghostKey == info->ghostKey) return;
    if (WorldMapTutorial::Exists()) {
        const auto& tutorial = WorldMapTutorial::i()->tutorialPlayerChallenge;
        if (tutorial && tutorial->ghostKey == info->ghostKey) return;
    }
    if (IsDownloading()) {
        // There is one waiting place, and the latest request takes it: with A running, asking for
        // B and then C leaves only C to follow. Asking again for A changes nothing.
        if (downloading_.info->ghostKey != info->ghostKey) nextDownload_ = Download{std::move(info), filePath};
        return;
    }
    StartDownload({std::move(info), filePath});
}

void GhostReplayInfoManager::StartDownload(Download download) {
    // Set before anything can fail, since `FinishDownload` reads the opponent and the file path
    // from here.
    downloading_ = std::move(download);
    downloadStatus_ = DownloadStatus::DownloadingGhost;
    downloadProgress_ = 0;
    const std::string url =
        DatabaseUrl(Cloud::i()->databaseSettings.GetStorageURL(),
                    GhostStoragePath(std::to_string(downloading_.info->bucket), downloading_.info->ghostKey));
    if (url.empty() || !SafeStorageName(downloading_.info->ghostKey)) {
        Log::Warning("REPLAY: the ghost key {} is refused: it names no file of ours",
                     Quoted(downloading_.info->ghostKey));
        downloadCall_.reset();
        // A refused key ends like a failed request, so listeners still get their event from
        // `OnFrame`.
        return FinishDownload(HttpReply{.error = "Not a ghost's path"});
    }
    HttpRequest request = Request(url);
    request.timeout = kFileTimeout;
    request.maxReplyBytes = kMaxGhostBytes;
    downloadCall_ =
        std::make_unique<HttpCall>(std::move(request), [this](const HttpReply& reply) { FinishDownload(reply); });
}

void GhostReplayInfoManager::FinishDownload(const HttpReply& reply) {
    // The file is written last, so a failed or empty reply leaves what is at the path untouched. A
    // failed write counts as a failed download.
    const bool finished =
        reply.Succeeded() && !reply.body.empty() && WriteFileAtomically(downloading_.filePath, reply.body);
    downloadResult_ = finished ? DownloadResult::Finished : DownloadResult::Failed;
    // Cleared on failure, so that the same ghost can be asked for again.
    currentLoadedChallenge_ = finished ? downloading_.info : nullptr;
    downloadStatus_ = DownloadStatus::Done;
    downloadProgress_ = 100;
    // Only a flag, because this may run inside the callback of `downloadCall_`, which must not be
    // destroyed until the callback has returned.
    downloadFinished_ = true;
}

void GhostReplayInfoManager::OnFrame() {
    if (IsDownloading() && downloadCall_) downloadProgress_ = downloadCall_->Progress() * 100;
    // The flag is cleared before the event goes out. If a listener starts a download that is
    // refused at once, the flag is set again and survives for the next frame.
    if (std::exchange(downloadFinished_, false)) {
        // Dropped before the event, so that a call started by a listener is not the one destroyed.
        downloadCall_.reset();
        downloadGhostFinishedEvent.Raise(downloadResult_);
        // A listener may have started a download of its own; the waiting one then stays until that
        // ends.
        if (nextDownload_ && !IsDownloading()) {
            Download next = std::move(*nextDownload_);
            nextDownload_.reset();
            // Goes through the checks again, so a waiting ghost that has been loaded in the
            // meantime is dropped.
            DownloadGhostReplay(std::move(next.info), next.filePath);
        }
    }
}

}  // namespace velo
