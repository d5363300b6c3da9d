/*
 * Builds the two panels that take the place of ads, one with a close button and one that can be
 * finished or skipped. Both share a frame made by `AddDialogFrame`, and their buttons only pass
 * the press on to the `AdPlaceholder` on the root, which decides what follows.
 */
#include "content/ui/AdPlaceholders.h"

#include "content/ui/Dialogs.h"
#include "game/services/AdPlaceholder.h"

namespace velo {
namespace {

using namespace style;

Object& AddFrame(AdPlaceholder& ad, std::string_view heading, std::string_view note) {
    Object& panel = AddDialogFrame(ad, heading, {760, 480});
    AddLabel(panel, "Label", Across(1, -130, 40), "AD PLACEHOLDER", BodyText(30), kGold);
    // Left empty here and handed to the ad, which can then fill in the placement.
    ad.placementText = AddLabel(panel, "Placement", Across(1, -180, 36), {}, BodyText(28), kMuted);
    AddLabel(panel, "Note", Inset(48, 130, 48, 220), note, BodyText(26), kMuted);
    return panel;
}

void BuildInterstitial(Object& root) {
    auto& ad = root.Add<AdPlaceholder>();
    Object& panel = AddFrame(ad, "ADVERTISEMENT", "An ad between runs would play here. Nothing is shown or sent.");
    AddButton(panel, "Close Ad Button", At(anchor::kBottom, {0, 36}, kButtonSize), "CLOSE").clickEvent.Connect([&ad] {
        ad.ClosePressed();
    });
}

void BuildRewardedVideo(Object& root) {
    auto& ad = root.Add<AdPlaceholder>();
    Object& panel =
        AddFrame(ad, "REWARDED VIDEO", "A video would play here. Finish it for the reward; skip it and there is none.");
    AddButton(panel, "Finish Video Button", At(anchor::kBottom, {-150, 36}, kButtonSize), "FINISH")
        .clickEvent.Connect([&ad] { ad.FinishPressed(); });
    // Skipping takes the same path as closing the interstitial; only FINISH reports a finished
    // video.
    AddButton(panel, "Skip Video Button", At(anchor::kBottom, {150, 36}, kButtonSize), "SKIP", Tone::Secondary)
        .clickEvent.Connect([&ad] { ad.ClosePressed(); });
}

}  // namespace

// The paths come from `AdPlaceholder` itself, so the names used here and there cannot drift apart.
void RegisterAdPlaceholders() {
    RegisterTemplate(AdPlaceholder::kInterstitialPath, BuildInterstitial);
    RegisterTemplate(AdPlaceholder::kVideoPath, BuildRewardedVideo);
}

}  // namespace velo
