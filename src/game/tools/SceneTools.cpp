/*
 * Small scene helpers, of which the model spinner holds the real logic: a touch on the model sets
 * a speed for each axis, and OnFrame goes on applying and damping it after the finger lifts, until
 * it is too slow.
 */
#include "game/tools/SceneTools.h"

#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "game/services/RateUsDialog.h"
#include "platform/system/Log.h"

namespace velo {

bool ExampleScene_ModelSpin::PointerOnModel() const {
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    const auto hit = PhysicsSystem::Current().Raycast(camera->ScreenPointToRay(Input::PointerPosition()));
    if (!hit || !hit->collider) return false;
    // Climbs from the collider through its parents, so a hit on a child part counts as the model.
    for (const Object* object = &hit->collider->Owner(); object; object = object->Parent()) {
        if (object == &Owner()) return true;
    }
    return false;
}

void ExampleScene_ModelSpin::OnFrame() {
    const auto touches = Input::Touches();
    if (touches.size() == 1 && PointerOnModel()) {
        touchSpinActive = true;
        const Touch& touch = touches.front();
        switch (touch.phase) {
            case TouchPhase::Moved:
                staticTouchCount_ = 0;
                rotationSpeedX = (touch.position.x - lastTouchPos_.x) * rotationRate;
                rotationSpeedY = (touch.position.y - lastTouchPos_.y) * rotationRate;
                lastTouchPos_ = touch.position;
                break;
            case TouchPhase::Began: lastTouchPos_ = touch.position; break;
            case TouchPhase::Stationary:
                // The second still frame since the last movement stops the spin; a finger lifted
                // after even one still frame stops it too, so only a lift straight out of a
                // movement leaves it turning.
                if (++staticTouchCount_ >= 2) touchSpinActive = false;
                break;
            case TouchPhase::Ended:
                if (staticTouchCount_ > 0) {
                    touchSpinActive = false;
                    staticTouchCount_ = 0;
                }
                break;
            case TouchPhase::Canceled: break;
        }
    }
    if (!touchSpinActive) return;
    // About the world's axes: up and down tips it towards the viewer, whichever way it faces.
    const Quat turn = Euler({-rotationSpeedY, rotationSpeedX, 0});
    Owner().SetRotation(glm::normalize(turn * Owner().Rotation()));
    rotationSpeedX *= rotationDampening;
    rotationSpeedY *= rotationDampening;
    // Squares spare a sign check: the spin ends once both speeds are under about 0.22 degrees a
    // frame. At the default damping, 2 degrees a frame gets there after 43 frames.
    if (rotationSpeedX * rotationSpeedX < 0.05f && rotationSpeedY * rotationSpeedY < 0.05f) touchSpinActive = false;
}

void Workshop::OnStart() {
    if (dialog) dialog->Show();
}

std::string PlayerNameGenerator::GenerateName() const {
    std::string name = Random().Pick(preNames) + Random().Pick(postNames);
    Log::Info("{}", name);
    return name;
}

}  // namespace velo
