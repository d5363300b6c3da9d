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
#include "platform/system/Clock.h"

namespace velo {
class Database;
}

namespace velo::CVN {

/// The session with the backend. Its static members are the clocks of every timer and expiry, and the tolerant readers
/// of loose data, none of which throws: what is null or malformed reads as "", 0 or false.
// TODO(#8): the start sequence, fetching `remoteConfig`, sign-in attempts and `UpdateAllHelper`.
class Cloud : public SingletonScript<Cloud> {
public:
    static inline Event<> connectedToServerEvent;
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

    bool LoggedIn() const { return loggedIn_; }
    const std::string& PlayerSignature() const { return playerSignature_; }
    bool IsTokenOld() const;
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
    bool loggedIn_ = false;
    std::string playerSignature_;
    float tokenTime_ = -1;  ///< Real seconds since the start.
};

}  // namespace velo::CVN
