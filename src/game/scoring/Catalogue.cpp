/*
 * Fills a catalogue from a local file, then replaces its contents when the backend sends an
 * acceptable text. Files and replies both pass through Accept, which parses them, checks the
 * version and notes the checksum. LoadFromFile should come before OnVersionChecked, so that the
 * request carries the checksum of the text in use. A refused text leaves records and checksum as
 * they were.
 */
#include "game/scoring/Catalogue.h"

#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "game/frame/Stringx.h"
#include "game/persistence/Cloud.h"
#include "game/persistence/JsonFields.h"
#include "game/persistence/UpdateManager.h"
#include "platform/system/Folders.h"
#include "platform/system/Log.h"

namespace velo {

using CVN::Cloud;

Path Catalogue::DownloadedCopy() const { return Folders::Data() / (source_.fileName + ".bsf"); }

void Catalogue::LoadFromFile() {
    const auto read = [](const Path& file) { return ReadFile(file, kMaxJsonBytes).value_or(""); };
    // Once a download has been accepted, no file is read, though RaiseLoaded still runs.
    const bool haveNewer = updated_ || (!IgnoresDownloadedCopy() && Accept(read(DownloadedCopy())));
    if (!haveNewer) {
        const Path shipped = Folders::Assets() / (source_.fileName + ".json");
        const std::string text = read(shipped);
        if (!Accept(text)) Log::Warning("{} is missing or damaged", shipped.string());
        if (text.empty()) return;
    }
    loadedLocal_ = true;
    RaiseLoaded();
}

bool Catalogue::Accept(const std::string& text) {
    if (!LoadFromJson(text)) return false;
    currentFileMD5_ = Stringx::CheckMD5(text);
    return true;
}

bool Catalogue::LoadFromJson(std::string_view json) {
    const Json file = ParseJson(json);
    if (!file.is_object()) return false;

    bool hasVersion = false;
    std::vector<Entry> entries;
    // An Entry holds references, so the loop walks the object inside `file` itself, and no entry
    // may be kept after this method returns.
    for (const auto& [key, values] : file.get_ref<const Json::object_t&>()) {
        if (EqualsIgnoreCase(key, "version") || EqualsIgnoreCase(key, "formatversion")) {
            if (Cloud::ParseInt(values) != Cloud::i()->skyloomSettings.*source_.version) return false;
            hasVersion = true;
        } else {
            entries.push_back({key, values});
        }
    }
    // Without a version key ReplaceRecords is not even called, so the old records survive.
    return hasVersion && ReplaceRecords(entries);
}

std::vector<Catalogue::Entry> Catalogue::WithFields(const std::vector<Entry>& entries) {
    std::vector<Entry> kept;
    for (const Entry& entry : entries) {
        if (HasKeys(entry.values)) kept.push_back(entry);
    }
    return kept;
}

bool Catalogue::SaveJson(std::string_view json) const { return WriteFileAtomically(DownloadedCopy(), json); }

void Catalogue::OnVersionChecked(VersionStatus status) {
    if (status == VersionStatus::Latest) GetJsonFromServer(currentFileMD5_);
}

void Catalogue::GetJsonFromServer(const std::string& checksum) {
    std::string url = Cloud::i()->databaseSettings.GetUpdateFileURL() + source_.query + EscapeForUrl(checksum);
    if (source_.differsByEdition) url += "&os=" + DatabaseSettings::GetOS();
    // The callback captures `this`, so the catalogue must stay at its address while a request is
    // pending.
    update_.emplace(HttpRequest{.url = url, .maxReplyBytes = kMaxJsonBytes},
                    [this](const HttpReply& reply) { OnReply(reply); });
}

void Catalogue::OnReply(const HttpReply& reply) {
    checkedForUpdates_ = true;
    if (!reply.Succeeded() || !Accept(reply.body)) return;
    updated_ = true;
    // Saving only after acceptance keeps a refused reply from overwriting a good downloaded copy.
    SaveJson(reply.body);
    RaiseLoaded();
}

}  // namespace velo
