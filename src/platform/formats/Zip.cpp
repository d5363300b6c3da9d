/*
 * Packs entries into a zip archive in memory and unpacks them again, through libzip. Sources and
 * archives are held by owning pointers that clean up when a check throws, and ownership is
 * released by hand where the library has taken it over.
 */
#include "platform/formats/Zip.h"

#include <array>
#include <memory>

#include <zip.h>

#include "platform/formats/FormatError.h"

namespace velo::Zip {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

constexpr zip_int64_t kMaxEntries = 256;
/// The end record alone. The library writes nothing at all for an archive without entries.
constexpr std::array<char, 22> kEmptyArchive = {'P', 'K', 5, 6};

void Require(bool holds, const char* complaint = "the archive is damaged") {
    if (!holds) throw FormatError(complaint);
}

Source SourceOf(std::string_view bytes) {
    // The 0 keeps the library from freeing the buffer. It is not copied either, so the bytes must
    // outlive the source.
    return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

/// The archive shares the source with the caller.
Archive Open(const Source& source, int flags) {
    Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
    Require(archive != nullptr);
    // A successful open takes over the caller's hold on the source. This adds a second one, so
    // that archive and caller can each drop theirs; after a failed open there is nothing to add.
    zip_source_keep(source.get());
    return archive;
}

/// Goes by the bytes that come, not by the size that is claimed.
std::string ReadAll(auto read, auto* from, size_t maxBytes) {
    std::string bytes;
    std::array<char, 16384> block;
    // Zero ends the loop. An error is negative and so enters it, where the first check throws.
    while (const zip_int64_t count = read(from, block.data(), block.size())) {
        Require(count > 0);
        Require(bytes.size() + count <= maxBytes, "the archive holds too much");
        bytes.append(block.data(), count);
    }
    return bytes;
}

}  // namespace

std::string Pack(const std::vector<Entry>& entries) {
    constexpr const char* kFailure = "the archive could not be made";
    if (entries.empty()) return {kEmptyArchive.begin(), kEmptyArchive.end()};

    const Source packed = SourceOf({});
    Archive archive = Open(packed, ZIP_TRUNCATE);
    for (const Entry& entry : entries) {
        // The entry's bytes are read only when the archive is closed, so `entries` must stay
        // unchanged until then.
        Source bytes = SourceOf(entry.bytes);
        Require(zip_file_add(archive.get(), entry.name.c_str(), bytes.get(), ZIP_FL_ENC_UTF_8) >= 0, kFailure);
        static_cast<void>(bytes.release());  // The archive owns it now.
    }
    Require(zip_close(archive.get()) == 0, kFailure);
    // Released only after success: a failed close leaves the archive to be discarded by its
    // pointer.
    static_cast<void>(archive.release());  // Closing freed it.

    // The finished archive now lies in the source, which outlived the close through the hold that
    // `Open` added.
    Require(zip_source_open(packed.get()) == 0, kFailure);
    return ReadAll(zip_source_read, packed.get(), SIZE_MAX);
}

std::vector<Entry> Unpack(std::string_view bytes, size_t maxBytes) {
    Require(!bytes.empty());
    const Source source = SourceOf(bytes);
    const Archive archive = Open(source, ZIP_RDONLY);
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    Require(count <= kMaxEntries, "the archive has too many entries");

    std::vector<Entry> entries;
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(archive.get(), index, 0);
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive.get(), index, 0),
                                                                      zip_fclose);
        Require(name && file);
        entries.push_back({name, ReadAll(zip_fread, file.get(), maxBytes)});
        // The limit is for all entries together: of 100 bytes, a first entry of 60 leaves 40. It
        // cannot wrap, as `ReadAll` never returns more than it was allowed.
        maxBytes -= entries.back().bytes.size();
    }
    return entries;
}

}  // namespace velo::Zip
