#include <set>

#include <nlohmann/json.hpp>

#include "drive/Dump.h"
#include "game/frame/GameState.h"
#include "game/presentation/GameCamera.h"
#include "game/rider/Player.h"
#include "game/scoring/ScoreManager.h"
#include "game/world/Car.h"
#include "game/world/PoolManager.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

class ReadableTexts : public GameFixture {
protected:
    void SetUp() override {
        Start("Game");
        Do("skip-onboarding");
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

// The close calls' texts, and the crash's, read from left to right from every riding view, through the swings of the
// crash's cameras, on whichever side the vehicle was passed.
TEST_F(ReadableTexts, CloseCallAndCrashTextsFaceTheCameraInEveryRidingView) {
    for (const CameraViewType view : {CameraViewType::First, CameraViewType::Third, CameraViewType::Birdseye}) {
        SCOPED_TRACE(testing::Message() << "view " << static_cast<int>(view));
        Do("ride Arcade 1000\nuntil riding");
        GameCamera::i()->ChangeMotorcycleView(view);
        GameCamera::i()->SetMotorcycleView();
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

}  // namespace
}  // namespace velo
