#pragma once

#include <vector>

#include "engine/ui/CanvasImage.h"
#include "game/frame/Script.h"

namespace velo {

/// Runs a flash across a picture now and then.
class Shimmer : public Script {
public:
    float initialDelay = 0.5f, interval = 6;  ///< Seconds.
    Ref<CanvasImage> image;
    std::vector<SpritePtr> sprites;  ///< The picture at rest, and then the eight frames of the flash.

private:
    void OnStart() override {
        image->SetSprite(sprites.at(0));
        timer_ = interval - initialDelay;
    }

    void OnFrame() override {
        timer_ += Time::Delta();
        if (timer_ <= interval) return;
        timer_ = 0;
        StartRoutine(FlashHelper());
    }

    Routine FlashHelper() {
        for (size_t frame = 1; frame <= 8; ++frame) {
            image->SetSprite(sprites.at(frame));
            co_await Seconds(0.03f);
        }
        image->SetSprite(sprites.at(0));
    }

    float timer_ = 0;
};

}  // namespace velo
