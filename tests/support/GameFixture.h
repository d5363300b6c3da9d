#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "engine/core/Strings.h"
#include "game/persistence/Cloud.h"
#include "support/LogCapture.h"

namespace velo {

/// The whole real game, headless, in a temporary data folder, without the online services unless a test asks for them.
/// A test can put files into `data` and change `options` before it calls `Start`.
class GameFixture : public testing::Test {
protected:
    /// Opens the game at a scene and runs one frame. Called again, it closes the game and opens it on the same folder;
    /// what the game keeps in statics stays, so a true second launch is a journey's job.
    void Start(const std::string& scene = {}) {
        options.game.scene = scene;
        driver.emplace(options);
    }

    /// Lines of a driver script: `Do("key down Left")`. A failure throws, which ends the test.
    void Do(std::string_view script) {
        for (const std::string& line : Split(script, '\n')) driver->Execute(line);
    }

    void RunFor(float seconds) { driver->Wait(seconds); }
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 30) {
        return driver->Until(condition, seconds);
    }

    /// Runs until the save has stopped waiting for the catalogues' update, after which it refreshes the career's goals.
    /// Offline, that is about ten seconds after the start.
    void WaitForCatalogues() {
        ASSERT_TRUE(RunUntil([this] { return cataloguesChecked_; }, 15)) << "the save still waits for the catalogues";
    }

    LogCapture log;
    TemporaryFolder data;
    drive::DriveOptions options{.game = {.dataDir = data.Location(), .backend = Options::Backend::Off},
                                .now = DateTime::Parse("2027-01-04 12:00:00")};
    std::optional<drive::Driver> driver;

private:
    bool cataloguesChecked_ = false;
    Subscription catalogues_ = CVN::Cloud::updatedCoreFilesEvent.Subscribe([this](bool) { cataloguesChecked_ = true; });
};

}  // namespace velo
