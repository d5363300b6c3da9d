/*
 * Waits, plays and counts in one routine on an object made for the purpose, which is destroyed at
 * the end.
 */
#include "game/presentation/AudioRepeater.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"

namespace velo {

AudioRepeater& AudioRepeater::PlayRepeating(AudioClipPtr clip, float delay, float offset, int playCount) {
    auto& repeater = NewObject({}).Add<AudioRepeater>();
    repeater.clip = std::move(clip);
    repeater.delay = delay;
    repeater.offset = offset;
    repeater.playCount = playCount;
    return repeater;
}

Routine AudioRepeater::RepeatHelper() {
    for (int played = 0; played < playCount; ++played) {
        // With a delay of 2, an offset of 1 and three plays, the clip sounds at about 2, 3 and 4
        // seconds.
        co_await Seconds(played == 0 ? delay : offset);
        // Without a main camera the play is skipped but still counted.
        if (const Camera* camera = Camera::Main()) AudioSource::PlayClipAtPoint(clip, camera->Owner().Position());
    }
    if (playCount <= 0) co_await Seconds(delay);
    Owner().Destroy();
}

}  // namespace velo
