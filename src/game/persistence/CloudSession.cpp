#include <nlohmann/json.hpp>

#include "game/persistence/AuthManager.h"
#include "game/persistence/Cloud.h"
#include "game/scoring/ChallengeInfoManager.h"
#include "game/scoring/RewardInfoManager.h"
#include "game/scoring/StoreInfoManager.h"
#include "game/services/CVNAnalytics.h"
#include "platform/net/Backend.h"
#include "platform/net/HttpDatabase.h"
#include "platform/system/Log.h"

namespace velo::CVN {
namespace {

constexpr float kTokenCheckSeconds = 30, kLoginTimeoutSeconds = 15;
/// The catalogues' update check is given this long, counted in polls of `kCataloguePoll` seconds, before the save side
/// is told to go on without it.
constexpr float kCatalogueTimeout = 10, kCataloguePoll = 0.2f;

/// A key names the player's record, so it is one plain step of a path.
bool UsableKey(const std::string& key) {
    return !key.empty() && key.size() <= 128 && key != "." && key != ".." && std::ranges::all_of(key, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
}

HttpRequest JsonPost(std::string url, std::string body) {
    return {.url = std::move(url),
            .method = "POST",
            .headers = {"Content-Type: application/json"},
            .body = std::move(body),
            .timeout = std::chrono::seconds(static_cast<int>(kLoginTimeoutSeconds))};
}

/// The reply, if it is a JSON object with at least one key.
std::optional<Json> ReplyObject(const HttpReply& reply) {
    if (!reply.Succeeded() || reply.body.empty()) return std::nullopt;
    Json json = ParseJson(reply.body);
    if (!json.is_object() || json.empty()) return std::nullopt;
    return json;
}

}  // namespace

void Cloud::OnStart() {
    // Without a backend there is nothing to connect to, yet the save still waits for the catalogues, which then never
    // check for updates: the time-out tells it to go on with the shipped ones.
    if (!databaseSettings.mainServerURL.empty()) FetchRemoteConfig();
    StartRoutine("UpdateAllHelper", UpdateAllHelper());
}

void Cloud::FetchRemoteConfig() {
    remoteConfigCall_ = std::make_unique<HttpCall>(
        HttpRequest{.url = databaseSettings.remoteConfigURL, .timeout = std::chrono::seconds(15)},
        [this](const HttpReply& reply) {
            const Json values = reply.Succeeded() ? ParseJson(reply.body) : Json();
            if (!values.is_object()) {
                Log::Info("The remote configuration could not be fetched: {}",
                          reply.Succeeded() ? "not an object" : reply.error);
                return;
            }
            ActivateRemoteConfig(values);
        });
}

void Cloud::ActivateRemoteConfig(const Json& values) {
    remoteConfig.clear();
    for (const auto& [key, value] : values.items()) {
        remoteConfig[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    CVNAnalytics::TrackEvent("Bucket", {{"Bucket", Bucket()}});
    // Through the rule with parameters, none of them, so that the group arrives in lower case like the first event's.
    CVNAnalytics::TrackEvent("Bucket " + Bucket(), {});
    status_ = CloudStatus::ConnectedToServer;
    connectedToServerEvent.Raise();
}

Routine Cloud::UpdateAllHelper() {
    bool timeoutFired = false;
    float timeoutTimer = 0;
    for (;;) {
        if (ChallengeInfoManager::i()->CheckedForUpdates() && RewardInfoManager::i()->CheckedForUpdates() &&
            StoreInfoManager::i()->CheckedForUpdates()) {
            updatedCoreFilesEvent.Raise(true);
            co_return;
        }
        if (!timeoutFired) {
            if (timeoutTimer > kCatalogueTimeout) {
                updatedCoreFilesEvent.Raise(false);
                timeoutFired = true;
            }
            timeoutTimer += kCataloguePoll;
        }
        co_await Seconds(kCataloguePoll);
    }
}

void Cloud::OnStep() {
    if (!loggedIn_ || loggingIn_) return;
    if (IsTokenOld() && timeSinceTokenLastCheck_ > kTokenCheckSeconds) {
        LoginWithGameServicePlayer();
        timeSinceTokenLastCheck_ = 0;
    }
    timeSinceTokenLastCheck_ += Time::Delta();
}

void Cloud::LoginWithGooglePlay(const std::string& playerId, const std::string& name, const std::string& authCode) {
    // Every character outside printable ASCII travels as a backslash-u escape.
    const Json body = {{"AuthCode", authCode}, {"PlayerId", playerId}, {"Name", name}};
    StartRoutine("LoginPlayerHelper", LoginPlayerHelper(body.dump(-1, ' ', true), playerId));
}

void Cloud::LoginWithGameServicePlayer() {
    const AuthManager& auth = *AuthManager::i();
    if (auth.LoggedIn() && auth.AndroidAuthCode() && !auth.AndroidAuthCode()->empty())
        LoginWithGooglePlay(auth.UserId(), auth.Alias(), *auth.AndroidAuthCode());
}

Routine Cloud::LoginPlayerHelper(std::string authJson, std::string googlePlayId) {
    const std::string startSignature = playerSignature_;
    if (loggingIn_ || (loggedIn_ && !IsTokenOld())) co_return;
    loggingIn_ = true;
    const std::string& url =
        googlePlayId.empty() ? databaseSettings.GetPlayerAuthURL() : databaseSettings.GetPlayerAndroidAuthURL();
    // A code is a password: it goes over plain HTTP to this machine only.
    if (url.empty() || !Backend::MaySendSecrets(url)) {
        loggingIn_ = false;
        loginFailedEvent.Raise();
        co_return;
    }
    const HttpCall call(JsonPost(url, std::move(authJson)));
    for (float waited = 0; !call.Done(); waited += Time::Delta()) {
        if (waited > kLoginTimeoutSeconds) break;
        co_await NextFrame();
    }
    const std::optional<Json> reply = call.Done() ? ReplyObject(call.Reply()) : std::nullopt;
    const std::string token = reply ? ParseString(reply->value("Token", Json())) : "";
    const std::string key = reply ? ParseString(reply->value("Key", Json())) : "";
    // Without both, the player's record would be the root of every record.
    if (token.empty() || !UsableKey(key)) {
        loggingIn_ = false;
        loginFailedEvent.Raise();
        co_return;
    }
    playerSignature_ = key;
    tokenTime_ = Time::Real();
    StartRoutine("SignInWithToken", SignInWithToken(token, key, startSignature, googlePlayId));
}

Routine Cloud::SignInWithToken(std::string token, std::string key, std::string startSignature,
                               std::string googlePlayId) {
    const HttpCall call(JsonPost(databaseSettings.customTokenURL, Json{{"token", token}}.dump()));
    while (!call.Done()) co_await NextFrame();
    loggingIn_ = false;
    const std::optional<Json> reply = ReplyObject(call.Reply());
    if (!reply || ParseString(reply->value("Key", Json())) != key) {
        Log::Info("The backend did not take the sign-in token");
        co_return;
    }
    token_ = token;
    if (httpDatabase_) {
        httpDatabase_->SetToken(token);
    } else {
        httpDatabase_ = std::make_shared<HttpDatabase>(databaseSettings.GetEditorDatabaseURL(), token);
        database = httpDatabase_;
    }
    FinishLogin(key, startSignature, googlePlayId);
}

}  // namespace velo::CVN
