#include "engine/core/Time.h"
#include "game/persistence/Cloud.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/rider/Bike.h"
#include "game/rider/CharacterManager.h"
#include "game/rider/Player.h"
#include "game/rider/PlayerSpawner.h"
#include "game/screens/TitleManager.h"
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

TEST_F(CatalogueWait, TheTitleShowsTheSuccessorOfARetiredBikeAsSoonAsItIsGivenAndKeepsItsRider) {
    StartOnTitleRidingARetiredBike();
    PlayerDataManager::i()->SavePlayer(false);
    Start();
    const auto shown = [] { return TitleManager::i()->TitleMotorcycle()->PlayerSpawner(); };
    Do("until scene Title 30");
    RunFor(0.1f);
    // The store no longer knows the bike, so the title shows the default one until the successor is given.
    ASSERT_EQ(CharacterManager::i()->GetSelectedMotorcycleBase(), "Boar");
    ASSERT_NE(shown()->MotorcycleStr(), "Hog");
    const Ref<Player> rider = TitleManager::i()->TitleMotorcycle();
    ASSERT_TRUE(RunUntil([] { return CharacterManager::i()->GetSelectedMotorcycleBase() == "Hog"; }, 15));
    RunFor(0.1f);
    EXPECT_EQ(shown()->MotorcycleStr(), "Hog");
    EXPECT_EQ(shown()->CharacterStr(), "Hellcat");
    EXPECT_EQ(TitleManager::i()->TitleMotorcycle(), rider) << "the same rider changes bikes";

    // A load that brings the same loadout builds nothing anew.
    const Ref<Bike> bike = shown()->Bike();
    PlayerDataManager::i()->SavePlayer(false);
    PlayerDataManager::i()->LoadPlayer();
    RunFor(0.1f);
    EXPECT_EQ(shown()->Bike(), bike);
}

}  // namespace
}  // namespace velo
