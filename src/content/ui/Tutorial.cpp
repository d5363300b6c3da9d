#include "content/ui/Tutorial.h"

#include <cmath>
#include <functional>

#include "content/style/Widgets.h"
#include "content/ui/Interface.h"
#include "engine/ui/CanvasGroup.h"
#include "game/frame/GameTutorial.h"
#include "game/frame/GameTutorialUI.h"
#include "game/frame/TutorialDeviceTilt.h"
#include "game/screens/ControlsSelectScreen.h"
#include "game/ui/SwayRotation.h"

namespace velo {
namespace {

using namespace style;
using enum TutorialSection;

/// Over the HUD, under the dialogs.
constexpr int kTutorialCanvasOrder = kHudCanvasOrder + 1;

/// Half the width that the lessons' cards leave free around the rider.
constexpr float kRiderRoom = 60;

/// A key as printed on a keyboard. A legend that names an icon is drawn as that icon.
void AddKey(Object& parent, std::string name, const Place& place, std::string_view legend) {
    Object& cap = AddImage(parent, std::move(name), place, "ui/card", kRaised).Owner();
    if (legend.starts_with("icons/")) {
        AddIcon(cap, "Legend", Filling({10, 8}), legend);
    } else {
        AddLabel(cap, "Legend", Filling(), legend, HeadingText(26));
    }
}

/// "or" and the keys that do the same, in a row under a picture.
void AddKeys(Object& parent, Vec2 offset, std::initializer_list<std::string_view> legends) {
    LayoutGroup& row = AddRow(parent, "Keys", At(anchor::kBottom, offset, {360, 48}), 8);
    AddLabel(row.Owner(), "Or", Sized({44, 48}), "or", BodyText(24), kMuted);
    for (std::string_view legend : legends) {
        const float width = legend.size() > 2 && !legend.starts_with("icons/") ? 96.f : 52.f;
        AddKey(row.Owner(), std::string(legend), Sized({width, 48}), legend);
    }
}

/// A card over the part of the screen that a finger or the mouse holds for `action`, with its picture.
CanvasImage& AddZone(Object& panel, float from, float to, std::string_view action, Color color,
                     std::initializer_list<std::string_view> keys) {
    // Clear of the rider, who rides in the middle of the screen.
    const float shift = to == 0.5f ? -kRiderRoom : from == 0.5f ? kRiderRoom : 0;
    const Place zone{{from, 0}, {to, 0}, anchor::kBottom, {shift, 24}, {-24 - 2 * std::abs(shift), 230}};
    Object& card = AddImage(panel, std::string(action) + " Zone", zone, "ui/card", kInk.WithAlpha(0.78f)).Owner();
    AddLabel(card, "Action", Across(1, -36, 48, 10), action, HeadingText(44), color);
    CanvasImage& hand = AddIcon(card, "Hand", At(anchor::kCenter, {-40, -10}, {84, 84}), "icons/touch", color);
    AddIcon(card, "Mouse", At(anchor::kCenter, {48, -10}, {64, 64}), "icons/mouse", color);
    AddKeys(card, {0, 12}, keys);
    return hand;
}

/// Says which way a lesson's picture moves.
void AddArrows(Object& parent, float apart, float y) {
    AddIcon(parent, "Left", At(anchor::kCenter, {-apart, y}, {64, 64}), "icons/arrow-left", kAccent);
    AddIcon(parent, "Right", At(anchor::kCenter, {apart, y}, {64, 64}), "icons/arrow-right", kAccent);
}

/// In the corner that the HUD leaves free, beside the rider.
Object& AddCaptionCard(Object& panel, const char* name, Vec2 size) {
    return AddImage(panel, name, At(anchor::kBottomLeft, {24, 24}, size), "ui/card", kInk.WithAlpha(0.78f)).Owner();
}

void AddTiltSteering(GameTutorialUI& ui, Object& panel) {
    Object& card = AddCaptionCard(panel, "Tilt", {400, 250});
    Object& phone = AddIcon(card, "Phone", At(anchor::kCenter, {0, 24}, {150, 150}), "icons/phone").Owner();
    auto& sway = phone.Add<SwayRotation>();
    sway.axis = SwayRotation::Axis::ZAxis;
    sway.speed = 3;
    sway.maxAngle = 14;
    ui.tutorialDeviceTilt = phone.Add<TutorialDeviceTilt>();
    ui.tutorialDeviceTilt->swayRotation = sway;
    AddArrows(card, 140, 24);
    AddKeys(card, {0, 14}, {"A", "D", "icons/arrow-left", "icons/arrow-right"});
}

void AddTouchSteering(Object& panel) {
    // Steering by dragging takes the left half of the screen.
    const Place zone{{0, 0}, {0.5f, 0}, anchor::kBottom, {-kRiderRoom, 24}, {-24 - 2 * kRiderRoom, 230}};
    Object& card = AddImage(panel, "Drag Zone", zone, "ui/card", kInk.WithAlpha(0.78f)).Owner();
    AddLabel(card, "Action", Across(1, -36, 48, 10), "STEER", HeadingText(44));
    AddIcon(card, "Hand", At(anchor::kCenter, {-40, -10}, {84, 84}), "icons/touch");
    AddIcon(card, "Mouse", At(anchor::kCenter, {48, -10}, {64, 64}), "icons/mouse");
    AddArrows(card, 130, -10);
    AddLabel(card, "How", Across(0, 34, 32, 10), "Drag a finger or the mouse", BodyText(24), kMuted);
}

void AddSpeedUp(GameTutorialUI& ui, Object& panel) {
    Label& warning = AddLabel(panel, "Speed Up", At(anchor::kCenter, {0, 60}, {600, 70}), "LET GO TO SPEED UP!",
                              HeadingText(52), kBad);
    ui.speedUpText.push_back(warning.Owner());
}

void AddScoring(Object& panel) {
    Object& card = AddCaptionCard(panel, "Closer", {400, 210});
    AddIcon(card, "Hazard", At(anchor::kCenter, {-60, 26}, {100, 100}), "icons/warning", kGold);
    AddIcon(card, "Rider", At(anchor::kCenter, {60, 26}, {80, 80}), "icons/arrow-up", kAccent);
    AddLabel(card, "How", Across(0, 36, 40, 10), "CLOSER = MORE POINTS", HeadingText(30), kGold);
}

void AddTraffic(Object& panel) {
    Object& card = AddCaptionCard(panel, "Goal", {400, 200});
    AddIcon(card, "Flag", At(anchor::kCenter, {-110, 20}, {96, 96}), "icons/flag", kGold);
    AddLabel(card, "Points", At(anchor::kCenter, {50, 20}, {220, 100}), std::to_string(GameTutorial::kPointsToFinish),
             NumberText(96), kGold);
    AddLabel(card, "Caption", Across(0, 34, 34, 10), "POINTS TO FINISH", HeadingText(30));
}

void AddComplete(Object& panel) {
    Object& card = AddCaptionCard(panel, "Done", {400, 210});
    AddIcon(card, "Check", At(anchor::kCenter, {0, 28}, {120, 120}), "icons/check", kGood);
    AddLabel(card, "Caption", Across(0, 34, 40, 10), "TUTORIAL COMPLETE", HeadingText(34), kGood);
}

void AddHeader(GameTutorialUI& ui, Object& root) {
    // Under the score and the buttons at the top, so that it fits the narrowest screen.
    Object& header = AddPlate(root, "Header", At(anchor::kTop, {0, -124}, {900, 84}));
    ui.upperRect = RectTransform::Of(header);
    ui.upperGroup = header.Add<CanvasGroup>();
    ui.topText = AddLabel(header, "Text", Filling({40, 0}), {}, HeadingText(36));
}

void AddLessons(Scene& scene) {
    Object& root = AddRunCanvas(scene, "Tutorial UI", kTutorialCanvasOrder);
    auto& ui = root.Add<GameTutorialUI>();
    AddHeader(ui, root);
    for (int section = 0; section < kTutorialSectionCount; ++section) {
        ui.screenTransforms[section] = AddRect(root, std::string(SectionName(static_cast<TutorialSection>(section))));
    }
    const auto panel = [&ui](TutorialSection section) -> Object& {
        return *ui.screenTransforms[static_cast<int>(section)];
    };

    AddTiltSteering(ui, panel(TiltMovement));
    // With tilt steering, a touch anywhere on the left half brakes and on the right half boosts.
    ui.brakeImages.push_back(AddZone(panel(TiltBraking), 0, 0.5f, "BRAKE", kBad, {"S", "icons/arrow-down"}));
    AddSpeedUp(ui, panel(TiltBraking));
    ui.boostImages.push_back(AddZone(panel(TiltBoosting), 0.5f, 1, "BOOST", kBoost, {"W", "icons/arrow-up", "SPACE"}));

    AddTouchSteering(panel(TouchMovement));
    // While dragging steers, the right half is shared: the third quarter brakes and the last boosts.
    ui.brakeImages.push_back(AddZone(panel(TouchBraking), 0.5f, 0.75f, "BRAKE", kBad, {"S", "icons/arrow-down"}));
    AddSpeedUp(ui, panel(TouchBraking));
    ui.boostImages.push_back(AddZone(panel(TouchBoosting), 0.75f, 1, "BOOST", kBoost, {"W", "icons/arrow-up"}));

    AddScoring(panel(Obstacles));
    AddTraffic(panel(Obstacles2));
    AddComplete(panel(Complete));
    scene.AddWith<GameTutorial>("Game Tutorial");
}

struct Choice {
    Object* picture;
    std::vector<Ref<Object>> marks;  ///< A frame around the card and a tick on it, while it is the choice.
};

/// One of the two choices, a card that is itself the button. The picture has room to rock between the title and the
/// line under it.
Choice AddChoice(Object& row, const char* name, const char* title, const char* icon, const char* how,
                 std::function<void()> pressed) {
    Object& slot = AddRect(row, std::string(name) + " Slot", Sized({360, 300}));
    Object& frame = AddImage(slot, "Chosen", Filling({-8, -8}), "ui/card", kAccent).Owner();
    CanvasImage& card = AddImage(slot, name, Filling(), "ui/card", kRaised);
    MakeButton(card).clickEvent.Connect(std::move(pressed));
    AddLabel(card.Owner(), "Title", Across(1, -16, 52), title, HeadingText(48));
    Object& picture = AddIcon(card.Owner(), "Picture", At(anchor::kCenter, {0, -1}, {120, 120}), icon).Owner();
    AddLabel(card.Owner(), "How", Across(0, 14, 52, 16), how, BodyText(24), kMuted);
    Object& tick = AddIcon(slot, "Tick", At(anchor::kTopRight, {-14, -14}, {56, 56}), "ui/disc", kAccent).Owner();
    AddIcon(tick, "Check", Filling({12, 12}), "icons/check");
    return {&picture, {frame, tick}};
}

void AddControlsPicker(Scene& scene) {
    Object& root = AddCanvas(scene, "Controls Select", kTutorialCanvasOrder + 1);
    auto& screen = root.Add<ControlsSelectScreen>();
    AddScrim(root);
    Object& panel = AddPanel(root, "Panel", Sized({900, 600}));
    AddLabel(panel, "Title", Across(1, -30, 64), "HOW DO YOU WANT TO STEER?", HeadingText(48));

    LayoutGroup& row = AddRow(panel, "Choices", Around(anchor::kCenter, {0, 0}, {800, 300}), 48);
    const Choice tilt = AddChoice(row.Owner(), "Tilt Choice", "TILT", "icons/phone", "Tilt the phone, or A, D",
                                  [&screen] { screen.SelectLeftPressed(); });
    const Choice touch = AddChoice(row.Owner(), "Touch Choice", "TOUCH", "icons/touch", "Drag a finger or the mouse",
                                   [&screen] { screen.SelectRightPressed(); });
    screen.tiltControlsTrans = *tilt.picture;
    screen.touchControlsTrans = *touch.picture;
    screen.tiltMarks = tilt.marks;
    screen.touchMarks = touch.marks;
    screen.arrowTrans =
        AddIcon(panel, "Arrow", At(anchor::kCenter, {0, 170}, {36, 36}), "icons/arrow-down", kAccent).Owner();
    Button& done = AddButton(panel, "Done Button", At(anchor::kBottom, {0, 28}, kButtonSize), "DONE");
    done.clickEvent.Connect([&screen] { screen.DonePressed(); });
    screen.doneButton = done.Owner();
}

}  // namespace

void AddTutorial(Scene& scene) {
    AddLessons(scene);
    AddControlsPicker(scene);
}

}  // namespace velo
