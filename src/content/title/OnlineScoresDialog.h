#pragma once

namespace velo {

/// The dialog of every online board, which the title's scores item opens for a player who is signed in.
void RegisterOnlineScoresDialog();

}  // namespace velo
