/*
 * Builds one map pin as a tree of objects and hands the parts to its WorldMapPinUI. BuildMapPin
 * adds that component first; the helpers then hang head, captions, timers and popup below it and
 * store what they make in the component's fields. Later steps read what earlier ones left there or
 * named, so the order of calls matters: the timers look up the head's "Bob" object, the popup
 * needs the pin's button, and the closing loop needs the caption groups. Parts that stand for
 * different states are built side by side, several of them in the same place.
 */
#include "content/map/MapPin.h"

#include "content/style/Widgets.h"
#include "content/ui/SkillStars.h"
#include "engine/ui/CanvasGroup.h"
#include "game/map/MapDecorations.h"
#include "game/map/PinPopupPlacer.h"
#include "game/map/WorldMapPinGroups.h"
#include "game/map/WorldMapPinUI.h"
#include "game/map/WorldMapUI.h"
#include "game/ui/RewardGroup.h"
#include "game/ui/SkillGroup.h"

namespace velo {
namespace {

using namespace style;

// Heights are measured up from the pin's point, to the middle of each part. The head reaches from
// 24 to 100 and a caption, 40 high, from 102 to 142, so a change to one needs a look at the
// others.
constexpr float kHeadY = 62, kHeadSize = 76, kHeaderY = 122;
/// The em of a popup's subheader, under its title.
constexpr float kSubheaderSize = 24;
constexpr Color kHead = Rgb(0x1B2340);

// The connection keeps a reference to the pin, so the component has to live as long as the button
// can be pressed. Here both belong to the same tree.
void OnClick(Button& button, WorldMapPinUI& pin, void (WorldMapPinUI::*handler)()) {
    button.clickEvent.Connect([&pin, handler] { (pin.*handler)(); });
}

RewardGroup& AddRewardRow(Object& parent, std::string name, const Place& place, float size,
                          Vec2 align = anchor::kCenter) {
    Object& row = AddRow(parent, std::move(name), place, 6, align).Owner();
    auto& group = row.Add<RewardGroup>();
    // The amount's box is 2.6 times the icon's size, so one size scales the whole row: 26 gives a
    // box 67.6 wide. A longer figure needs a wider factor or a label that fits its text.
    group.rewardIcon = AddIcon(row, "Icon", Sized({size, size}), "icons/gas-cap", kGold);
    group.rewardText = AddLabel(row, "Amount", Sized({size * 2.6f, size}), "0", NumberText(size, anchor::kLeft), kGold);
    return group;
}

/// A caption on a slanted plate over the head.
WorldMapPinHeaderUI& AddHeader(Object& body, std::string name, Color plate = kInk, float width = 200) {
    Object& root = AddRect(body, std::move(name), Around(anchor::kBottom, {0, kHeaderY}, {width, 40}));
    auto& header = root.Add<WorldMapPinHeaderUI>();
    header.background = AddImage(root, "Background", Filling(), "ui/plate", plate.WithAlpha(0.92f));
    header.headerText = AddLabel(root, "Text", Filling({14, 2}), {}, HeadingText(22));
    header.bodyIcon = AddIcon(root, "Icon", At(anchor::kLeft, {-22, 0}, {34, 34}), {});
    // The icon starts switched off and without a picture, so a plain caption shows text alone. The
    // event caption turns its own on again.
    header.bodyIcon->SetEnabled(false);
    return header;
}

/// A ring that swells out of the head and fades, again and again.
void AddGlow(Object& parent, Color color) {
    Object& glow = AddRect(parent, "Glow", Filling());
    auto& ring = glow.Add<MapPinGlow>();
    ring.image = AddIcon(glow, "Ring", Filling(), "ui/ring", color);
    // Of the 0.6 the ring grows, 0.45 falls in the first 0.6 of the curve, so it bursts out and
    // then slows.
    ring.scaleCurve = {{0, 1}, {0.6f, 1.45f}, {1, 1.6f}};
    ring.duration = 1.6f;
}

// Uses the captions' component but stands in the head's place and fills in the icon alone. Code
// that treats all these groups alike has to allow for the text and background not being assigned
// here.
WorldMapPinHeaderUI& AddIconHeader(Object& body, std::string name, std::string_view icon, Color color) {
    Object& root = AddRect(body, std::move(name), Around(anchor::kBottom, {0, kHeadY}, {kHeadSize, kHeadSize}));
    auto& header = root.Add<WorldMapPinHeaderUI>();
    header.bodyIcon = AddIcon(root, "Icon", Sized({48, 48}), icon, color);
    return header;
}

void AddHead(Object& body, WorldMapPinUI& pin) {
    // What hangs under this object bobs with the head. The timer, dot, checkmark, button and popup
    // are kept out of it and stay still. AddTimers finds it by this name.
    Object& bob = AddRect(body, "Bob");
    pin.mapBobber = bob.Add<MapBobber>();
    pin.mapBobber->maxHeight = 4;
    AddImage(bob, "Stem", Around(anchor::kBottom, {0, 12}, {8, 28}), "ui/plate", kInk);
    const Place head = Around(anchor::kBottom, {0, kHeadY}, {kHeadSize, kHeadSize});
    pin.glowPin = RectTransform::Of(AddRect(bob, "Glow Pin", Around(anchor::kBottom, {0, kHeadY}, {112, 112})));
    AddIcon(pin.glowPin->Owner(), "Ring", Filling(), "ui/ring", kGold);
    // Eight larger than the head and added before it, so that a rim of 4 shows all round.
    AddIcon(bob, "Outline", Around(anchor::kBottom, {0, kHeadY}, {kHeadSize + 8, kHeadSize + 8}), "ui/disc", kAccent);
    pin.pinIcon = AddIcon(bob, "Head", head, "ui/disc", kHead);
    pin.iconImages.emplace_back(
        AddIcon(bob, "Type Icon", Around(anchor::kBottom, {0, kHeadY}, {44, 44}), "icons/flag"));
    pin.lockImage = AddIcon(bob, "Lock", Around(anchor::kBottom, {24, kHeadY - 24}, {32, 32}), "icons/lock", kMuted);

    // The captions share one place over the head, so two shown at once would cover each other.
    // Nothing here hides any of them.
    pin.regularBodyGroup = AddHeader(bob, "Regular Header", kAccent);
    pin.arcadeBodyGroup = AddHeader(bob, "Arcade Header", kAccent);
    pin.challengeBodyGroup = AddHeader(bob, "Challenge Header");
    // Its colour and its clock tell an event from a challenge at a glance.
    pin.eventBodyGroup = AddHeader(bob, "Event Header", Rgb(0x0F6E7A), 230);
    SetPlace(pin.eventBodyGroup->bodyIcon->Owner(), At(anchor::kLeft, {26, 0}, {28, 28}));
    // The wider left margin makes room for the clock, and the wider plate pays for it: 230 - 46 -
    // 14 leaves 170 for the text, against 172 in a plain caption.
    SetPlace(pin.eventBodyGroup->headerText->Owner(), Inset(46, 2, 14, 2));
    pin.eventBodyGroup->bodyIcon->SetEnabled(true);
    pin.multiRunBodyGroup = AddHeader(bob, "Multi-Run Header", kRaised);
    pin.multiRunBodyGroup->progressBarImage =
        AddProgressBar(pin.multiRunBodyGroup->Owner(), "Progress", Across(0, -8, 8, 10), 0.03f, kGood);
    WorldMapPinHeaderUI& versus = AddHeader(bob, "Player Match Header", Rgb(0x7A2BD0));
    pin.playerMatchBodyGroup = versus;
    pin.playerMatchSkillGroup =
        AddSkillStars(AddRow(versus.Owner(), "Stars", Around(anchor::kTop, {0, 14}, {130, 22}), 2).Owner(), 22, kGold);

    WorldMapPinHeaderUI& box = AddIconHeader(bob, "Reward Box", "icons/box", kGold);
    AddGlow(box.Owner(), kGold);
    // AddGlow appends its ring after the icon; moved to the front of the children, it lies behind
    // the icon instead.
    box.Owner().Child("Glow")->SetSiblingIndex(0);
    // The same box as the closed one, white as every pin's icon, with its lid lifted.
    AddIcon(box.Owner(), "Broken Icon", Sized({48, 48}), "icons/box-open");
    box.bodyIcon->Owner().SetName("Icon");
    pin.rewardBoxBodyGroup = box;
    pin.challengePathUpcomingGroup = AddIconHeader(bob, "Upcoming", "icons/flag", kMuted);
    pin.challengePathRewardGroup = AddIconHeader(bob, "Path Reward", "icons/box", Rgb(0xD8E2F0));
    // Under the point, like a price tag, where it never covers a neighbour's caption.
    pin.rewardGroup = AddRewardRow(bob, "Reward", Around(anchor::kBottom, {0, -20}, {150, 30}), 26);

    pin.glowShowPin = RectTransform::Of(AddRect(bob, "Glow Show Pin", head));
    pin.glowShowPinIcon = AddIcon(pin.glowShowPin->Owner(), "Ring", Filling(), "ui/ring", kGold);
}

// Must follow AddHead, as the "Bob" child is used without a check. The event timer's plate reaches
// from -67 to -37, just below the reward row, which ends at -35.
void AddTimers(Object& body, WorldMapPinUI& pin) {
    // Under the reward, which an event shows too.
    Object& timer = AddRect(body, "Timer", Around(anchor::kBottom, {0, -52}, {150, 30}));
    pin.timerPinGroup = timer.Add<TimerPinGroup>();
    AddImage(timer, "Background", Filling(), "ui/plate", kInk.WithAlpha(0.85f));
    pin.timerPinGroup->timerText = AddLabel(timer, "Text", Filling({10, 2}), {}, NumberText(20), kGold);
    // With the head, which it covers with the box's own.
    Object& video = AddRect(*body.Child("Bob"), "Video Box");
    pin.rewardedVideoPinGroup = video.Add<RewardedVideoPinGroup>();
    // This plate covers nearly the same strip as the reward row, so the two would overlap if shown
    // together.
    Object& plate = AddRect(video, "Timer", Around(anchor::kBottom, {0, -18}, {150, 30}));
    AddImage(plate, "Background", Filling(), "ui/plate", kInk.WithAlpha(0.85f));
    pin.rewardedVideoPinGroup->timerText = AddLabel(plate, "Text", Filling({10, 2}), {}, NumberText(20), kBoost);
    Object& head = AddRect(video, "Head", Around(anchor::kBottom, {0, kHeadY}, {kHeadSize, kHeadSize}));
    AddGlow(head, kBoost);
    // Negative margins let the disc stand out by 4 on each side, which matches the rim of the
    // ordinary head.
    AddIcon(head, "Outline", Filling({-4, -4}), "ui/disc", kBoost);
    pin.videoBoxHead = AddIcon(head, "Disc", Filling(), "ui/disc", kHead);
    AddIcon(head, "Box", Sized({48, 48}), "icons/box", kBoost);
    // Whatever the box holds costs nothing but a moment.
    Object& badge = AddImage(head, "Badge", Around(anchor::kTop, {0, 18}, {104, 34}), "ui/plate", kAccent).Owner();
    pin.videoBoxBadge = AddLabel(badge, "Text", Filling({14, 2}), "FREE", HeadingText(26));
    badge.Add<MapBadgeUI>().text = pin.videoBoxBadge;
}

// Needs the pin's button to exist, as the placer takes its rectangle. At rest the panel begins at
// 180, above the button's upper edge at 168.
void AddPopup(Object& root, WorldMapPinUI& pin) {
    Object& panel = AddPanel(root, "Popup", Around(anchor::kBottom, {0, 330}, {480, 300}));
    auto& popup = panel.Add<WorldMapPinPopup>();
    // The free ride's large title, set higher than the header row so that the subheader under it keeps clear.
    popup.headerText = AddLabel(panel, "Header", Across(1, -34, 50, 24), {}, HeadingText(42));
    // This row and the large header overlap at the top of the panel, so a popup has room for one
    // of them at a time.
    Object& header = AddRect(panel, "Header Row", Across(1, -44, 56, 24));
    popup.headerLayoutGroup = header;
    popup.bodyIcon = AddIcon(header, "Icon", At(anchor::kLeft, {}, {48, 48}), "icons/flag", kAccent);
    // One line, as the row holds no more, and never smaller than the subheader under it: the popup narrows no further.
    TextStyle title = HeadingText(28, anchor::kLeft);
    // The limit is a fraction of the style's own size: 24 / 28, about 0.86. A subheader larger
    // than 28 would push it above 1.
    title.shrinkTo = kSubheaderSize / title.size;
    popup.titleText = AddLabel(header, "Title", Inset(58, 0, 150, 0), {}, title);
    // Against the right edge and as wide as its figure, so that the title may take the rest of the row.
    pin.popupRewardGroup = AddRewardRow(header, "Reward", At(anchor::kRight, {}, {120, 40}), 32, anchor::kRight);
    pin.popupRewardGroup->rewardText->SetFit(Label::Fit::Width);
    // Pin and popup refer to the same row, so a change through either shows in both.
    popup.headerRewardGroup = pin.popupRewardGroup;
    popup.subheaderText = AddLabel(panel, "Subheader", Across(1, -86, 30, 24), {}, BodyText(kSubheaderSize), kMuted);
    popup.descriptionText = AddLabel(panel, "Description", Across(1, -136, 56, 24), {}, BodyText(26));
    Object& progress = AddRect(panel, "Progress", Across(0, 104, 14, 40));
    AddImage(progress, "Track", Filling(), "ui/plate", kRaised);
    popup.multiRunPopupProgressBarImage = AddProgressBar(progress, "Fill", Filling(), 0, kGood);
    popup.multiRunProgressGO = progress;
    // Lies in the same band as the progress bar above the buttons; the two would overlap.
    pin.weeklyLeaderboardTimeLeft = AddLabel(panel, "Time Left", Across(0, 96, 30, 24), {}, HeadingText(26));
    popup.playButton = AddButton(panel, "Play Button", Around(anchor::kBottom, {0, 46}, {220, 64}), "PLAY",
                                 Tone::Accent, "icons/play");
    OnClick(*popup.playButton, pin, &WorldMapPinUI::PlayPressed);
    // Claim takes exactly the place of play, so one has to be hidden while the other is offered.
    popup.claimButton = AddButton(panel, "Claim Button", Around(anchor::kBottom, {0, 46}, {220, 64}), "CLAIM",
                                  Tone::Accent, "icons/gas-cap");
    OnClick(*popup.claimButton, pin, &WorldMapPinUI::ClaimPressed);
    pin.popup = popup;
    auto& placer = panel.Add<PinPopupPlacer>();
    // Clear of the back button and the currency bar.
    placer.topMargin = 100;
    placer.pin = RectTransform::Of(pin.pinButton->Owner());
    placer.title = popup.titleText;
    pin.popupPlacer = placer;
}

}  // namespace

void BuildMapPin(Object& root) {
    // The pivot is the bottom middle, so the pin's position is the spot its point touches,
    // whatever the size of the rectangle.
    SetPlace(root, {anchor::kBottomLeft, anchor::kBottomLeft, anchor::kBottom, {}, {120, 120}});
    auto& pin = root.Add<WorldMapPinUI>();
    pin.rect = RectTransform::Of(root);
    Object& body = AddRect(root, "Body");
    pin.bodyGroup = RectTransform::Of(body);
    AddHead(body, pin);
    AddTimers(body, pin);
    // On the ground, under the bobbing head.
    Object& dot = AddRect(root, "Dot", Around(anchor::kBottom, {0, 0}, {22, 12}));
    pin.pinDot = dot.Add<WorldMapPinDot>();
    pin.pinDot->image = AddIcon(dot, "Image", Filling(), "ui/disc", kInk.WithAlpha(0.6f));
    pin.pinDot->regularImage = RequireSprite("ui/disc");
    pin.pinDot->grayImage = RequireSprite("ui/ring");
    // Beside the body, which a won step hides.
    Object& check = AddRect(root, "Checkmark");
    pin.checkmarkGroup = check.Add<CheckmarkPinGroup>();
    AddImage(check, "Stem", Around(anchor::kBottom, {0, 12}, {8, 28}), "ui/plate", kInk);
    // The disc is 64 and its outline 72, which keeps the rim of 4 but makes a won step smaller
    // than a full head.
    const Place disc = Around(anchor::kBottom, {0, kHeadY}, {kHeadSize - 12, kHeadSize - 12});
    AddIcon(check, "Outline", Around(anchor::kBottom, {0, kHeadY}, {kHeadSize - 4, kHeadSize - 4}), "ui/disc", kInk);
    pin.checkmarkDisc = AddIcon(check, "Disc", disc, "ui/disc", kGood);
    AddIcon(check, "Check", Around(anchor::kBottom, {0, kHeadY}, {36, 36}), "icons/check", kInk);
    // A direct child of the pin, as the overlay's handler expects.
    CanvasImage& touch = AddImage(root, "Pin Button", Around(anchor::kBottom, {0, 80}, {140, 176}), {}, kClear);
    // The image is clear, so this flag is what lets it catch presses. It reaches from -8 to 168
    // and so covers stem, head and caption.
    touch.takesPointer = true;
    pin.pinButton = MakeButton(touch);
    // The map's interface is looked up at each press, not while building. It is not told which pin
    // was pressed and has to know that itself.
    pin.pinButton->clickEvent.Connect([] { WorldMapUI::i()->PressedPin(); });
    AddPopup(root, pin);
    // Gives each caption a group of its own, so that it can be handled as a whole apart from the
    // head. The last two entries take the label's parent, because the plate behind the text
    // belongs to the caption too. This has to come after all the parts exist, and a new caption
    // must be added to the list.
    for (Object* caption :
         {&pin.regularBodyGroup->Owner(), &pin.arcadeBodyGroup->Owner(), &pin.challengeBodyGroup->Owner(),
          &pin.eventBodyGroup->Owner(), &pin.multiRunBodyGroup->Owner(), &pin.playerMatchBodyGroup->Owner(),
          &pin.rewardGroup->Owner(), &pin.timerPinGroup->Owner(),
          pin.rewardedVideoPinGroup->timerText->Owner().Parent(), pin.videoBoxBadge->Owner().Parent()})
        pin.captionGroups.emplace_back(caption->Add<CanvasGroup>());
}

}  // namespace velo
