#include "engine/core/Time.h"
#include "game/persistence/Cloud.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/rider/CharacterManager.h"
#include "game/rider/Player.h"
#include "game/rider/PlayerSpawner.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

using namespace testing;

/// What the save hears of the catalogues' update check, and when, in game seconds since the start.
class CatalogueWait : public GameFixture {
protected:
    struct Heard {
        bool updated;
        double at;
    };

    /// A player past the tutorial on the lowest unlock level, who rides a bike that the store no longer sells.
    void StartOnTitleRidingARetiredBike() {
        Start("Title");
        Do("skip-onboarding");
        ASSERT_FALSE(PlayerDataManager::i()->HasAtLeastUnlockLevel(3));
        CharacterManager::i()->SetCharacter("Hellcat", "", "", "Boar", "BoarPaintRust", "", "");
    }

    std::vector<Heard> heard;
    Subscription listening = CVN::Cloud::updatedCoreFilesEvent.Subscribe([this](bool updated) {
        heard.push_back({updated, Time::PreciseNow()});
    });
};

TEST_F(CatalogueWait, OfflineTheSaveGoesOnWithTheShippedCataloguesAfterTenSecondsAndMigratesTheOldBike) {
    StartOnTitleRidingARetiredBike();
    RunFor(9.5f);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(CharacterManager::i()->GetSelectedMotorcycleBase(), "Boar");

    // The catalogues never ask the server, so only the time-out is heard, and only once.
    RunFor(10);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FALSE(heard[0].updated);
    EXPECT_NEAR(heard[0].at, 10.2, 0.2);

    EXPECT_EQ(CharacterManager::i()->GetSelectedMotorcycleBase(), "Hog");
    EXPECT_TRUE(PlayerDataManager::i()->HasAtLeastUnlockLevel(3));
    // The save drew the career's goals.
    EXPECT_TRUE(PlayerDataManager::i()->HasMultiRunChallenge());
    EXPECT_FALSE(PlayerDataManager::i()->GetCurrentChallengePaths().empty());
}

TEST_F(CatalogueWait, OnlineTheSaveHearsOnlyThatTheCataloguesHaveBeenChecked) {
    options.game.backend = Options::Backend::Embedded;
    StartOnTitleRidingARetiredBike();
    ASSERT_TRUE(RunUntil([this] { return !heard.empty(); }, 10));
    EXPECT_TRUE(heard[0].updated);
    RunFor(12);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(CharacterManager::i()->GetSelectedMotorcycleBase(), "Hog");
}

}  // namespace
}  // namespace velo
