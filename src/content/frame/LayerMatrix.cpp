/*
 * Sets which physics layers collide, starting from none and then allowing pairs by mask.
 */
#include "content/frame/LayerMatrix.h"

#include "engine/physics/PhysicsSystem.h"
#include "game/frame/PhysicsManager.h"

namespace velo {

void SetUpLayerMatrix(PhysicsSystem& physics) {
    using Layer = PhysicsManager;
    constexpr LayerMask kObstacles = MaskOf(Layer::Car, Layer::Wall, Layer::Hazard);
    constexpr LayerMask kSolidWorld = kObstacles | MaskOf(Layer::Road);

    // Has to come first, as it would undo the pairs allowed below.
    physics.SeparateAllLayers();
    physics.LetMeet(Layer::MotorcycleMovement, MaskOf(Layer::Wall, Layer::EventTrigger));
    physics.LetMeet(Layer::Motorcycle, kObstacles | MaskOf(Layer::CarBody, Layer::PoliceCar));
    // Power-ups are triggers on either of these.
    physics.LetMeet(Layer::Motorcycle, MaskOf(Layer::Default, Layer::EventTrigger));
    // Motorcycle itself is not in this mask, so a near miss is noticed apart from a crash.
    physics.LetMeet(Layer::NearMiss, MaskOf(Layer::Car, Layer::Hazard, Layer::Roadblock));
    physics.LetMeet(Layer::GhostMotorcycle, kSolidWorld);
    physics.LetMeet(Layer::Ragdoll, kSolidWorld);
    physics.LetMeet(Layer::Car, kSolidWorld);
}

}  // namespace velo
