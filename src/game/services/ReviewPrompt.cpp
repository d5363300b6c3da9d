/*
 * Decides when to ask for feedback from two stored preferences, a play count and a flag that says
 * the question was asked. Title visits and finished runs feed the same count, and whichever check
 * comes due first sets the flag that silences both. The flag is set as the answer is given, so a
 * caller that gets true has to show its dialog.
 */
#include "game/services/ReviewPrompt.h"

#include <limits>

#include "game/persistence/Cloud.h"
#include "game/persistence/PlayerDataManager.h"
#include "platform/system/Preferences.h"

namespace velo::ReviewPrompt {
namespace {

constexpr std::string_view kAskedKey = "AskedForFeedback";
constexpr std::string_view kPlayCountKey = "AskedForFeedback-Playcount";
constexpr int kTitleVisits = 5;       ///< Counted before the title asks.
constexpr int kTitleUnlockLevel = 3;  ///< Of the career, before the title asks.
constexpr int64_t kRunsBeforeAsking = 12;

bool Asked() { return Preferences::Current().GetInt(kAskedKey) != 0; }
int PlayCount() { return Preferences::Current().GetInt(kPlayCountKey); }
void SetPlayCount(int count) { Preferences::Current().SetInt(kPlayCountKey, count); }
void MarkAsked() { Preferences::Current().SetInt(kAskedKey, 1); }

}  // namespace

bool DueAtTitle() {
    const int count = PlayCount();
    // Visits that find counts 0 to 4 only add one; the visit that finds 5 is due, if the level
    // suffices.
    if (count >= kTitleVisits && count < std::numeric_limits<int>::max() &&
        PlayerDataManager::i()->GetPlayer().UnlockLevel() >= kTitleUnlockLevel && !Asked()) {
        MarkAsked();
        return true;
    }
    SetPlayCount(count == std::numeric_limits<int>::max() ? count : count + 1);
    return false;
}

bool DueAtRunEnd() {
    const int count = PlayCount();
    const int64_t limit = CVN::Cloud::i()->GetRemoteConfigLong("AskForReviewPlayCount", kRunsBeforeAsking);
    // With a limit of 12, a stored count of 10 gives 11 and waits, while 11 gives 12 and is due.
    // The sum is widened so that a full int cannot overflow.
    if (int64_t{count} + 1 < limit || Asked()) {
        SetPlayCount(count == std::numeric_limits<int>::max() ? count : count + 1);
        return false;
    }
    MarkAsked();
    return true;
}

}  // namespace velo::ReviewPrompt
