/*
 * Hands an address to the desktop's opener in a process of its own. Open checks the address first,
 * then prefers a replacement if one is set, and otherwise launches the program without waiting for
 * it.
 */
#include "platform/window/Opener.h"

#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/system/Log.h"

namespace velo::Opener {
namespace {

Replacement::Callback replacement;

bool IsKnown(const std::string& address) {
    // Unsigned, because the bytes of UTF-8 letters would be negative in a signed char and pass for
    // control characters.
    const auto isControl = [](unsigned char character) { return character < ' '; };
    const auto begins = [&address](const char* scheme) { return address.starts_with(scheme); };
    return std::ranges::none_of(address, isControl) &&
           std::ranges::any_of(std::array{"http://", "https://", "mailto:", "file:///"}, begins);
}

bool Launch(std::string address) {
    // The call takes its arguments as writable characters, hence a string here and the address by
    // value.
    std::string program = "xdg-open";
    char* arguments[] = {program.data(), address.data(), nullptr};
    // The browser may outlive the game, and must not keep its sockets or the data folder's lock.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const bool started = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // Somebody has to collect the child's exit status, or it would stay behind as a zombie until
    // the game ends.
    if (started) std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return started;
}

}  // namespace

bool Open(const std::string& address) {
    if (!IsKnown(address)) {
        Log::Warning("Refused to open \"{}\"", address);
        return false;
    }
    if (replacement) {
        replacement(address);
        return true;
    }
    const bool started = Launch(address);
    if (!started) Log::Warning("This desktop has no xdg-open to open \"{}\" with", address);
    return started;
}

// Keeping the previous callback lets replacements nest, as long as they end in reverse order.
Replacement::Replacement(Callback callback) : previous_(std::exchange(replacement, std::move(callback))) {}
Replacement::~Replacement() { replacement = std::move(previous_); }

}  // namespace velo::Opener
