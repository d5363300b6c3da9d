#include "game/map/MapView.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasSystem.h"
#include "game/frame/Vectorx.h"
#include "game/map/MapViewport.h"
#include "game/map/WorldMapManager.h"
#include "game/presentation/GameCamera.h"
#include "game/ui/DialogManager.h"

namespace velo {
namespace {

constexpr size_t kHistoryLength = 4;
/// Of the screen's width a second, along either side of the screen: a slower finger leaves the map where it lifts.
constexpr float kSmallestFling = 0.075f;
constexpr float kEaseLength = 0.3f;

}  // namespace

void MapView::OnCreate() {
    startPos_ = cameraViewTransform->Position();
    cameraStartOffset_ = startPos_ - Owner().Position();
}

Object& MapView::CameraRig() const { return GameCamera::i()->CameraTransform(); }

void MapView::Show() {
    active_ = true;
    const Camera& camera = *GameCamera::i()->MainCamera();
    const float depth = startPos_.y;
    cameraViewSize_ = camera.ViewportToWorldPoint({1, 1, depth}) - camera.ViewportToWorldPoint({0, 0, depth});
    inputHistory_.clear();
}

Vec3 MapView::ClampPos(Vec3 pos) const {
    const Vec3 low = lowerLeftTransform->Position(), high = upperRightTransform->Position();
    const Vec3 half = glm::abs(cameraViewSize_) / 2.0f;
    pos.x = std::clamp(pos.x, low.x + half.x, std::max(low.x + half.x, high.x - half.x));
    pos.z = std::clamp(pos.z, low.z + half.z, std::max(low.z + half.z, high.z - half.z));
    return pos;
}

Vec3 MapView::Blocked(Vec3 delta) const {
    const Vec3 wanted = CameraRig().Position() + Vec3{delta.x, 0, delta.z};
    return ClampPos(wanted) - wanted;
}

void MapView::Hide() {
    active_ = false;
    StopRoutine("MoveHelper");
}

void MapView::MoveToPoint(Vec3 pos, bool immediately) {
    Vec3 target = ClampPos(pos + cameraStartOffset_);
    target.y = startPos_.y;
    if (immediately) {
        CameraRig().SetPosition(target);
        return;
    }
    StopRoutine("MoveHelper");
    StartRoutine("MoveHelper", MoveHelper(target));
}

void MapView::MoveBy(Vec3 delta, bool immediately) {
    Vec3 target = ClampPos(CameraRig().Position() + Vec3{delta.x, 0, delta.z});
    target.y = CameraRig().Position().y;
    if (immediately) {
        StopRoutine("MoveHelper");
        CameraRig().SetPosition(target);
        return;
    }
    StopRoutine("MoveHelper");
    StartRoutine("MoveHelper", MoveHelper(target));
}

Routine MapView::MoveHelper(Vec3 target) {
    const Vec3 start = CameraRig().Position();
    for (float timer = 0; timer < kEaseLength; timer += Time::Delta()) {
        CameraRig().SetPosition(Vector3x::Hermite(start, target, timer / kEaseLength));
        co_await NextFrame();
    }
}

void MapView::OnFrame() {
    if (!active_ || DialogManager::IsVisible()) return;
    HandleTouches();
    Glide();
}

void MapView::HandleTouches() {
    const auto touches = Input::Touches();
    if (touches.empty() || CanvasSystem::Current().IsPointerOverUI()) {
        currentFingerId_ = -1;
        return;
    }
    for (const Touch& touch : touches) {
        // A finger that came down on a pin or a button drags nothing when it slides off onto the land.
        if (touch.phase == TouchPhase::Began ? currentFingerId_ != -1 : currentFingerId_ != touch.fingerId) continue;
        switch (touch.phase) {
            case TouchPhase::Began:
                currentFingerId_ = touch.fingerId;
                inputStartPos_ = currentInputPos_ = touch.position;
                lastVelocity_ = {};
                cameraPosition_ = CameraRig().Position();
                inputHistory_.clear();
                scrollVelocity_ = {};
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                lastVelocity_ =
                    Time::Delta() > 0 ? (Input::PointerPosition() - currentInputPos_) / Time::Delta() : Vec2{};
                currentInputPos_ = touch.position;
                Drag();
                scrollVelocity_ = GetMovementVelocity();
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                currentFingerId_ = -1;
                touchEndedTime_ = Time::Now();
                lastVelocity_ = {};
                break;
        }
    }
}

std::optional<Vec3> MapView::GroundUnder(Vec2 pixel) const {
    const Camera& camera = *GameCamera::i()->MainCamera();
    const Vec2 viewport = pixel / glm::max(camera.PixelSize(), Vec2{1});
    if (!FacesGround(camera, viewport)) return std::nullopt;
    return velo::GroundUnder(camera, viewport, Owner().Position().y);
}

void MapView::Drag() {
    // The camera looks down at a slant: a finger's move up the screen passes over more land than one across it. The
    // camera only ever moves along the ground, which moves what it sees of the ground by as much, so the land under
    // both places of the finger, seen from where the camera stands now, is as far apart as it was from where the
    // camera stood when the finger came down.
    const std::optional<Vec3> now = GroundUnder(currentInputPos_), start = GroundUnder(inputStartPos_);
    if (!now || !start) return;
    Vec3 pos = ClampPos(cameraPosition_ - (*now - *start) * panMultiplier);
    pos.y = startPos_.y;
    CameraRig().SetPosition(pos);
}

void MapView::Glide() {
    if (scrollVelocity_ == Vec2{}) return;
    Vec3 pos = CameraRig().Position();
    const float t = (Time::Now() - touchEndedTime_) / inertiaDuration;
    // The glide lasts inertiaDuration squared: the normalised time is held against the duration itself.
    if (t < inertiaDuration) {
        const Vec2 v = Vector2x::Sinerp(scrollVelocity_, {}, t);
        pos.x -= Time::Delta() * v.x;
        pos.z -= Time::Delta() * v.y;
    }
    pos = ClampPos(pos);
    pos.y = startPos_.y;
    CameraRig().SetPosition(pos);
    WorldMapManager::i()->lastCameraPos = pos;
}

void MapView::OnStep() {
    if (!active_) return;
    inputHistory_.push_back(lastVelocity_);
    while (inputHistory_.size() > kHistoryLength) inputHistory_.erase(inputHistory_.begin());
}

Vec2 MapView::GetMovementVelocity() const {
    if (inputHistory_.empty()) return {};
    Vec2 sum{};
    for (const Vec2& velocity : inputHistory_) sum += velocity;
    Vec2 velocity = sum / static_cast<float>(inputHistory_.size());
    if (std::isnan(velocity.x) || std::isnan(velocity.y)) return {};
    const float smallest = kSmallestFling * GameCamera::i()->MainCamera()->PixelSize().x;
    if (std::abs(velocity.x) < smallest) velocity.x = 0;
    if (std::abs(velocity.y) < smallest) velocity.y = 0;
    velocity *= postScrollBoost;
    // As the drag does: the land that a second of the finger's motion would pass over, from where it is now.
    const std::optional<Vec3> from = GroundUnder(currentInputPos_), to = GroundUnder(currentInputPos_ + velocity);
    if (!from || !to) return {};
    return {to->x - from->x, to->z - from->z};
}

}  // namespace velo
