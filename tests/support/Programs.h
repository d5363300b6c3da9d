#pragma once

#include <cstdlib>
#include <string>

#include <fmt/format.h>
#include <sys/wait.h>

#include "platform/system/Folders.h"

namespace velo {

struct ProgramResult {
    int status;  ///< -1 when a signal ended it.
    std::string out, err;
};

/// Runs a shell command in a temporary folder, with the built programs on its path and no display.
inline ProgramResult RunProgram(const std::string& command, std::string_view input = {}) {
    const TemporaryFolder folder;
    const Path& here = folder.Location();
    WriteFileAtomically(here / "in", input);
    const int status = std::system(
        fmt::format("cd '{}' && unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER && export XDG_DATA_HOME=\"$PWD\" "
                    "PATH='{}':\"$PATH\" && ({}) <in >out 2>err",
                    here.string(), Folders::Program().string(), command)
            .c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(here / "out").value(),
            ReadFile(here / "err").value()};
}

}  // namespace velo
