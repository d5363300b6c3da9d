/*
 * Turns a timed event into a line of text and back, and judges by its end time whether it is valid
 * or over. The end is kept as text and parsed whenever it is asked for.
 */
#include "game/persistence/EventSave.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "game/frame/DateTimex.h"
#include "game/persistence/Cloud.h"

namespace velo {

EventSave::EventSave(std::string_view text) {
    const std::vector<std::string> parts = Split(text, ';');
    // No field may hold a ';' of its own, or the count no longer fits and the record stays empty.
    if (parts.size() != 3 && parts.size() != 4) return;
    key = parts[0];
    progress = CVN::Cloud::ParseInt(parts[1]);
    endTimeUTC = parts[2];
    if (parts.size() == 4) reward = parts[3];
}

std::string EventSave::ToString() const {
    return IsValid() ? fmt::format("{};{};{};{}", key, progress, endTimeUTC, reward) : "";
}

bool EventSave::HasEndDateTime() const { return CVN::Cloud::ValidDateString(endTimeUTC); }

bool EventSave::HasExpired() const {
    // The date is tested first because a bad one would parse as the present. At the exact end the
    // event still runs.
    return !HasEndDateTime() || CVN::Cloud::GetCurrentUniversalTime() > EndDateTimeUTC();
}

DateTime EventSave::EndDateTimeUTC() const { return DateTimex::ParseDateStringUTC(endTimeUTC); }

}  // namespace velo
