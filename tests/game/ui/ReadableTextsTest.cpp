#include <set>

#include <nlohmann/json.hpp>

#include "drive/Dump.h"
#include "engine/ui/ScreenReader.h"
#include "game/frame/GameState.h"
#include "game/presentation/GameCamera.h"
#include "game/rider/Bike.h"
#include "game/rider/Player.h"
#include "game/scoring/ScoreManager.h"
#include "game/world/Car.h"
#include "game/world/PoolManager.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

constexpr std::array kRidingViews{CameraViewType::First, CameraViewType::Third, CameraViewType::Birdseye};

class ReadableTexts : public GameFixture {
protected:
    void SetUp() override {
        Start("Game");
        Do("skip-onboarding");
    }

    void RideIn(CameraViewType view) {
        Do("ride Arcade 1000\nuntil riding");
        GameCamera::i()->ChangeMotorcycleView(view);
        GameCamera::i()->SetMotorcycleView();
    }

    /// The texts of a `dump` field that is a list of texts.
    std::set<std::string> Listed(std::string_view field) {
        std::set<std::string> texts;
        for (const drive::Value& text : drive::Field(*driver, field)) texts.insert(text.get<std::string>());
        return texts;
    }
};

/// The side of the rider on which the vehicle nearest along the road is, when one is level with the rider.
std::optional<bool> PassedOnTheRight(const Player& rider) {
    const Car* nearest = nullptr;
    const auto along = [&rider](const Car& car) {
        return std::abs(car.Owner().Position().z - rider.Owner().Position().z);
    };
    for (const Car* car : PoolManager::i()->CarsList()) {
        if (car && car->IsAlive() && (!nearest || along(*car) < along(*nearest))) nearest = car;
    }
    if (!nearest || along(*nearest) > 10) return std::nullopt;
    return nearest->Owner().Position().x > rider.Owner().Position().x;
}

/// The visible texts of the rider's bike: its dashboard's figure.
int BikeTexts() {
    const Bike& bike = *GameState::i().Player->bike;
    return static_cast<int>(std::ranges::count_if(
        VisibleTexts(), [&bike](const VisibleText& text) { return text.object->IsUnder(bike.Owner()); }));
}

// The close calls' texts, and the crash's, read from left to right from every riding view, through the swings of the
// crash's cameras, on whichever side the vehicle was passed.
TEST_F(ReadableTexts, CloseCallAndCrashTextsFaceTheCameraInEveryRidingView) {
    for (const CameraViewType view : kRidingViews) {
        SCOPED_TRACE(testing::Message() << "view " << static_cast<int>(view));
        RideIn(view);
        int left = 0, right = 0;
        const Subscription passes = ScoreManager::scoreEvent.Subscribe([&](Player& rider, float) {
            if (const auto onTheRight = PassedOnTheRight(rider)) ++(*onTheRight ? right : left);
        });
        std::set<std::string> mirrored;
        const auto look = [&] {
            const std::set<std::string> now = Listed("mirrored");
            mirrored.insert(now.begin(), now.end());
            return false;
        };
        Do("autopilot close");
        (void)RunUntil(look, 25);
        EXPECT_GT(left, 0);
        EXPECT_GT(right, 0);
        Do("autopilot crash");
        (void)RunUntil([&] { return look() || GameState::i().CurrentState == GameState::State::EndGame; }, 60);
        EXPECT_EQ(GameState::i().CurrentState, GameState::State::EndGame);
        EXPECT_THAT(mirrored, testing::IsEmpty());
    }
}

// The dashboard's figure is read in the rider's own view alone: in the others the rider's body hides it, and the pause
// screen's panel lies over it in every view, as the end screen does over the wreck.
TEST_F(ReadableTexts, TheDashboardsFigureIsListedOnlyWhereItIsSeen) {
    for (const CameraViewType view : kRidingViews) {
        SCOPED_TRACE(testing::Message() << "view " << static_cast<int>(view));
        RideIn(view);
        RunFor(1);
        EXPECT_EQ(BikeTexts(), view == CameraViewType::First ? 1 : 0);
        Do("key press Escape\nuntil targets has Resume 1");
        EXPECT_EQ(BikeTexts(), 0);
        EXPECT_THAT(Listed("texts"), testing::UnorderedElementsAre("PAUSED", "RESUME", "RESTART", "SETTINGS", "MENU"));
        Do("tap text RESUME\nuntil gone PAUSED 1\nautopilot crash\nuntil text \"RIDE AGAIN\" 60");
        EXPECT_EQ(BikeTexts(), 0);
    }
}

}  // namespace
}  // namespace velo
