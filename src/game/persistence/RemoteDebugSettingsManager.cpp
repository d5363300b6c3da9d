/*
 * Downloads a JSON object of named values from the backend's storage and keeps each one as text,
 * as a whole number and as a fraction, so that a lookup may ask for whichever form it needs. The
 * address is put together once, on creation. A fetch that succeeds hands its body to the loader,
 * which replaces the whole list, and the three getters share one search over that list.
 */
#include "game/persistence/RemoteDebugSettingsManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "game/persistence/Cloud.h"
#include "platform/formats/Json.h"
#include "platform/net/HttpCall.h"
#include "platform/system/Config.h"

namespace velo {

void RemoteDebugSettingsManager::OnCreate() {
    const std::string storage = CVN::Cloud::Exists() ? CVN::Cloud::i()->databaseSettings.GetStorageURL() : "";
    jsonURL = storage + "/RemoteDebugSettings.json?alt=media&token=" +
              EscapeForUrl(Config::Text("backend.remoteDebugSettingsToken"));
}

Routine RemoteDebugSettingsManager::GetJsonFromServer() {
    const HttpCall call({.url = jsonURL});
    while (!call.Done()) co_await NextFrame();
    // A failed request leaves the settings from the last load in place.
    if (call.Reply().Succeeded()) LoadFromJson(call.Reply().body);
}

bool RemoteDebugSettingsManager::LoadFromJson(std::string_view json) {
    if (json.empty()) return false;
    const Json settings = ParseJson(json);
    // These checks come before the clear, so a refused body costs nothing that was already loaded.
    if (!settings.is_object() || settings.empty()) return false;
    settingsList_.clear();
    for (const auto& [key, value] : settings.items()) {
        settingsList_.push_back({.key = key,
                                 .sValue = CVN::Cloud::ParseString(value),
                                 .iValue = CVN::Cloud::ParseInt(value),
                                 .fValue = CVN::Cloud::ParseFloat(value)});
    }
    return true;
}

const RemoteDebugSettingsManager::Setting* RemoteDebugSettingsManager::Find(std::string_view key) {
    // The exchange returns the old flag, so just the first lookup sets the timer to a full
    // interval.
    if (!std::exchange(enabled_, true)) timePassed_ = updateFrequencySeconds;
    // Both sides are lowered, so "Speed" finds "speed". Of keys that differ only in case, the
    // first in the list wins.
    const auto found = std::ranges::find_if(
        settingsList_, [key](const Setting& setting) { return ToLower(setting.key) == ToLower(std::string(key)); });
    // Points into the list, so it must not be kept across a load.
    return found != settingsList_.end() ? &*found : nullptr;
}

std::string RemoteDebugSettingsManager::GetSetting(std::string_view key) {
    const Setting* setting = Find(key);
    return setting ? setting->sValue : "";
}

int RemoteDebugSettingsManager::GetSettingI(std::string_view key) {
    const Setting* setting = Find(key);
    return setting ? setting->iValue : 0;
}

float RemoteDebugSettingsManager::GetSettingF(std::string_view key) {
    const Setting* setting = Find(key);
    return setting ? setting->fValue : 0;
}

}  // namespace velo
