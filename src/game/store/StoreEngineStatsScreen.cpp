/*
 * Turns an engine's figures into bar fills by each bar's range and moves the bars there at a
 * steady speed, or at once on request.
 */
#include "game/store/StoreEngineStatsScreen.h"

#include "engine/ui/CanvasImage.h"
#include "game/rider/PartInfo.h"

namespace velo {

void StoreEngineStatsScreen::SetStats(const EngineInfo* engine, bool immediately) {
    if (!engine) return;
    // With the default range of -0.2 to 1, a drift2 of 0.4 gives (0.4 + 0.2) / 1.2 = 0.5.
    targets_ = {driftBarRange2.InverseLerp(engine->drift2), brakeBarRange.InverseLerp(engine->brakePower),
                boostBarRange.InverseLerp(engine->boostPower)};
    if (!immediately) return;
    for (size_t bar = 0; bar < barImages.size(); ++bar) {
        if (barImages[bar]) barImages[bar]->SetFillAmount(targets_[bar]);
    }
}

void StoreEngineStatsScreen::SetShown(bool shown) {
    for (Object* child : Owner().Children()) child->SetActive(shown);
    visible_ = shown;
}

void StoreEngineStatsScreen::OnFrame() {
    for (size_t bar = 0; bar < barImages.size(); ++bar) {
        CanvasImage* image = barImages[bar];
        if (!image) continue;
        const float fill = image->FillAmount();
        const float step = speed * Time::Delta();
        // Lands exactly on the target once within a step of it, where a full step would overshoot
        // and swing back.
        image->SetFillAmount(std::abs(targets_[bar] - fill) <= step ? targets_[bar]
                                                                    : fill + std::copysign(step, targets_[bar] - fill));
    }
}

}  // namespace velo
