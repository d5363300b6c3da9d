/*
 * Brings names and parameters into the service's form and passes them to Analytics. Custom names
 * are rewritten here, while the service's own events are mapped from the enum to fixed names that
 * already have that form.
 */
#include "game/services/CVNAnalytics.h"

#include "engine/core/Strings.h"
#include "platform/services/Analytics.h"

namespace velo::CVNAnalytics {
namespace {

constexpr size_t kLongestName = 31;

// Only blanks are replaced, one for one, so the length stays the same.
std::string Underscored(std::string_view text) {
    std::string result(text);
    std::ranges::replace(result, ' ', '_');
    return result;
}

Analytics::Parameters Normalised(const Parameters& metaDict) {
    Analytics::Parameters parameters;
    for (const auto& [key, value] : metaDict)
        parameters.emplace_back(ToLower(Underscored(key)), ToLower(Underscored(value)));
    return parameters;
}

// A value outside the enum gives nullptr, and TrackEvent then sends nothing.
const char* StandardName(AnalyticEvent event) {
    switch (event) {
        case AnalyticEvent::AppOpen: return "app_open";
        case AnalyticEvent::LoggedIn: return "login";
        case AnalyticEvent::EarnedCurrency: return "earn_virtual_currency";
        case AnalyticEvent::SpendCurrency: return "spend_virtual_currency";
        case AnalyticEvent::Share: return "share";
        case AnalyticEvent::TutorialBegin: return "tutorial_begin";
        case AnalyticEvent::TutorialComplete: return "tutorial_complete";
        case AnalyticEvent::ViewStoreItem: return "view_item";
    }
    return nullptr;
}

}  // namespace

void TrackEvent(std::string_view name) { Analytics::LogEvent(Underscored(name)); }

void TrackEvent(std::string_view name, const Parameters& metaDict) {
    // The cut counts bytes and leaves shorter names whole; keys and values are normalised but not
    // cut.
    Analytics::LogEvent(ToLower(Underscored(name.substr(0, kLongestName))), Normalised(metaDict));
}

void TrackEvent(AnalyticEvent event, const Parameters& metaDict) {
    if (const char* name = StandardName(event)) Analytics::LogEvent(name, Normalised(metaDict));
}

void TrackScreen(std::string_view name) { Analytics::SetCurrentScreen(Underscored(name)); }

}  // namespace velo::CVNAnalytics
