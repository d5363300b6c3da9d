/*
 * Plays clips on child objects made in advance, where a disabled player counts as free. Each
 * public play method goes through the same steps, which take a player, enable it and set up its
 * source, and then adds what is its own, such as a position. Players free themselves when their
 * sound ends, so nothing is handed back here.
 */
#include "game/presentation/AudioManager.h"

#include "platform/system/Log.h"

namespace velo {

void AudioManager::OnCreate() {
    for (int number = 1; number <= poolSize; ++number) {
        audioObjects_.emplace_back(CreatePlayer("AudioPlayer " + std::to_string(number)));
    }
}

AudioPlayer& AudioManager::CreatePlayer(std::string name) {
    auto& player = Owner().AddChild(std::move(name)).Add<AudioPlayer>();
    // Disabled means free, so a new player has to start that way.
    player.SetEnabled(false);
    return player;
}

AudioPlayer& AudioManager::NextAvailableAudioPlayer() {
    for (AudioPlayer* player : audioObjects_) {
        if (!player->Enabled()) return *player;
    }
    Log::Info("No available AudioClip objects!");
    AudioPlayer& extra = CreatePlayer("AudioPlayer (Emergency)");
    // Not added to the pool, so it must destroy itself once its sound has ended.
    extra.singleUse = true;
    return extra;
}

AudioPlayer& AudioManager::Play(AudioClipPtr clip, float volume, float pitch, float spatialBlend) {
    AudioPlayer& player = NextAvailableAudioPlayer();
    // Comes before the source is set up, because enabling the player turns its source back on. It
    // also marks the player as taken.
    player.SetEnabled(true);
    // Players are reused, so an earlier sound's pitch shift has to be cleared.
    player.pitchShift = false;
    AudioSource& source = player.AudioSource();
    source.spatialBlend = spatialBlend;
    source.SetClip(std::move(clip));
    source.volume = volume;
    source.pitch = pitch;
    source.Play();
    return player;
}

AudioPlayer& AudioManager::PlayClip(AudioClipPtr clip, float volume, float pitch) {
    return Play(std::move(clip), volume, pitch, 0);
}

AudioPlayer& AudioManager::PlayClipAtPosition(AudioClipPtr clip, Vec3 position, float volume, float pitch) {
    AudioPlayer& player = Play(std::move(clip), volume, pitch, 1);
    // A camera left from an earlier use would move the player away from the position set next.
    player.followCamera = nullptr;
    player.Owner().SetPosition(position);
    return player;
}

AudioPlayer& AudioManager::PlayClipPitchAdjusted(AudioClipPtr clip, Vec3 position, float volume) {
    AudioPlayer& player = PlayClipAtPosition(std::move(clip), position, volume);
    player.pitchShift = true;
    return player;
}

void AudioManager::FadeClipVolume(AudioSource& source, float start, float end, float length) {
    StartRoutine(FadeHelper(source, start, end, length));
}

Routine AudioManager::FadeHelper(Ref<AudioSource> source, float start, float end, float length) {
    // The source is tested again each frame, as it may go while the fade runs. From 1 to 0 over
    // one second, in frames of 0.25, the last volume set is 0.25. A length of zero changes
    // nothing.
    for (float timer = 0; timer < length && source; timer += Time::Delta()) {
        source->volume = Lerp(start, end, timer / length);
        co_await NextFrame();
    }
}

}  // namespace velo
