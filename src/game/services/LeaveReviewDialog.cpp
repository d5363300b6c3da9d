/*
 * Handles the two buttons: each plays the click, reports its choice under one shared event name
 * and hides the dialog; agreeing also calls RateUsDialog::ShowRating before hiding.
 */
#include "game/services/LeaveReviewDialog.h"

#include "game/services/CVNAnalytics.h"
#include "game/services/RateUsDialog.h"
#include "game/ui/UIManager.h"

namespace velo {

void LeaveReviewDialog::LeaveReviewPressed() {
    UIManager::Play(&UIManager::mainButtonClip);
    CVNAnalytics::TrackEvent("Rate Us Dialog", {{"Action", "Let Me Rate"}});
    RateUsDialog::ShowRating();
    Hide();
}

void LeaveReviewDialog::NoPressed() {
    UIManager::Play(&UIManager::mainButtonClip);
    CVNAnalytics::TrackEvent("Rate Us Dialog", {{"Action", "No"}});
    Hide();
}

}  // namespace velo
