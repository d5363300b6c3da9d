/*
 * Answers questions about the loaded events: which has a key, which run now, which comes next in
 * the rotation, and how a target reads as text. The lists are filtered anew from `eventsList_` on
 * each call and share its event objects, so a change to an event shows in both. The texts come
 * from a word table of their own, looked up by `WordsFor`.
 */
#include "game/scoring/EventInfoManager.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "game/persistence/Cloud.h"
#include "game/persistence/UpdateManager.h"

namespace velo {
namespace {

struct TargetWords {
    std::string_view targetType, verb, singular, plural;
};

// Separate from the table for ordinary challenges, and the same id can read differently:
// "AIR_TIME" is "Fly for" some "Seconds" here, but "Spend" and "Air Time" there. Both forms are
// written out, so no plural marks are handled.
constexpr TargetWords kTargetWords[] = {
    {"NEAR_MISS", "Get", "Near Miss", "Near Misses"},
    {"NEAR_MISS_TREE", "Near miss", "Tree", "Trees"},
    {"NEAR_MISS_ROCK", "Near miss", "Rock", "Rocks"},
    {"HIT_BUSH", "Hit", "Bush", "Bushes"},
    {"AIR_TIME", "Fly for", "Second", "Seconds"},
    {"AIR_TIME_TOTAL", "Fly for", "Second", "Seconds"},
    {"ALIVE_TIME", "Survive for", "Second", "Seconds"},
    {"SURVIVAL", "Survive"},
    {"TRICK", "Do", "Trick", "Tricks"},
    {"SPIN", "Do", "Spin", "Spins"},
    {"SPIN_720", "Do", "720", "720s"},
    {"SPIN_1080", "Do", "1080", "1080s"},
    {"FLIP", "Do", "Flip", "Flips"},
    {"GRAB_TIME", "Grab your board for", "Seconds", "Seconds"},
    {"GRAB_TIME_TOTAL", "Grab your board for", "Seconds", "Seconds"},
    {"FLAGS", "Pass through", "Flags", "Flags"},
    {"JUMP", "Go off", "Jump", "Jumps"},
    {"JUMP_PIT", "Jump over", "Pit", "Pits"},
    {"SCORE", "Score", "Points", "Points"},
    {"CLOSE_CALLS_PERFECT", "Score"},
    {"SPEED_TARGET", "Reach", "Speed Target", "Speed Target"},
    {"COLLECT_COIN", "Collect", "Coin", "Coins"},
    {"COLLECT_2X_MULTIPLIER", "Collect", "2X Multiplier", "2X Multipliers"},
    {"DISTANCE_TRAVELED", "Travel", "Mile", "Miles"},
    {"DISTANCE_NO_SCORE", "Travel", "Mile Without Scoring", "Miles Without Scoring"},
};

// Returns a copy, because the empty words for an unlisted target are a temporary. Copying is
// cheap: the views point to literals.
TargetWords WordsFor(const EventInfo& event) {
    const auto found = std::ranges::find(kTargetWords, event.targetType, &TargetWords::targetType);
    return found == std::end(kTargetWords) ? TargetWords() : *found;
}

}  // namespace

void EventInfoManager::OnEnable() {
    Listen(UpdateManager::checkedVersionEvent, [this](VersionStatus status) {
        if (status == VersionStatus::Latest && IgnoresDownloadedCopy()) checkedForUpdates_ = true;
    });
}

bool EventInfoManager::IgnoresDownloadedCopy() const {
    return CVN::Cloud::i()->debugSettings.loadLocalSkyloomFilesOnly;
}

std::shared_ptr<EventInfo> EventInfoManager::GetEvent(std::string_view key) const {
    // The projection reads `key` through each shared pointer, so the list must not hold null
    // pointers.
    const auto found = std::ranges::find(eventsList_, key, &EventInfo::key);
    return found == eventsList_.end() ? nullptr : *found;
}

EventList EventInfoManager::GetManualEvents() const {
    // Read once, so that every event is judged at the same moment.
    const DateTime now = CVN::Cloud::GetCurrentUniversalTime();
    EventList running;
    std::ranges::copy_if(eventsList_, std::back_inserter(running), [now](const auto& event) {
        const auto start = DateTime::Parse(event->startTimeUTC), end = DateTime::Parse(event->endTimeUTC);
        // Both ends are exclusive: an event is not yet running at the exact moment of its start.
        // One with a single date, or with text that does not parse as a date, is in neither this
        // list nor the automatic one, which requires both texts to be empty.
        return event->active && start && end && *start < now && now < *end;
    });
    return running;
}

EventList EventInfoManager::GetAutomaticEvents() const {
    EventList rotation;
    std::ranges::copy_if(eventsList_, std::back_inserter(rotation), [](const auto& event) {
        return event->active && event->startTimeUTC.empty() && event->endTimeUTC.empty();
    });
    return rotation;
}

std::shared_ptr<EventInfo> EventInfoManager::GetNextAutomaticEvent(std::string_view eventName) const {
    const EventList rotation = GetAutomaticEvents();
    if (rotation.empty()) return nullptr;
    // Of three events, the first gives 1 and the last gives 3, which wraps to 0. For an unknown
    // name the search ends at 3, so this is 4 and also wraps to the first. A rotation of one
    // returns that same event.
    const size_t next = std::ranges::find(rotation, eventName, &EventInfo::key) - rotation.begin() + 1;
    return rotation[next < rotation.size() ? next : 0];
}

std::string EventInfoManager::ChallengeMapDescription(const EventInfo* event) {
    if (!event) return {};
    // The verb stays outside the tags, and the amount and unit are highlighted, as in "Travel"
    // followed by "5 Miles". The postfix directly follows the number, so a speed target reads
    // "60MPH Speed Target".
    return fmt::format("{} <color=orange><size=48>{}{} {}</size></color>", WordsFor(*event).verb,
                       FormatNumber(event->score), ChallengePostfix(event), ChallengeUnitStr(event, event->score));
}

std::string EventInfoManager::ChallengePostfix(const EventInfo* event) {
    return event && event->targetType == "SPEED_TARGET" ? "MPH" : "";
}

std::string EventInfoManager::ChallengeUnitStr(const EventInfo* event, int count) {
    if (!event) return {};
    const TargetWords words = WordsFor(*event);
    // 0 takes the plural and negative counts the singular, as with the words of ordinary
    // challenges.
    return std::string(count == 1 || count < 0 ? words.singular : words.plural);
}

}  // namespace velo
