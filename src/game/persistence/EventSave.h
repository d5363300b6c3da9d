#pragma once

#include <string>
#include <string_view>

#include "platform/system/DateTime.h"

namespace velo {

/// A timed event in progress, saved as "key;progress;end time;reward".
struct EventSave {
    EventSave() = default;
    /// A text that does not parse gives a record that is not valid. The reward may be left off.
    explicit EventSave(std::string_view text);
    EventSave(std::string key, std::string endTimeUTC) : key(std::move(key)), endTimeUTC(std::move(endTimeUTC)) {}

    bool IsValid() const { return !key.empty() && HasEndDateTime(); }
    /// Empty unless valid.
    std::string ToString() const;

    bool HasEndDateTime() const;
    /// An end that is no date has passed.
    bool HasExpired() const;
    /// The present, when the end is no date.
    DateTime EndDateTimeUTC() const;

    std::string key;
    int progress = 0;
    std::string endTimeUTC;
    std::string reward;  ///< A reward text, or empty.
};

}  // namespace velo
