#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/frame/SingletonScript.h"
#include "game/persistence/DatabaseSettings.h"
#include "game/scoring/SkyloomSettings.h"
#include "game/tools/DebugSettings.h"
#include "platform/formats/Json.h"
#include "platform/net/HttpCall.h"
#include "platform/system/Clock.h"

namespace velo {
class Database;
class HttpDatabase;
}  // namespace velo

namespace velo::CVN {

enum class CloudStatus { Offline = 0, ConnectedToServer = 1 };

/// The session with the backend: its remote configuration, the sign-in with a token, and the database that the token
/// opens. Its static members are the clocks of every timer and expiry, and the tolerant readers of loose data, none of
/// which throws: what is null or malformed reads as "", 0 or false.
class Cloud : public SingletonScript<Cloud> {
public:
    /// Once, when the remote configuration has arrived.
    static inline Event<> connectedToServerEvent;
    static inline Event<> loginFailedEvent;
    /// Whether the user changed, the player key, and the ids: Game Center, its team, Google Play.
    static inline Event<bool, const std::string&, const std::string&, const std::string&, const std::string&>
        loggedInEvent;
    /// False when the catalogues are slow to check for updates, and true once they have.
    static inline Event<bool> updatedCoreFilesEvent;

    SkyloomSettings skyloomSettings;
    DebugSettings debugSettings;
    DatabaseSettings databaseSettings;
    std::shared_ptr<Database> database;  ///< Empty without a backend.

    /// The values that the backend has activated, by key.
    std::map<std::string, std::string> remoteConfig;

    // These give the default for a key that was not fetched, or whose value is malformed.
    std::string GetRemoteConfigString(const std::string& n, std::string defaultStr) const;
    int64_t GetRemoteConfigLong(const std::string& n, int64_t defaultLong) const;
    /// The player's test group.
    std::string Bucket() const { return GetRemoteConfigString("Bucket", "A"); }

    CloudStatus ConnectionStatus() const { return status_; }
    bool LoggedIn() const { return loggedIn_; }
    bool LoggingIn() const { return loggingIn_; }
    /// The token that the backend takes for this player; empty until signed in. It is never logged.
    const std::string& Token() const { return token_; }
    const std::string& PlayerSignature() const { return playerSignature_; }
    bool IsTokenOld() const;
    /// Signs in to the backend with the game service's player and code.
    void LoginWithGooglePlay(const std::string& playerId, const std::string& name, const std::string& authCode);
    /// The same with the game service's player, when that service has signed them in and given a code.
    void LoginWithGameServicePlayer();
    /// The last step of a sign-in, once the backend has accepted the token.
    void CompleteLogin(const std::string& playerKey, const std::string& googlePlayId);

    static DateTime GetCurrentTime() { return Clock::LocalNow(); }
    static DateTime GetCurrentUniversalTime() { return Clock::UtcNow(); }

    static std::string ParseString(const Json& value);
    static int ParseInt(const Json& value);
    static int ParseInt(const std::string& text);
    static int64_t ParseInt64(const Json& value);
    /// Takes thousands separators. What is not finite reads as 0.
    static float ParseFloat(const Json& value);
    /// True only for the word "true", in any letter case.
    static bool ParseBool(const Json& value);
    /// The text, if it is a date.
    static std::string ParseDateString(const Json& value);
    static bool ValidDateString(std::string_view text) { return DateTime::Parse(text).has_value(); }
    /// The parts between commas, empty ones too; none for the empty text.
    static std::vector<std::string> StringToArray(std::string_view text);

    /// The values of an object or the items of a list, in their order.
    static std::vector<std::string> DictToArray(const Json& map);
    static std::vector<int> DictToIntArray(const Json& map);
    static std::vector<std::string> ListToArray(const Json& list) { return DictToArray(list); }
    /// The same for a node of the database, which leaves a null where a child is missing. Those are skipped.
    static std::vector<std::string> GetArray(const Json& snapshot);
    static std::vector<int> GetIntArray(const Json& snapshot);

    /// The form in which the database holds a list: {"0": first, "1": second}.
    static Json StringListToIndexMap(const std::vector<std::string>& list);
    static Json StringListToIndexMap(const std::vector<int>& list);
    static Json StringListToArray(const std::vector<std::string>& list);

private:
    void OnStart() override;
    void OnStep() override;

    void FinishLogin(const std::string& playerKey, const std::string& startSignature, const std::string& googlePlayId);
    void FetchRemoteConfig();
    void ActivateRemoteConfig(const Json& values);
    Routine UpdateAllHelper();
    Routine LoginPlayerHelper(std::string authJson, std::string googlePlayId);
    Routine SignInWithToken(std::string token, std::string key, std::string startSignature, std::string googlePlayId);

    CloudStatus status_ = CloudStatus::Offline;
    bool loggedIn_ = false, loggingIn_ = false;
    std::string playerSignature_, token_;
    float tokenTime_ = -1;  ///< Real seconds since the start.
    float timeSinceTokenLastCheck_ = 0;
    std::unique_ptr<HttpCall> remoteConfigCall_;
    std::shared_ptr<HttpDatabase> httpDatabase_;
};

}  // namespace velo::CVN
