#pragma once

#include <string>
#include <vector>

#include "game/frame/SingletonScript.h"

namespace velo {

/// Tuning values kept in "RemoteDebugSettings.json" in the backend's storage, for a developer to try a change without
/// a new build. It stays dormant: nothing fetches the file or asks for a value in a build that is shipped.
class RemoteDebugSettingsManager : public SingletonScript<RemoteDebugSettingsManager> {
public:
    struct Setting {
        std::string key, sValue;
        int iValue = 0;
        float fValue = 0;
    };

    std::string jsonURL;  ///< The file's download address, with its token.
    float updateFrequencySeconds = 60;

    /// Fetches the file and loads it.
    Routine GetJsonFromServer();
    /// One JSON object of settings by name. False, with the settings kept, for anything else or an empty object.
    bool LoadFromJson(std::string_view json);

    // By key in any letter case; "", 0 or 0 when there is none.
    std::string GetSetting(std::string_view key);
    int GetSettingI(std::string_view key);
    float GetSettingF(std::string_view key);

    const std::vector<Setting>& Settings() const { return settingsList_; }
    /// Something has asked for a value.
    bool Enabled() const { return enabled_; }

private:
    void OnCreate() override;
    const Setting* Find(std::string_view key);

    bool enabled_ = false;
    float timePassed_ = 0;  ///< Towards the next fetch, which nothing makes yet.
    std::vector<Setting> settingsList_;
};

}  // namespace velo
