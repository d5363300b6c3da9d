#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "game/frame/SingletonScript.h"
#include "platform/system/DateTime.h"

namespace velo {

/// Remembers named moments across restarts, in local time and to the second.
class TimestampManager : public SingletonScript<TimestampManager> {
public:
    void StampTime(const std::string& name);
    void StampTime(const std::string& name, DateTime localTime);
    void ClearStamp(const std::string& name);

    /// Negative for a stamp in the future, and -1 when there is none.
    int SecondsSinceStamp(const std::string& name);
    std::optional<DateTime> DateTimeForTimeStamp(const std::string& name);

private:
    std::unordered_map<std::string, DateTime::Parts> stampDict_;
};

}  // namespace velo
