/*
 * Moves a test bike by placing its object, with rays in place of physical contact. Each frame the
 * input component turns a tilt or a drag into a steering value and passes it to `Turn`, which
 * swings and leans the bike. `OnStep` drives it along its heading, looks for ground below and
 * beside it, and settles its height and pitch. The two meet in the object's rotation, which both
 * read and change.
 */
#include "game/tools/MotorcycleBody.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Screen.h"
#include "game/frame/PhysicsManager.h"
#include "game/persistence/DeviceManager.h"
#include "game/persistence/SettingsManager.h"

namespace velo {
namespace {

constexpr LayerMask kGround = MaskOf(PhysicsManager::Road, PhysicsManager::JumpLayer);
constexpr float kStepsPerSecond = 50;  ///< At which `speed` is a step's travel.
constexpr float kSettle = 0.3f;        ///< Of the way to the road, in a step on it.
constexpr float kLevelRate = 6, kTurnRate = 8, kDegreesPerTurn = 75, kLeanDegrees = 110;
constexpr float kDragWidth = 0.32f;  ///< Of the screen, for a full turn.

}  // namespace

void MotorcycleBodyTest::OnCreate() { rigidbody = GetComponent<Rigidbody>(); }

Vec3 MotorcycleBodyTest::CurrentVelocity() const { return rigidbody ? rigidbody->velocity : Vec3{}; }

void MotorcycleBodyTest::OnStep() {
    const Quat rotation = Owner().Rotation();
    const Vec3 up = rotation * kUp, right = rotation * kRight;
    // At 50 steps a second the time and `kStepsPerSecond` cancel out: a `speed` of 0.5 moves the
    // bike 0.5 in a step.
    Vec3 position = Owner().Position() + rotation * -kForward * (speed * Time::Delta() * kStepsPerSecond);

    const PhysicsSystem& physics = PhysicsSystem::Current();
    int layer = -1;
    // Starts above the new position and is twice as long as that offset, so a threshold of 2 finds
    // ground from 2 above the bike to 2 below.
    const auto below = physics.Raycast({position + up * controlThreshold, -up}, 2 * controlThreshold, kGround);
    if (!below) {
        groundState = GroundState::Off;
    } else {
        groundState = GroundState::Near;
        layer = below->collider->Owner().Layer();
        if (layer == PhysicsManager::JumpLayer) lastJumpCollider = below->collider;
        if (std::abs(Dot(below->point - position, up)) < groundedThreshold) {
            groundState = GroundState::On;
            // A gap of 0.1 shrinks to 0.07 in this step, so the bike sinks or rises gently instead
            // of snapping.
            position += (below->point - position) * kSettle;
        }
    }

    Quat settled = rotation;
    // Slants 45 degrees down along the body's right; for a level bike on flat ground it lands 2 to
    // the side.
    const auto side = physics.Raycast({position + kUp * 2.f, Normalized(right - up)}, 50, kGround);
    if (!side) {
        groundDistance = -1;
    } else {
        groundDistance = position.y - side->point.y;
        if (groundState == GroundState::On && side->collider->Owner().Layer() == PhysicsManager::Road) {
            // The target comes from the surface normal alone and knows no heading, so only the
            // pitch of the blend is used. The yaw stays as steered, and the roll is set to zero.
            const Quat level = Slerp(rotation, FromToRotation(kUp, side->normal), kLevelRate * Time::Delta());
            settled = Euler({EulerAngles(level).x, EulerAngles(rotation).y, 0});
        }
    }
    lastGroundLayer = layer;
    // The body is kinematic, and follows its object.
    Owner().SetPosition(position);
    Owner().SetRotation(settled);
}

void MotorcycleBodyTest::Turn(float x) {
    // Only the lean uses this eased value; the heading follows `x` at once, at 75 degrees a second
    // for 1.
    turnValue_ = Lerp(turnValue_, x, kTurnRate * Time::Delta());
    Owner().Rotate({0, x * kDegreesPerTurn * Time::Delta(), 0});
    if (pivotTransform) pivotTransform->SetLocalEuler({0, 0, turnValue_ * kLeanDegrees});
}

void MotorcycleBodyInput::OnCreate() { motorcycle_ = GetComponent<MotorcycleBodyTest>(); }

void MotorcycleBodyInput::OnFrame() {
    if (!acceptsInput_ || !motorcycle_) return;
    // Nothing boosts or brakes the prototype.
    if (controlScheme == MotorcycleControlScheme::BoostOnly) motorcycle_->isBoosting = false;
    // A fixed share per frame, whatever its length: from 0 towards 1 it gives 0.75, then 0.9375.
    turnValue_ = Lerp(turnValue_, Steering(), 0.75f);
    motorcycle_->Turn(turnValue_);
}

float MotorcycleBodyInput::Steering() {
    const float factor = DeviceManager::i()->IsiPad() ? 1.3f : 1.1f;
    if (SettingsManager::i()->UseAccelerometerInput()) return Input::Acceleration().x * factor;

    const auto touches = Input::Touches();
    // Lets go of a finger whose lift was not seen; otherwise no new one could be taken up.
    if (touches.empty()) currentTouchID_ = -1;
    const auto width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
    float steering = 0;
    for (const Touch& touch : touches) {
        if (currentTouchID_ < 0 && touch.phase == TouchPhase::Began && touch.position.x < width / 2 &&
            touch.position.y < 0.8f * height) {
            currentTouchID_ = touch.fingerId;
            touchStartPos_ = touch.position;
        }
        if (touch.fingerId != currentTouchID_) continue;
        // On a screen 1000 wide a drag of 160 gives 160 / 320 = 0.5. The factor is applied after
        // the clamp, so the result can reach 1.1, or 1.3 on an iPad.
        steering = std::clamp((touch.position.x - touchStartPos_.x) / (kDragWidth * width), -1.f, 1.f);
        // The lifted finger still steers in this frame, and the next one to begin in the area
        // takes over.
        if (touch.Lifted()) currentTouchID_ = -1;
    }
    return steering * factor;
}

}  // namespace velo
