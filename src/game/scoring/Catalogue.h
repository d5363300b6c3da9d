#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/scoring/SkyloomSettings.h"
#include "platform/formats/Json.h"
#include "platform/net/HttpCall.h"
#include "platform/system/Files.h"

namespace velo {

enum class VersionStatus;

/// How the four catalogue managers load. A catalogue is one JSON object of a version and records by key. It ships with
/// the game, and the backend may replace it with a newer copy, which is kept in the data folder.
///
/// Records are shared and compared by identity. An accepted text replaces them all, so keep keys rather than lists.
class Catalogue {
public:
    bool LoadedLocal() const { return loadedLocal_; }
    /// The backend has been asked for a newer copy, and has answered or failed to.
    bool CheckedForUpdates() const { return checkedForUpdates_; }

    /// Reads the downloaded copy or, if that is of no use, the shipped file.
    void LoadFromFile();
    /// False, with the records unchanged, unless the text is of this build's version and holds at least one record.
    bool LoadFromJson(std::string_view json);
    /// Writes the downloaded copy.
    bool SaveJson(std::string_view json) const;
    /// Asks the backend for a copy other than the one with this checksum.
    void GetJsonFromServer(const std::string& checksum);

protected:
    struct Source {
        std::string fileName;  ///< Less ".json" for the shipped file, and ".bsf" for the downloaded copy.
        std::string query;     ///< Of the update request, up to the checksum.
        int SkyloomSettings::*version;
        bool differsByEdition = true;
    };

    struct Entry {
        const std::string& key;
        const Json& values;
    };

    explicit Catalogue(Source source) : source_(std::move(source)) {}
    ~Catalogue() = default;

    /// False, with the old records kept, when the entries make none.
    virtual bool ReplaceRecords(const std::vector<Entry>& entries) = 0;
    virtual void RaiseLoaded() {}
    virtual bool IgnoresDownloadedCopy() const { return false; }

    /// Only the latest build asks for updates.
    void OnVersionChecked(VersionStatus status);

    /// Makes a record of each entry, and keeps the valid ones.
    template <class Record>
    static bool Replace(std::vector<std::shared_ptr<Record>>& records, const std::vector<Entry>& entries,
                        std::string Record::*name) {
        std::vector<std::shared_ptr<Record>> read;
        for (const Entry& entry : entries) {
            auto record = std::make_shared<Record>();
            (*record).*name = entry.key;
            record->SetFromDictionary(entry.values);
            if (record->IsValid()) read.push_back(std::move(record));
        }
        if (read.empty()) return false;
        records = std::move(read);
        return true;
    }
    static std::vector<Entry> WithFields(const std::vector<Entry>& entries);

    bool checkedForUpdates_ = false;

private:
    Path DownloadedCopy() const;
    /// Also notes the text's checksum.
    bool Accept(const std::string& text);
    void OnReply(const HttpReply& reply);

    Source source_;
    bool loadedLocal_ = false;
    bool updated_ = false;  ///< A download was accepted, which no local file may replace.
    std::string currentFileMD5_ = "none";
    std::optional<HttpCall> update_;
};

}  // namespace velo
