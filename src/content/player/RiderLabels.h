#pragma once

#include "engine/scene/Scene.h"

namespace velo {

/// The words and points of a close call, which rise over the rider's head.
void BuildFloatingScore(Object& root);
/// An opponent's name.
void BuildNameTag(Object& root);

/// "Get Set" and "RIDE!", above the rider who comes back from a crash.
void AddRespawnCountdown(Scene& scene);
/// How far behind the other player of a match rides, low on the screen.
void AddOpponentDistance(Scene& scene);
/// The name and stars of the ghost that a run races, while it rides in.
void AddOpponentBanner(Scene& scene);
/// How a match is won, for its first seconds.
void AddMatchHint(Scene& scene);

}  // namespace velo
