/*
 * Locates the program, its assets and the player's files. The data folder is process-wide state:
 * constructing a `DataFolder` locks the folder and publishes its path, and destroying it takes
 * both back. `Folders::Data` therefore throws outside that lifetime.
 */
#include "platform/system/Folders.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace velo {
namespace {

Path dataFolder;

Path FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

const Path& Folders::Program() {
    // On Linux this link names the running executable, so the result does not depend on the
    // working directory.
    static const Path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

const Path& Folders::Assets() {
    static const Path folder = Program() / "assets";
    return folder;
}

const Path& Folders::Data() {
    if (dataFolder.empty()) throw std::logic_error("no data folder is open");
    return dataFolder;
}

Path Folders::DefaultData() {
    const Path dataHome = FromEnvironment("XDG_DATA_HOME");
    // An unset or relative XDG_DATA_HOME is passed over: with HOME as "/home/rider" the result is
    // "/home/rider/.local/share/velostrand".
    return (dataHome.is_absolute() ? dataHome : FromEnvironment("HOME") / ".local/share") / "velostrand";
}

DataFolder::DataFolder(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const bool writable = !error && access(folder.c_str(), W_OK) == 0;
    // Closed on exec, because a program started from here would otherwise inherit the handle and
    // keep the lock after the game ends.
    lock_ = writable ? open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600) : -1;
    if (lock_ < 0) {
        throw std::runtime_error(fmt::format("cannot write to the data folder {}: {}", folder.string(),
                                             error ? error.message() : std::generic_category().message(errno)));
    }
    // The kernel releases this however the process ends, so a crash leaves nothing to clean up.
    if (flock(lock_, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run when the constructor throws, so the handle must be closed
        // here.
        close(lock_);
        throw std::runtime_error(fmt::format("the data folder {} is in use by another running game", folder.string()));
    }
    // Made absolute so that a later change of the working directory does not move it.
    dataFolder = std::filesystem::absolute(folder);
}

DataFolder::~DataFolder() {
    close(lock_);
    dataFolder.clear();
}

TemporaryFolder::TemporaryFolder() {
    // `mkdtemp` writes the chosen name over the X's, which is why the pattern is a string that can
    // be changed.
    std::string pattern = std::filesystem::temp_directory_path() / "velostrand-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
    location_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(location_, ignored);
}

}  // namespace velo
