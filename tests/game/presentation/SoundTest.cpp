/*
 * Runs the game's sound managers inside a started "Game" scene and checks what they leave behind:
 * the listener's volume, the state of an audio player, the music source's volume and the clips
 * that a lookup returns. The fixture starts the scene before a test, and the tests reach the
 * managers through `i()`. Clips and fades play out through `RunFor`, so a check reads the state
 * after a known time.
 */
#include "content/rider/Roster.h"
#include "engine/audio/AudioListener.h"
#include "game/persistence/SettingsManager.h"
#include "game/presentation/Audibility.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/MusicManager.h"
#include "game/presentation/VOManager.h"
#include "game/presentation/VehicleManager.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

class SoundTest : public GameFixture {
protected:
    void SetUp() override { Start("Game"); }
};

TEST_F(SoundTest, TheGameIsHeardOnlyWithSoundOnAndNoReasonForSilence) {
    using enum Audibility::Reason;
    Audibility::Set(Pause, true);
    Audibility::Set(Ad, true);
    SettingsManager::i()->SetAudio(true);
    // Pause still stands, so lifting this one reason must not bring the sound back.
    Audibility::Set(Ad, false);
    EXPECT_EQ(AudioListener::Volume(), 0);
    SettingsManager::i()->SetAudio(false);
    // No reason is left, and the setting alone holds the volume at 0.
    Audibility::Set(Pause, false);
    EXPECT_EQ(AudioListener::Volume(), 0);
    SettingsManager::i()->SetAudio(true);
    EXPECT_EQ(AudioListener::Volume(), 1);
}

TEST_F(SoundTest, AnOverflowingPoolStillPlaysAndThenShrinksBack) {
    AudioManager& audio = *AudioManager::i();
    const AudioClipPtr click = AudioClip::Named("ui/click");
    // No time passes between these plays, so they take up the whole pool and the next one needs a
    // player from outside it.
    for (int count = 0; count < audio.poolSize; ++count) audio.PlayClip(click);
    const Ref<AudioPlayer> extra = audio.PlayClip(click);
    EXPECT_EQ(extra->Owner().Name(), "AudioPlayer (Emergency)");
    EXPECT_TRUE(extra->AudioSource().IsPlaying());
    // Once the clip has run out the extra player is destroyed, which turns its `Ref` false.
    RunFor(click->Length() + 0.1f);
    EXPECT_FALSE(extra);
    EXPECT_EQ(audio.PlayClip(click).Owner().Name(), "AudioPlayer 1");
}

TEST_F(SoundTest, AFadeOutTakesRealTimeAndNewMusicCallsItOff) {
    MusicManager& music = *MusicManager::i();
    const AudioSource& source = *music.GetComponent<AudioSource>();
    RunFor(0.1f);  // The run starts its music.
    music.FadeOutMusic(1);
    // Half of a one-second fade leaves 1 - 0.5 = 0.5.
    RunFor(0.5f);
    EXPECT_NEAR(source.volume, 0.5f, 0.05f);
    music.PlayTitleMusic();
    // Longer than the rest of the fade, which would have stopped the source by now.
    RunFor(1);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.volume, 1);

    Time::SetScale(0.5f);
    music.FadeOutMusic(1);
    // A fade in scaled time would be only about half done here.
    RunFor(1.1f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SoundTest, EveryRiderHasALineForEverySituationAndEmptyListsAreSilent) {
    VOManager& voices = *VOManager::i();
    for (const auto& rider : RiderRoster()) {
        // Covers the values from 0 to `MenuCustomize`; one added after it would go untested.
        for (int type = 0; type <= static_cast<int>(VOManager::Type::MenuCustomize); ++type) {
            const AudioSource* line = voices.Play(static_cast<VOManager::Type>(type), ToUpper(rider->name));
            ASSERT_TRUE(line) << rider->name << " " << type;
            EXPECT_EQ(line->volume, rider->name == "Hellcat" ? 1 : 0.8f);
        }
        const auto bank = voices.GetCharacterVO(rider->name);
        EXPECT_FALSE(bank->softHitClips.empty() || bank->hardHitClips.empty() || bank->yellingClips.empty());
    }
    EXPECT_FALSE(voices.Play(VOManager::Type::Crashed, "Nobody"));
    EXPECT_FALSE(voices.Play(VOManager::Type::Gibberish, std::make_shared<CharacterVO>()));

    EXPECT_THAT(VehicleManager::i()->HornForVehicle("Oil Tanker")->Name(), testing::HasSubstr("big"));
    VehicleManager::i()->bigCarHorns.clear();
    EXPECT_FALSE(VehicleManager::i()->HornForVehicle("Oil Tanker"));
}

}  // namespace
}  // namespace velo
