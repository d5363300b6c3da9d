/*
 * Wraps the file system so that failures come back as results and not as exceptions. The central
 * path is the atomic write: the bytes go to a temporary file, are synced to the disk, and only
 * then take the place of the target by a rename. That order is what keeps a half-written file from
 * ever standing under the real name.
 */
#include "platform/system/Files.h"

#include <algorithm>
#include <cerrno>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

#include "platform/system/Log.h"

namespace velo {
namespace {

// A single `write` may take only part of the bytes or be interrupted by a signal, so this goes on
// until none are left.
bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

bool WriteAndSync(const Path& path, std::string_view bytes) {
    // A file created here can be read and written by its owner alone.
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) return false;
    const bool written = WriteAll(file, bytes) && fsync(file) == 0;
    // Closes the file even after a failed write, and counts an error from closing as a failure
    // too.
    return close(file) == 0 && written;
}

/// Makes a rename outlast a power cut.
void SyncFolder(const Path& folder) {
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    fsync(handle);
    close(handle);
}

}  // namespace

bool IsPlainFileName(std::string_view name) {
    // Compared as unsigned, so that the bytes of non-ASCII letters do not pass for control
    // characters.
    const auto isSpecial = [](unsigned char byte) { return byte < ' ' || byte == '/' || byte == '\\' || byte == ':'; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isSpecial);
}

bool FileExists(const Path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

bool CanWriteIn(const Path& folder) {
    std::error_code error;
    // Making a file needs the right to search the folder as well as the right to write in it.
    return std::filesystem::is_directory(folder, error) && access(folder.c_str(), W_OK | X_OK) == 0;
}

std::optional<std::string> ReadFile(const Path& path, size_t maxBytes) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > maxBytes) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // Fails if the file has become shorter since its size was taken.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool WriteFileAtomically(const Path& path, std::string_view bytes) {
    // Beside the target, since a rename cannot cross file systems.
    const Path temporary = Path(path) += ".tmp";
    if (!WriteAndSync(temporary, bytes) || rename(temporary.c_str(), path.c_str()) != 0) {
        Log::Warning("Could not write {}: {}", path.string(), std::generic_category().message(errno));
        unlink(temporary.c_str());
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

bool KeepAside(const Path& path) {
    Path aside = Path(path) += ".damaged";
    // The first copy has no number, the next ones get ".damaged2", ".damaged3" and so on, so an
    // earlier copy is not overwritten.
    for (int number = 2; FileExists(aside); ++number) aside = Path(path) += fmt::format(".damaged{}", number);
    if (rename(path.c_str(), aside.c_str()) != 0) return false;
    Log::Warning("{} could not be read, and was kept as {}", path.string(), aside.filename().string());
    return true;
}

bool RemoveFile(const Path& path) { return unlink(path.c_str()) == 0 || errno == ENOENT; }

}  // namespace velo
