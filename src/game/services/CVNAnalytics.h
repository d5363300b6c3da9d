#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The way to the analytics service, which takes names and texts in one form: blanks become underscores, and an event
/// with parameters is in lower case, its name cut after 31 characters.
namespace velo::CVNAnalytics {

using Parameters = std::vector<std::pair<std::string, std::string>>;

/// The service's own events.
enum class AnalyticEvent {
    AppOpen = 0,
    LoggedIn = 1,
    EarnedCurrency = 2,
    SpendCurrency = 3,
    Share = 4,
    TutorialBegin = 5,
    TutorialComplete = 6,
    ViewStoreItem = 7
};

/// Keeps the letter case.
void TrackEvent(std::string_view name);
void TrackEvent(std::string_view name, const Parameters& metaDict);
void TrackEvent(AnalyticEvent event, const Parameters& metaDict);
void TrackScreen(std::string_view name);

}  // namespace velo::CVNAnalytics
