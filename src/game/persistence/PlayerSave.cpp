/*
 * Keeps one player's record in memory and notes what has changed since the dirty state was last
 * cleared. Changes to items and the career assign a field, mark its stored key with `SetDirtyKey`
 * and end in `UpdateTime`, which stamps the record, sets the dirty flag and moves whole seconds
 * from `timeElapsed_` to `secondsPlayed_`. `SetDeviceAttributes` and `AddSecondsPlayed` mark keys
 * without that last step, so they do not make the record dirty by themselves.
 */
#include "game/persistence/PlayerSave.h"

#include "game/persistence/ChallengePathSave.h"
#include "game/persistence/Cloud.h"
#include "game/persistence/EventSave.h"
#include "game/rider/ConfiguredItem.h"
#include "platform/system/Device.h"

namespace velo {
namespace {

using CVN::Cloud;

constexpr double kSecondsPerDay = 24 * 60 * 60;

// Takes the place of a time that is unset or does not parse, so that real stamps compare as newer.
DateTime LongAgo() { return *DateTime::FromParts({.year = 2000}); }

bool Holds(const PlayerSave::List& list, std::string_view text) { return std::ranges::find(list, text) != list.end(); }

/// Every text is parsed and written again, so one that does not parse becomes "".
template <class Record>
PlayerSave::List Without(const PlayerSave::List& texts, std::string Record::*name, const std::string& unwanted) {
    PlayerSave::List kept;
    for (const std::string& text : texts) {
        const Record record(text);
        if (record.*name != unwanted) kept.push_back(record.ToString());
    }
    return kept;
}

}  // namespace

PlayerSave::PlayerSave()
    : creationTime_(Cloud::GetCurrentTime().ToString()), lastUpdateTimeUTC_(LongAgo().ToString()) {}

void PlayerSave::SetGameCenterID(std::string id, std::string teamId) {
    gameCenterId_ = std::move(id);
    gameCenterTeamId_ = std::move(teamId);
}

void PlayerSave::SetDeviceAttributes() {
    const auto note = [this](const char* key, OptionalText& field, const std::string& value) {
        // An unset field differs from every value, even "", so setting it for the first time marks
        // its key.
        if (std::exchange(field, value) != value) SetDirtyKey(key);
    };
    note("lastBundleVersion", lastBundleVersion_, Device::ApplicationVersion());
    note("lastDeviceName", lastDeviceName_, Device::Model());
    note("lastOSName", lastOSName_, Device::OperatingSystem());
}

DateTime PlayerSave::GetLastUpdatedTime() const {
    const std::optional<DateTime> utc = DateTime::Parse(lastUpdateTimeUTC_);
    // The two clocks are read moments apart, so the difference is rounded: two hours ahead of UTC,
    // 7199.9999 becomes 7200.
    const double zoneOffset = std::round(Cloud::GetCurrentTime().SecondsSince(Cloud::GetCurrentUniversalTime()));
    return utc ? utc->AddSeconds(zoneOffset) : LongAgo();
}

DateTime PlayerSave::GetLastChallengeUpdateTime() const {
    return DateTime::Parse(LastChallengeUpdateTime()).value_or(LongAgo());
}

// `time` has to be local time, as that is what it is compared with. One that does not parse is an
// empty optional, which is never greater, so the answer is false.
bool PlayerSave::IsNewerTime(std::string_view time) const { return DateTime::Parse(time) > GetLastUpdatedTime(); }

// Must not call `UpdateTime`, which itself calls this.
void PlayerSave::AddSecondsPlayed(int seconds) {
    secondsPlayed_ = SaturatingAdd(secondsPlayed_, seconds);
    SetDirtyKey("secondsPlayed");
}

void PlayerSave::KeepTime() { timeElapsed_ += Time::Delta(); }

void PlayerSave::CountAheadOf(int seconds) {
    if (secondsPlayed_ > seconds) return;
    // With 100 seconds played and `seconds` at 130, `ahead` is 31: the total becomes 131 and
    // `timeElapsed_` goes from 0 to -31. After 40 more seconds of play it stands at 9, and the
    // next `UpdateTime` makes the total 140, as if nothing had been counted ahead. The sum is done
    // in double because `seconds + 1` can overflow an int.
    const int ahead = TruncateToInt(static_cast<double>(seconds) + 1 - secondsPlayed_);
    AddSecondsPlayed(ahead);
    timeElapsed_ -= static_cast<float>(ahead);
}

DateTime PlayerSave::NextDate(DayOfWeek day) {
    const DateTime today = Cloud::GetCurrentTime().Date();
    // Relies on `DateTime()` being a Monday.
    const int daysSinceAMonday = RoundToInt(today.SecondsSince(DateTime()) / kSecondsPerDay);
    const int weekday = (daysSinceAMonday + 1) % 7;
    // Adding 6 before the modulo and 1 after it gives 1 to 7 days. From Wednesday (3) to Sunday
    // (0), (0 - 3 + 6) % 7 + 1 is 4; from a day to itself it is 7. The 6 also keeps the left side
    // of % from going negative.
    return today.AddSeconds(((static_cast<int>(day) - weekday + 6) % 7 + 1) * kSecondsPerDay);
}

double PlayerSave::WeeklyLeaderboardTimeLeft() {
    return NextDate(DayOfWeek::Sunday).SecondsSince(Cloud::GetCurrentTime());
}

bool PlayerSave::HasUnlocked(std::string_view item) const { return Holds(unlockedItems_, item); }

void PlayerSave::UnlockItems(const List& items) {
    List unlocked = unlockedItems_;
    for (const std::string& item : items) {
        // Checks the growing copy, so an item given twice is added once.
        if (!Holds(unlocked, item)) unlocked.push_back(item);
    }
    // Nothing is marked or stamped when all the items were held already.
    if (unlocked.size() != unlockedItems_.size()) SetUnlockedItems(std::move(unlocked));
}

void PlayerSave::SetUnlockLevel(int level, int maxUnlockLevel) {
    // The lower bound is applied last, so even a negative maximum gives 0.
    Change("unlockLevel", unlockLevel_, std::max(0, std::min(level, maxUnlockLevel)));
}

void PlayerSave::SetCharacter(const std::string& character, const std::string& outfit, const std::string& helmet,
                              const std::string& motorcycle, const std::string& paintJob, const std::string& wheels,
                              const std::string& engine) {
    const std::string rider = ConfiguredItem(character, {outfit, helmet}).ToString();
    const std::string bike = ConfiguredItem(motorcycle, {paintJob, wheels, engine}).ToString();
    if (rider == selectedCharacter_ && bike == selectedMotorcycle_) return;
    // Assigned directly, so that the one `Change` below stamps the time once for both. Both keys
    // are marked even if only one text differs.
    selectedCharacter_ = rider;
    SetDirtyKey("selectedCharacter");
    Change("selectedMotorcycle", selectedMotorcycle_, bike);
}

void PlayerSave::SetChallenges(List challenges) {
    currentChallenges_ = std::move(challenges);
    SetDirtyKey("currentChallenges");
    Change("completedChallenges", completedChallenges_, List());
}

bool PlayerSave::CompletedChallenge(std::string_view key) const { return Holds(completedChallenges_, key); }

void PlayerSave::CompleteChallenge(const std::string& key, ChallengeType) {
    // A repeated completion adds no second entry, but still marks the key and stamps the time.
    if (!CompletedChallenge(key)) completedChallenges_.push_back(key);
    SetDirtyKey("completedChallenges");
    UpdateTime();
}

void PlayerSave::CompleteChallengePathChallenge(const std::string& challengePathName, int currentNum) {
    List paths = currentChallengePaths_;
    bool matched = false;
    for (std::string& text : paths) {
        ChallengePathSave path(text);
        if (path.challengePathName != challengePathName) continue;
        // A step beyond the end would make the path invalid, and lose the reward that waits there.
        const int next = SaturatingAdd(currentNum == -1 ? path.currentPos : currentNum, 1);
        // With 3 challenges, finishing number 1 gives 2 and finishing number 2 gives 3, one past
        // the last index. A further call with -1 stays at 3.
        path.currentPos = std::min(next, static_cast<int>(path.challenges.size()));
        text = path.ToString();
        matched = true;
    }
    if (matched) SetChallengePaths(std::move(paths));
}

void PlayerSave::RemoveChallengePath(const std::string& challengePathName) {
    if (currentChallengePaths_.empty()) return;
    SetChallengePaths(Without(currentChallengePaths_, &ChallengePathSave::challengePathName, challengePathName));
}

void PlayerSave::RemoveEvent(const std::string& eventKey) {
    if (currentEvents_.empty()) return;
    // Set even when no event in the list has that key; only an empty list skips it.
    SetLastEvent(eventKey);
    SetEvents(Without(currentEvents_, &EventSave::key, eventKey));
}

void PlayerSave::SetPlayerVersusSkill(int skill, bool didWin) {
    playerVersusSkill_ = skill;
    int& tally = didWin ? playerVersusWins_ : playerVersusLosses_;
    tally = SaturatingAdd(tally, 1);
    for (const char* key : {"playerVersusSkill", "playerVersusWins", "playerVersusLosses"}) SetDirtyKey(key);
    UpdateTime();
}

void PlayerSave::SetDirtyKey(std::string_view key) {
    if (!Holds(dirtyKeys_, key)) dirtyKeys_.emplace_back(key);
}

void PlayerSave::UpdateTime() {
    lastUpdateTimeUTC_ = Cloud::GetCurrentUniversalTime().ToString();
    SetDirtyKey("lastUpdateTimeUTC");
    isDirty_ = true;
    // A debt of seconds counted ahead stays until it has been played off; a fraction of a second is dropped.
    const float elapsed = std::exchange(timeElapsed_, std::min(timeElapsed_, 0.f));
    // An elapsed 12.7 adds 12 and leaves 0; an elapsed -5 adds 0 and stays -5.
    AddSecondsPlayed(std::max(0, TruncateToInt(elapsed)));
}

void PlayerSave::ClearDirty() {
    isDirty_ = isFullyDirty_ = false;
    dirtyKeys_.clear();
}

}  // namespace velo
