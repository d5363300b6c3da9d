/*
 * Rebuilds the lasting managers over a temporary data folder, so that a test can save, restart and
 * see what was really written. The constructor sets the clock and registers the content before the
 * first Restart, since the managers are built in there.
 */
#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "content/Content.h"
#include "content/frame/PersistentRoots.h"
#include "engine/core/Resources.h"
#include "game/persistence/PlayerDataManager.h"
#include "platform/system/Clock.h"
#include "platform/system/Folders.h"
#include "platform/system/Preferences.h"
#include "support/LogCapture.h"

namespace velo {

/// The game's lasting managers in an otherwise empty scene, with a fresh data folder, on Monday 4 January 2027 at noon.
class PlayerDataFixture : public testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    PlayerDataFixture() {
        Clock::Set(DateTime::Parse("2027-01-04 12:00:00"));
        Resources::Clear();
        RegisterContent();
        Restart();
    }
    ~PlayerDataFixture() override { Clock::Set(std::nullopt); }

    /// Keeps only what is in the data folder.
    void Restart() {
        // The old world goes before the preferences are replaced, so its objects never outlive the
        // ones they started with.
        world.reset();
        preferences_.emplace(Folders::Data() / "preferences.json");
        world.emplace();
        world->LoadSceneNow("Managers", AddPersistentRoots);
    }

    void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) world->Tick(kFrame);
    }
    // Rounds to whole frames: 0.5 seconds is 30 ticks.
    void RunFor(float seconds) { RunFrames(RoundToInt(seconds / kFrame)); }

    static PlayerSave& Save() { return PlayerDataManager::i()->GetPlayer(); }
    static Path Fixture(const char* name) { return Folders::Program() / "fixtures" / name; }

    LogCapture log;

private:
    TemporaryFolder folder_;
    DataFolder dataFolder_{folder_.Location()};
    std::optional<Preferences> preferences_;

protected:
    // Declared last and so destroyed first, while the preferences and the data folder still stand.
    std::optional<World> world;
};

}  // namespace velo
