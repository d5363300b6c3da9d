/*
 * Builds the speedometer from the back forward: the boost gauge with its tank count, the match
 * clock, then the dial with needle, numerals and speed. Later children are drawn over earlier
 * ones, so the order of the calls is the order of the layers. `SpeedometerUI` is added before them
 * because the helpers hang their parts on its object and fill in its references.
 */
#include "content/ui/Speedometer.h"

#include "content/style/Widgets.h"
#include "game/replay/MPClockUI.h"
#include "game/ui/Jitter.h"
#include "game/ui/UIProgressBar.h"

namespace velo {
namespace {

using namespace style;

/// That of the three drawings, which share their middle.
constexpr Vec2 kDialSize{232, 232};

void AddNumerals(Object& dial) {
    using Scale = SpeedometerUI;
    for (int speed = 40; speed <= 160; speed += 30) {
        // The ends of the scale come from `SpeedometerUI`, whose lowest angle also sets the needle
        // at rest, so a changed scale moves both.
        const float share = InverseLerp(Scale::kLowestSpeed, Scale::kHighestSpeed, static_cast<float>(speed));
        const float angle = Radians(Lerp(Scale::kLowestAngle, Scale::kHighestAngle, share));
        // Sine gives x and cosine y, so angle 0 is at the top and angles grow clockwise: 90
        // degrees lands at (59, 0).
        const Vec2 place = Vec2{std::sin(angle), std::cos(angle)} * 59.f;
        AddLabel(dial, "Numeral", Around(anchor::kCenter, place, {40, 20}), std::to_string(speed), NumberText(15),
                 kMuted);
    }
}

/// The gauge runs half way round the dial, clockwise from the tank.
void AddBoost(SpeedometerUI& meter) {
    Object& boost = AddRect(meter.Owner(), "Boost");
    Object& group = AddRect(boost, "Tanks");
    meter.boostGO = boost;
    meter.boostGroup = group;

    AddImage(group, "Track", Filling(), "hud/boost-track");
    // Drawn from twelve o'clock and turned, since that is where a round fill begins.
    CanvasImage& fill = AddImage(group, "Gauge", Filling(), "hud/boost-gauge");
    fill.SetFill(CanvasImage::Fill::Clockwise);
    // A positive turn is anticlockwise, so the fill starts at eight o'clock, by the tank, and its
    // half circle ends at two.
    fill.Owner().SetLocalEuler({0, 0, 120});
    // The bar sits on the meter's own object, outside both `boostGO` and `boostGroup`, so neither
    // of them holds the component that moves the fill.
    meter.boostBar = meter.Owner().Add<UIProgressBar>();
    meter.boostBar->progressBar = fill;
    meter.boostBar->progressBarRange = {0, 0.5f};
    meter.boostBar->moveSpeed = 2;

    Object& plate = AddPlate(group, "Count", At(anchor::kBottomLeft, {-58, 8}, {104, 42}));
    meter.boostTanksText = AddLabel(plate, "Amount", Inset(40, 0, 14, 0), "0", NumberText(28), kBoost);
    meter.tankRectTransform = AddIcon(plate, "Tank", Around(anchor::kLeft, {14, 6}, {62, 62}), "icons/boost").Owner();
    meter.tankJitter = meter.tankRectTransform->Add<Jitter>();
    meter.tankJitter->speed = 160;
    meter.tankJitter->maxAngle = 12;
}

/// Above the dial, where the eye goes for the speed.
void AddMatchClock(SpeedometerUI& meter) {
    Object& root = AddRect(meter.Owner(), "Match Clock", Around(anchor::kTop, {0, 30}, {132, 50}));
    auto& clock = root.Add<MPClockUI>();
    Object& plate = AddPlate(root, "Plate", Filling());
    AddIcon(plate, "Stopwatch", Around(anchor::kLeft, {26, 0}, {30, 30}), "icons/clock");
    clock.text = AddLabel(plate, "Time", Inset(44, 0, 12, 0), "60s", NumberText(30));
    clock.tickClip = AudioClip::Named("ui/tick");
    clock.warningColor = kBad;
    meter.clock = clock;
}

}  // namespace

SpeedometerUI& AddSpeedometer(Object& canvas) {
    Object& root = AddRect(canvas, "Speedometer", At(anchor::kBottomRight, {-6, 4}, kDialSize));
    auto& meter = root.Add<SpeedometerUI>();
    AddBoost(meter);
    AddMatchClock(meter);

    Object& dial = AddImage(root, "Dial", Filling(), "hud/dial").Owner();
    // Under the figures, which it would hide as it passes them.
    const Place pivoted{anchor::kCenter, anchor::kCenter, {0.5f, 0.2f}, {}, {24, 110}};
    // The pivot, a fifth of the way up the needle's 110, leaves a tail of 22 and a pointer of 88,
    // which reaches past the numerals at 59.
    meter.needlePivotTrans = AddImage(dial, "Needle", pivoted, "hud/needle").Owner();
    // The sign is turned because the scale counts clockwise and a turn about z anticlockwise.
    meter.needlePivotTrans->SetLocalEuler({0, 0, -SpeedometerUI::kLowestAngle});
    AddNumerals(dial);
    meter.speedText = AddLabel(dial, "Speed", Around(anchor::kCenter, {-13, -52}, {84, 46}), "0", NumberText(42));
    AddLabel(dial, "Unit", Around(anchor::kCenter, {-10, -79}, {60, 16}), "MPH", HeadingText(14), kMuted);
    return meter;
}

}  // namespace velo
