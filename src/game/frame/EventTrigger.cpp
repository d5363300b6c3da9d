/*
 * Ends the run as a finished course, after a taunt, once the main player's bike enters the
 * trigger.
 */
#include "game/frame/EventTrigger.h"

#include "engine/physics/Collider.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameState.h"
#include "game/frame/PhysicsManager.h"
#include "game/rider/Player.h"

namespace velo {

void EventTrigger::OnTriggerEnter(Collider& other) {
    Player* rider = GameState::i().MainPlayer();
    // The object must be the rider's own and on the movement layer; other riders and objects pass
    // through without effect.
    if (!rider || &other.Owner() != &rider->Owner() || other.Owner().Layer() != PhysicsManager::MotorcycleMovement)
        return;
    rider->Taunt(-1);
    GameManager::i()->EndGame(EndGameType::CourseFinished);
}

}  // namespace velo
