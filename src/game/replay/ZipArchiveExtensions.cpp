/*
 * Packs one file into a zip archive, or unpacks an archive to disk. The public functions run their
 * work inside Attempt, so the helpers report trouble by throwing and the caller sees only false.
 * Both ways of unpacking hold the whole archive in memory and test its entries before the first
 * write.
 */
#include "game/replay/ZipArchiveExtensions.h"

#include "engine/core/Strings.h"
#include "game/replay/SavedLevel.h"
#include "platform/formats/FormatError.h"
#include "platform/formats/Zip.h"
#include "platform/system/Log.h"

namespace velo::ZipArchiveExtensions {
namespace {

std::string Read(const Path& file) {
    std::optional<std::string> bytes = ReadFile(file, SavedLevel::kMaxFileBytes);
    if (!bytes) throw FormatError(file.filename().string() + " cannot be read");
    return std::move(*bytes);
}

// The limit is passed on to the unpacker as well, since a small archive can expand to far more
// than its own size.
std::vector<Zip::Entry> Unpack(const Path& archive) { return Zip::Unpack(Read(archive), SavedLevel::kMaxFileBytes); }

// Tests each part between slashes by itself: `a/b.zkr` as `a` and `b.zkr`. One trailing slash, the
// mark of a folder entry, is dropped first so that it adds no empty part.
bool StaysInside(std::string_view name) {
    if (name.ends_with('/')) name.remove_suffix(1);
    return std::ranges::all_of(Split(name, '/'), IsPlainFileName);
}

// Filesystem errors derive from std::runtime_error too, so a folder that cannot be made also ends
// here.
bool Attempt(const Path& archive, const std::function<bool()>& work) {
    try {
        return work();
    } catch (const std::runtime_error& failure) {
        Log::Warning("{}: {}", archive.string(), failure.what());
        return false;
    }
}

}  // namespace

bool CreateFromFile(const Path& archive, const Path& file) {
    return Attempt(archive, [&] {
        return WriteFileAtomically(archive, Zip::Pack({{file.filename().string(), Read(file)}}));
    });
}

bool ExtractToDirectory(const Path& archive, const Path& folder, bool overwrite) {
    return Attempt(archive, [&] {
        const std::vector<Zip::Entry> entries = Unpack(archive);
        // This loop is apart from the writing one so that a bad last entry leaves the folder
        // untouched.
        for (const Zip::Entry& entry : entries) {
            if (!StaysInside(entry.name)) throw FormatError("an entry lies outside the folder");
            if (!overwrite && is_regular_file(folder / entry.name)) throw FormatError("an entry's file exists already");
        }
        return std::ranges::all_of(entries, [&folder](const Zip::Entry& entry) {
            const Path target = folder / entry.name;
            create_directories(target.parent_path());
            // For the entry `a/b/` the parent path is `a/b`, which now exists, and with no file
            // name there is nothing left to write.
            return !target.has_filename() || WriteFileAtomically(target, entry.bytes);
        });
    });
}

bool ExtractOnly(const Path& archive, const Path& file) {
    return Attempt(archive, [&] {
        const std::vector<Zip::Entry> entries = Unpack(archive);
        const std::string name = file.filename().string();
        // The target path comes from the caller; the archive's own name is only compared with it.
        if (entries.size() != 1 || entries[0].name != name) throw FormatError("it does not hold just " + name);
        return WriteFileAtomically(file, entries[0].bytes);
    });
}

}  // namespace velo::ZipArchiveExtensions
