#include "game/scoring/LeaderboardManager.h"

#include "game/screens/LocalScoresDialog.h"
#include "game/ui/DialogManager.h"

namespace velo {

// TODO(#8): the game service's screen of all boards, when the player is signed in.
void LeaderboardManager::ShowLeaderboard() { DialogManager::ShowDialog(LocalScoresDialog::kPath); }

}  // namespace velo
