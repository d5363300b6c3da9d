/*
 * Works the settings screen by touch during a ride and checks that each switch changes its own
 * setting and no other, and that the choices hold in a new ride. A table pairs each switch with a
 * function that reads its effect, and a list of expected states is carried from one change to the
 * next. A second test presses buttons as early as they can be pressed.
 */
#include "engine/audio/AudioSource.h"
#include "game/frame/QualityManager.h"
#include "game/persistence/SettingsManager.h"
#include "game/presentation/MusicManager.h"
#include "game/rider/BloodManager.h"
#include "game/services/PushRewardManager.h"
#include "support/RideFixture.h"

namespace velo {
namespace {

using SettingsInARun = RideFixture;

TEST_F(SettingsInARun, EachSwitchTakesEffectAndLasts) {
    // Only a change is checked, so a label may say the opposite of what its function answers, as
    // Steer by dragging does with UseAccelerometerInput.
    const std::pair<const char*, bool (*)()> switches[] = {
        {"Music", [] { return MusicManager::i()->GetComponent<AudioSource>()->IsPlaying(); }},
        {"Sound", [] { return SettingsManager::i()->UseAudio(); }},
        {"Notifications", PushRewardManager::ScheduleNotifications},
        {"Steer by dragging", [] { return SettingsManager::i()->UseAccelerometerInput(); }},
        {"Blood", [] { return BloodManager::i()->BloodOn(); }},
        {"Simple graphics", [] { return QualityManager::i()->SimpleQuality(); }},
    };
    const auto states = [&] {
        std::vector<bool> on;
        for (const auto& [name, state] : switches) on.push_back(state());
        return on;
    };
    // Pauses, opens the settings, performs the given taps and resumes, so the states are read with
    // the ride going on.
    const auto inSettings = [this](const std::string& taps) {
        Do("key press Escape\nuntil targets has \"Settings Button\" 1\ntap object \"Settings Button\"\nwait 0.6\n" +
           taps +
           "\ntap text DONE\nuntil targets has \"Resume Button\" 2\nwait 0.6\ntap object \"Resume Button\"\nuntil gone "
           "PAUSED 1");
    };

    RideAlone();
    // Starts from the states as found, so the test does not depend on the defaults.
    std::vector<bool> wanted = states();
    for (size_t i = 0; i < wanted.size(); ++i) {
        inSettings(fmt::format("tap object \"{}\"", switches[i].first));
        wanted[i].flip();
        // Compares the whole list: a switch that also changed another setting would fail here.
        EXPECT_EQ(states(), wanted) << switches[i].first;
    }
    const float usual = SettingsManager::i()->TurnSensitivity();
    inSettings("tap 0.74 0.4");
    const float sensitivity = SettingsManager::i()->TurnSensitivity();
    EXPECT_GT(sensitivity, usual);

    Ride();
    EXPECT_EQ(states(), wanted);
    EXPECT_EQ(SettingsManager::i()->TurnSensitivity(), sensitivity);
}

/// Each press is pressed and released before a frame has passed, and made as soon as its target would take it.
TEST_F(SettingsInARun, AQuickPressCountsAsSoonAsItsTargetIsOffered) {
    Ride();
    const bool sound = SettingsManager::i()->UseAudio();
    Do(R"(key flick Escape
until targets has "Resume Button" 1
flick object "Resume Button"
until gone PAUSED 1
until targets has "Pause Button" 1
flick object "Pause Button"
until targets has "Settings Button" 1
flick object "Settings Button"
until targets has Sound 1
flick object Sound)");
    // Sound was pressed once, so a lost press or a doubled one would leave the setting as it was.
    EXPECT_NE(SettingsManager::i()->UseAudio(), sound);
}

}  // namespace
}  // namespace velo
