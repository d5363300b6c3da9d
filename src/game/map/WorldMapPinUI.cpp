/*
 * Fills a pooled pin widget from a pin item, then shows or hides it. `SetPinItem` stores the item
 * before anything else, because the icon helper reads the type from it, and then writes texts,
 * icons, object names and rewards according to that type. `Show` turns the widget on with its
 * popup closed, and `Hide` stops its routines and clears its flags so that it can serve another
 * pin.
 */
#include "game/map/WorldMapPinUI.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasImage.h"
#include "engine/ui/Label.h"
#include "game/map/WorldMapPinGroups.h"
#include "game/map/WorldMapUI.h"
#include "game/replay/PlayerChallengeInfo.h"
#include "game/scoring/ChallengeInfo.h"
#include "game/scoring/ChallengeManager.h"
#include "game/scoring/EventInfo.h"
#include "game/ui/Dialog.h"
#include "game/ui/RewardGroup.h"

namespace velo {
namespace {

using Type = WorldMapPinItemType;

constexpr double kSecondsAnHour = 3600;

// Targets where the crash is itself the goal, for which a note that crashing is allowed would be
// pointless.
bool IsCrashTarget(std::string_view targetType) {
    return targetType == "CRASH_INTO_BUS" || targetType == "CRASH_INTO_POLICE_CAR" || targetType == "CRASH_INTO_VAN" ||
           targetType == "CRASH_INTO_HEAVY_EQUIPMENT_TRUCK";
}

// Joins action, amount and unit, with the amount in white. The plus comes straight after the
// number, before the postfix.
std::string Description(std::string_view targetType, int score, ChallengeType type, bool plus, bool crashNote) {
    std::string text =
        fmt::format("{} <color=white>{}{}{}</color> {}", ChallengeManager::ChallengeActionStr(targetType),
                    FormatNumber(score), plus ? "+" : "", ChallengeManager::ChallengePostfix(targetType),
                    ChallengeManager::ChallengeUnitStr(targetType, score));
    // The note needs both the caller's consent and a fitting challenge: a score challenge gets it,
    // but not when its target is to crash into a bus.
    const bool allowed =
        type != ChallengeType::Regular && type != ChallengeType::Fugitive && !IsCrashTarget(targetType);
    if (crashNote && allowed) text += " (crashing allowed)";
    return text;
}

// Types without a case of their own, such as Regular, read as plain "Challenge".
std::string_view SubheaderFor(ChallengeType type) {
    switch (type) {
        case ChallengeType::Score: return "Score Challenge";
        case ChallengeType::Fugitive: return "Fugitive Challenge";
        case ChallengeType::Survivor: return "Survivor Challenge";
        case ChallengeType::Player: return "Player Challenge";
        case ChallengeType::Tutorial: return "Tutorial";
        default: return "Challenge";
    }
}

/// Asks once for each kind: from then on a tap starts the video at once.

}  // namespace

void WorldMapPinUI::OnCreate() {
    Answer("WatchVideoEvent", &WorldMapPinUI::WatchVideoEvent);
    Answer("WatchVideo2Event", &WorldMapPinUI::WatchVideo2Event);
    Answer("HideDialogEvent", &WorldMapPinUI::HideDialogEvent);
    // The resting places of body and button are read once, at creation, before an animation can
    // have moved them.
    bodyStartPos_ = bodyGroup->AnchoredPosition();
    buttonStartPos_ = RectTransform::Of(pinButton->Owner()).AnchoredPosition();
    Owner().SetChildrenActive(false);
}

// Skips groups that are null or have no header label. The popup gets the text twice, in the free
// ride's header and in the title of the row, and `WorldMapPinPopup::Show` picks which of them is
// seen.
void WorldMapPinUI::SetHeaders(std::initializer_list<WorldMapPinHeaderUI*> groups, std::string_view text) {
    for (WorldMapPinHeaderUI* group : groups) {
        if (group && group->headerText) group->headerText->SetText(text);
    }
    popup->headerText->SetText(text);
    popup->titleText->SetText(text);
}

// Needs `worldMapPinItem_` to be set already. Pins without a challenge pass no challenge type.
void WorldMapPinUI::SetIcons(std::optional<ChallengeType> ct) {
    const SpritePtr sprite = WorldMapUI::i()->SpriteForType(worldMapPinItem_->type, ct);
    for (const Ref<CanvasImage>& image : iconImages) image->SetSprite(sprite);
}

void WorldMapPinUI::SetChallengeTexts(const ChallengeInfo& c) {
    const ChallengeType type = c.challengeType;
    popup->subheaderText->SetText(SubheaderFor(type));
    if (type == ChallengeType::Player) playerMatchBodyGroup->headerText->SetText(c.opponentName);
    // This one challenge shows its own written description; the others have theirs built from
    // target and score.
    if (c.key == "Tutorial-Basic") {
        popup->descriptionText->SetText(c.description);
    } else if (type == ChallengeType::MultiRun) {
        // Hidden on the popup that later pins share, so `SetPinItem` must turn it on again before
        // it fills in the next one.
        popup->subheaderText->Owner().SetActive(false);
        popup->descriptionText->SetText(Description(c.targetType, c.score, type, false, false));
    } else {
        const bool plus = type == ChallengeType::Score || type == ChallengeType::Player;
        popup->descriptionText->SetText(Description(c.targetType, c.score, type, plus, true));
    }
}

// Each unit appears only once it or a larger one is above zero: 187800 seconds give "2d 4h 10m
// left" and 3600 give "1h 0m left". Anything under a minute, negative values included, reads
// "finished".
std::string WorldMapPinUI::EventTimeLeftText(double seconds) {
    const auto whole = static_cast<long long>(std::max(seconds, 0.0));
    const long long days = whole / 86400, hours = whole % 86400 / 3600, minutes = whole % 3600 / 60;
    if (days > 0) return fmt::format("{}d {}h {}m left", days, hours, minutes);
    if (hours > 0) return fmt::format("{}h {}m left", hours, minutes);
    if (minutes > 0) return fmt::format("{}m left", minutes);
    return "finished";
}

// The item must not be null, and a challenge or event pin must carry its record, since both are
// dereferenced. This only fills the widget in; showing it is left to `Show`.
void WorldMapPinUI::SetPinItem(MapPin mapItem, Object& mapPointTrans) {
    worldMapPinItem_ = std::move(mapItem);
    const velo::WorldMapPinItem& pin = *worldMapPinItem_;
    // Undoes what a multi-run challenge shown here earlier has hidden.
    popup->subheaderText->Owner().SetActive(true);
    if (weeklyLeaderboardTimeLeft) weeklyLeaderboardTimeLeft->Owner().SetActive(pin.type == Type::Event);
    // A pooled widget keeps nothing of the pin that it showed before.
    popup->subheaderText->SetText("");
    popup->descriptionText->SetText("");
    // The player match group is left out, as it shows the opponent's name instead of a title and
    // is filled separately.
    const auto allHeaders = {regularBodyGroup.Get(), arcadeBodyGroup.Get(), challengeBodyGroup.Get(),
                             multiRunBodyGroup.Get(), eventBodyGroup.Get()};
    // Stands for the types that set no name below, such as the map box.
    std::string name = "World Map Pin (Reward)";
    switch (pin.type) {
        case Type::FreeRide:
            SetHeaders({regularBodyGroup.Get(), arcadeBodyGroup.Get()}, "Arcade");
            popup->subheaderText->SetText("Free Ride");
            SetIcons(std::nullopt);
            popup->descriptionText->SetText("Do your best in one run!");
            name = "World Map Pin (Arcade)";
            break;
        case Type::Challenge:
        case Type::MultiRunChallenge:
            SetHeaders(allHeaders, pin.challengeInfo->title);
            SetIcons(pin.challengeInfo->challengeType);
            SetChallengeTexts(*pin.challengeInfo);
            name = pin.type == Type::MultiRunChallenge ? "World Map Pin (MR Challenge)" : "World Map Pin (Challenge)";
            break;
        case Type::Event:
            SetHeaders(allHeaders, pin.eventInfo->title);
            for (WorldMapPinHeaderUI* group : allHeaders) group->bodyIcon->SetSprite(WorldMapUI::i()->eventSprite);
            popup->bodyIcon->SetSprite(WorldMapUI::i()->eventSprite);
            // For any other kind of event the subheader keeps the empty text set above.
            if (pin.eventInfo->challengeType == ChallengeType::Score) popup->subheaderText->SetText("Score Challenge");
            popup->descriptionText->SetText(Description(pin.eventInfo->targetType, pin.eventInfo->score,
                                                        pin.eventInfo->challengeType, false, true));
            if (weeklyLeaderboardTimeLeft) {
                // Read once, so that text and colour agree: 3599 seconds give "59m left" in amber,
                // 3600 give "1h 0m left" in green.
                const double left = pin.eventInfo->TimeLeft();
                weeklyLeaderboardTimeLeft->SetText(EventTimeLeftText(left));
                // Green while an hour or more is left, amber at the last.
                weeklyLeaderboardTimeLeft->color = left >= kSecondsAnHour ? Rgb(0xC5E405) : Rgb(0xE4A605);
            }
            name = "World Map Pin (Event)";
            break;
        case Type::PvP: {
            // Without a record the name is simply empty.
            const std::string opponent = pin.playerChallengeInfo ? pin.playerChallengeInfo->playerName : "";
            playerMatchBodyGroup->bodyIcon->SetSprite(WorldMapUI::i()->SpriteForType(Type::PvP, ChallengeType::Player));
            // The head and the popup show the rival's mark, as the onboarding's rival does.
            SetIcons(ChallengeType::Player);
            popup->bodyIcon->SetSprite(WorldMapUI::i()->SpriteForType(Type::PvP, ChallengeType::Player));
            playerMatchBodyGroup->headerText->SetText(opponent);
            popup->headerText->SetText(opponent);
            popup->titleText->SetText(opponent);
            popup->subheaderText->SetText("Player Challenge");
            popup->descriptionText->SetText("Score more than " + opponent + "!");
            name = "World Map Pin (Player Challenge)";
            break;
        }
        case Type::OptionalVideoReward:
        case Type::OptionalInfiniteBoostsReward:
            SetIcons(std::nullopt);
            name = "World Map Pin (Video Reward)";
            break;
        case Type::ChallengePathCompleted: name = "World Map Pin (Path Completed)"; break;
        case Type::ChallengePathUpcoming:
            // An upcoming step may have no challenge record; its picture is then asked for by pin
            // type alone.
            challengePathUpcomingGroup->bodyIcon->SetSprite(WorldMapUI::i()->SpriteForType(
                pin.type, pin.challengeInfo ? std::optional(pin.challengeInfo->challengeType) : std::nullopt));
            name = "World Map Pin (Path Upcoming)";
            break;
        // The store pin keeps the name its object already has, which is also given to its button.
        case Type::Store: name = Owner().Name(); break;
        default: SetIcons(std::nullopt); break;
    }
    // Comes after the switch so that it wins over the name by type: all pins of one path, its
    // playable step included, bear the path's name.
    if (pin.OnPath()) name = "World Map Pin (" + pin.challengePathName + ")";
    pinDot->Set(pin.type != Type::ChallengePathCompleted);
    Owner().SetName(name);
    pinButton->Owner().SetName(name);
    mapPoint_ = mapPointTrans;
    rewardGroup->SetInfo(pin.reward);
    popupRewardGroup->SetInfo(pin.reward);
}

// The order matters. Activating the children turns on every group and the popup at once, so
// closing the popup and choosing the look in `ShowPin` have to follow. A pulse left running is
// stopped first.
void WorldMapPinUI::Show() {
    StopRoutine("PulsePinHelper");
    Owner().SetActive(true);
    Owner().SetChildrenActive(true);
    popup->Hide();
    ShowPin();
    expanded_ = false;
    visible_ = true;
}

// A stopped routine can't reset `animating_` itself, so it is cleared here. Clearing `isUsed_`
// marks the widget as free, and clearing `visible_` halts the countdowns of its groups. The item
// stays held until the next `SetPinItem`.
void WorldMapPinUI::Hide() {
    StopAllRoutines();
    Owner().SetChildrenActive(false);
    Owner().SetActive(false);
    animating_ = false;
    isUsed_ = false;
    visible_ = false;
    offerOpen_ = false;
}

}  // namespace velo
