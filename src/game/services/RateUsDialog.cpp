/*
 * Reports each answer to the analytics and hides the dialog at the end, with a mail or the store
 * page opened in between for the two answers that ask for one.
 */
#include "game/services/RateUsDialog.h"

#include "game/services/CVNAnalytics.h"
#include "game/services/Email.h"
#include "game/ui/UIManager.h"
#include "platform/system/Config.h"
#include "platform/window/Opener.h"

namespace velo {
namespace {

void Report(const char* action) { CVNAnalytics::TrackEvent("Rate Us Dialog", {{"Action", action}}); }

}  // namespace

void RateUsDialog::Game1Pressed() {
    Report("Needs Work");
    Email::Send(Config::Text("links.supportAddress"), "Velostrand Android Feedback", "");
    Hide();
}

void RateUsDialog::Game2Pressed() {
    Report("Let Me Rate");
    ShowRating();
    Hide();
}

void RateUsDialog::CloseDialogEvent() {
    UIManager::Play(&UIManager::dialogCancelClip);
    Report("Closed");
    Hide();
}

// Static and without a report of its own, so it needs no open dialog.
void RateUsDialog::ShowRating() { Opener::Open(Config::Text("links.storePage")); }

}  // namespace velo
