#pragma once

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "content/Content.h"
#include "content/frame/PersistentRoots.h"
#include "engine/core/Resources.h"
#include "engine/scene/World.h"
#include "platform/system/Folders.h"
#include "platform/system/Log.h"
#include "platform/system/Preferences.h"

namespace velo::fuzz {

/// Whether an error line stops the run. Setting up may log some, since this build bakes no sounds or pictures.
inline bool& Armed() {
    static bool armed = true;
    return armed;
}

/// Readers warn about every damaged input, which would bury the sanitizers' reports and slow the run. Those reports go
/// to the descriptor, not through this stream. An error line means a defect in the game, so it stops the run.
inline void QuietLog() {
    static const Log::Listener listener([](Log::Level level, std::string_view line) {
        if (level != Log::Level::Error || !Armed()) return;
        std::printf("error line: %.*s\n", static_cast<int>(line.size()), line.data());
        std::fflush(stdout);
        std::abort();
    });
    stderr = std::fopen("/dev/null", "w");
}

/// A fresh data folder for this process, and the game's lasting managers in an otherwise empty scene.
class Managers {
public:
    Managers() {
        QuietLog();
        Armed() = false;
        Resources::Clear();
        RegisterContent();
        world_.emplace();
        world_->LoadSceneNow("Managers", AddPersistentRoots);
        Armed() = true;
    }

    /// Writes a file into the data folder.
    static Path Put(const char* name, std::string_view bytes) {
        const Path path = Folders::Data() / name;
        std::FILE* file = std::fopen(path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
        return path;
    }

private:
    TemporaryFolder folder_;
    DataFolder dataFolder_{folder_.Location()};
    Preferences preferences_{Folders::Data() / "preferences.json"};
    std::optional<World> world_;
};

}  // namespace velo::fuzz
