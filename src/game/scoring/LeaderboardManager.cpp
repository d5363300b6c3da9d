/*
 * Sends scores to the online boards and keeps each request until it is answered. `ReportScore`
 * adds a call to `submissions_`, `OnFrame` drops the finished ones, and `Submitting` tells whether
 * one is still open.
 */
#include "game/scoring/LeaderboardManager.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "game/persistence/Cloud.h"
#include "game/screens/LocalScoresDialog.h"
#include "game/screens/OnlineScoresDialog.h"
#include "game/ui/DialogManager.h"
#include "platform/net/Backend.h"
#include "platform/net/HttpDatabase.h"
#include "platform/system/Log.h"

namespace velo {

using CVN::Cloud;

std::string LeaderboardManager::ServiceId(const std::string& name) {
    const Leaderboard* board = Exists() ? i()->GetLeaderboard(name) : nullptr;
    return board ? board->androidID : std::string();
}

// The pointer leads into `leaderboards`, so it must not be kept across a change to that vector.
const Leaderboard* LeaderboardManager::GetLeaderboard(std::string_view name) const {
    const auto found = std::ranges::find(leaderboards, name, &Leaderboard::name);
    if (found != leaderboards.end()) return &*found;
    Log::Info("Leaderboard not found: {}", name);
    return nullptr;
}

void LeaderboardManager::ReportScore(int64_t score, std::string_view leaderboardName) {
    const Leaderboard* board = GetLeaderboard(leaderboardName);
    const Cloud& cloud = *Cloud::i();
    if (!board || !cloud.LoggedIn()) return;
    const std::string url = DatabaseUrl(cloud.databaseSettings.leaderboardURL, board->androidID);
    // The request carries the player's token, so it is given up if the address may not receive
    // secrets.
    if (url.empty() || !Backend::MaySendSecrets(url)) return;
    // Clamped before the cast, which would otherwise wrap: 3,000,000,000 is sent as 2,147,483,647.
    const int32_t kept = static_cast<int32_t>(
        std::clamp<int64_t>(score, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    submissions_.push_back(std::make_unique<HttpCall>(
        HttpRequest{.url = url,
                    .method = "POST",
                    .headers = {"Content-Type: application/json", "Authorization: Bearer " + cloud.Token()},
                    .body = Json{{"score", kept}}.dump()}));
}

bool LeaderboardManager::Submitting() const {
    // Tests each call rather than whether the list is empty, since finished ones stay in it until
    // the next frame.
    return std::ranges::any_of(submissions_, [](const auto& call) { return !call->Done(); });
}

void LeaderboardManager::OnFrame() {
    // The answer is not looked at, so a failed submission is dropped like a successful one and not
    // repeated.
    std::erase_if(submissions_, [](const auto& call) { return call->Done(); });
}

void LeaderboardManager::ShowLeaderboard() {
    // The game service's boards are for a player who has signed in to it; else this device's are shown.
    DialogManager::ShowDialog(CVN::Cloud::i()->LoggedIn() ? OnlineScoresDialog::kPath : LocalScoresDialog::kPath);
}

}  // namespace velo
