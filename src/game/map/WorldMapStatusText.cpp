/*
 * Picks one line of text from the state of the cloud connection and shows it, for most texts only
 * for a few seconds. Show and LoginFailed both begin with Reset, which cancels a running AutoHide
 * and puts the line back at rest, so a new message never inherits a half-finished slide.
 * ShowWithAutoHide then sets the text and starts the routine that slides the line down and hides
 * it.
 */
#include "game/map/WorldMapStatusText.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/ui/CanvasImage.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/Vectorx.h"
#include "game/persistence/AuthManager.h"
#include "game/persistence/Cloud.h"
#include "game/persistence/TimestampManager.h"
#include "game/scoring/ChallengeManager.h"
#include "platform/system/Clock.h"

namespace velo {
namespace {

constexpr const char* kReminderStamp = "MapUpdateReminder";
constexpr const char* kCannotConnect = "CANNOT CONNECT TO SERVER";
/// The countdown is only worth telling when the change is this near.
constexpr double kCountdownSeconds = 2 * 3600;
constexpr float kShownSeconds = 3, kSlideSeconds = 0.8f, kSlideDistance = 400;

}  // namespace

// Taken before anything moves the line, as Reset and AutoHide both return to this position.
void WorldMapStatusText::OnCreate() { startPos_ = RectTransform::Of(Owner()).AnchoredPosition(); }

std::string WorldMapStatusText::CountdownText(double seconds) {
    // A time already past counts as zero and gives "0S"; fractions are dropped, so 45.9 gives
    // "45S".
    const auto whole = static_cast<int64_t>(std::max(0.0, seconds));
    // Minutes are what is left after the full hours: 3900 seconds are 65 minutes, hence "1H 5M".
    const int64_t hours = whole / 3600, minutes = whole / 60 % 60;
    std::string left;
    if (hours > 0) {
        left = fmt::format("{}h {}m", hours, minutes);
    } else if (minutes > 0) {
        // Rounded up, so that the last part of a minute still counts as one.
        left = fmt::format("{}m", minutes + 1);
    } else {
        left = fmt::format("{}s", whole % 60);
    }
    return ToUpper("New Challenges In: " + left);
}

void WorldMapStatusText::Show() {
    Reset();
    const CVN::Cloud& cloud = *CVN::Cloud::i();
    if (cloud.LoggedIn()) {
        const double untilReset = ChallengeManager::TimeUntilNextChallengesReset();
        // The countdown comes before the daily stamp and leaves it alone, so it can appear more
        // than once a day. 7199 seconds still give "1H 59M", while 7200 go on to the reminder.
        if (untilReset < kCountdownSeconds) return ShowWithAutoHide(CountdownText(untilReset));
        TimestampManager& stamps = *TimestampManager::i();
        const auto reminded = stamps.DateTimeForTimeStamp(kReminderStamp);
        if (reminded && reminded->Date() == Clock::LocalNow().Date()) return Hide();
        // Once a day is enough to know the rhythm.
        stamps.StampTime(kReminderStamp);
        return ShowWithAutoHide(ToUpper("New Challenges Every 4 Hours"));
    }
    if (cloud.LoggingIn()) {
        offlineText->SetText("CONNECTING TO SERVER FOR UPDATES...");
        // No AutoHide here: the text stays until another call replaces or hides it.
        return SetShown(true);
    }
    // The game service answers only through the network, so being signed in to it means the network is there.
    if (AuthManager::i()->LoggedIn()) return ShowWithAutoHide(kCannotConnect);
    offlineText->SetText("CONNECT TO GOOGLE PLAY");
    Hide();
}

void WorldMapStatusText::LoginFailed() {
    Reset();
    ShowWithAutoHide(kCannotConnect);
}

bool WorldMapStatusText::IsShown() const { return offlineText && offlineText->Enabled(); }

void WorldMapStatusText::SetShown(bool shown) {
    offlineText->SetEnabled(shown);
    if (background) background->SetEnabled(shown);
}

void WorldMapStatusText::Reset() {
    RectTransform::Of(Owner()).SetAnchoredPosition(startPos_);
    StopRoutine("AutoHide");
}

void WorldMapStatusText::ShowWithAutoHide(const std::string& text) {
    offlineText->SetText(text);
    SetShown(true);
    StartRoutine("AutoHide", AutoHide());
}

Routine WorldMapStatusText::AutoHide() {
    co_await Seconds(kShownSeconds);
    RectTransform& line = RectTransform::Of(Owner());
    const Vec2 below = startPos_ - Vec2{0, kSlideDistance};
    for (float timer = 0; timer < kSlideSeconds; timer += Time::Delta()) {
        line.SetAnchoredPosition(Vector2x::Hermite(startPos_, below, timer / kSlideSeconds));
        co_await NextFrame();
    }
    // Back at rest and hidden without a wait between, so the line is not seen to jump up.
    line.SetAnchoredPosition(startPos_);
    Hide();
}

}  // namespace velo
