#include "drive/GameCommands.h"

#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "game/frame/GameState.h"

namespace velo::drive {
namespace {

constexpr std::array kStateNames{"NotPlaying", "Playing", "Crashing", "EndGame"};
constexpr std::array kGameTypeNames{"Arcade",
                                    "ArcadeMultiplayer",
                                    "Challenge",
                                    "ChallengeFugitive",
                                    "ChallengeSurvivor",
                                    "ChallengeScore",
                                    "ChallengePlayer",
                                    "PvP",
                                    "Event",
                                    "Tutorial"};

void UntilState(Driver& driver, Arguments& arguments) {
    const Comparison reached("state", "==", arguments.Word());
    reached.Await(driver, arguments.Patience());
}

void UntilRiding(Driver& driver, Arguments& arguments) {
    Comparison("riding", "==", "true").Await(driver, arguments.Patience());
}

// TODO(#4): ride, and autopilot through Driver::pilot.
// TODO(#5): skip-onboarding.
constexpr Command kCommands[] = {
    {"until state", UntilState},
    {"until riding", UntilRiding},
};

Value Absent(const Driver&) { return nullptr; }

// TODO(#4): highway, score, speed, x, z and gasCaps.
// TODO(#5): bill.
constexpr DumpField kFields[] = {
    {"state", [](const Driver&) -> Value { return kStateNames.at(static_cast<size_t>(GameState::i().CurrentState)); }},
    {"gameType",
     [](const Driver&) -> Value { return kGameTypeNames.at(static_cast<size_t>(GameState::i().GameType)); }},
    {"riding", [](const Driver&) -> Value { return GameState::i().GameActive; }},
    {"highway", Absent},
    {"score", Absent},
    {"speed", Absent},
    {"x", Absent},
    {"z", Absent},
    {"bill", Absent},
    {"gasCaps", Absent},
};

}  // namespace

std::span<const Command> GameCommands() { return kCommands; }
std::span<const DumpField> GameFields() { return kFields; }

std::vector<TapTarget> AllTapTargets() {
    // TODO(#4): add the game's own 3D buttons.
    return TapTargets();
}

}  // namespace velo::drive
