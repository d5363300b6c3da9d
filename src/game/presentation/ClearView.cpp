#include "game/presentation/ClearView.h"

#include <limits>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/frame/GameState.h"
#include "game/frame/PhysicsManager.h"
#include "game/presentation/GameCamera.h"
#include "game/presentation/SeeThroughTraffic.h"
#include "game/rider/Player.h"
#include "game/rider/Ragdoll.h"

namespace velo {
namespace {

constexpr float kNowhere = std::numeric_limits<float>::infinity();
/// Units above a bike's wheels: the middle of its rider.
constexpr float kRiderMiddle = 1;
/// Units from a rider's middle to its sides, and to its head and wheels: the lines of sight that, most of them cut,
/// hide it.
constexpr Vec2 kRiderReach{0.3f, 0.6f};
/// Sight lines across and up the picture, by which its share is measured.
constexpr int kColumns = 16, kRows = 9;
/// More things than are ever in one camera's way at once.
constexpr int kMostInTheWay = 16;

/// How far along the line from `eye` it comes into the box round `shape`; 0 from inside it.
float Entry(const Volume& shape, const PreciseVec3& eye, Vec3 direction) {
    const Mat3 toLocal = glm::transpose(shape.axes);
    const Vec3 from = toLocal * Vec3(eye - shape.center);
    const Vec3 along = toLocal * direction;
    const Vec3 half = shape.half + Vec3{shape.radius};
    float enter = 0, leave = kNowhere;
    for (int axis = 0; axis < 3; ++axis) {
        if (along[axis] == 0) {
            if (std::abs(from[axis]) > half[axis]) return kNowhere;
            continue;
        }
        float near = (-half[axis] - from[axis]) / along[axis], far = (half[axis] - from[axis]) / along[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
    }
    return enter <= leave ? enter : kNowhere;
}

/// The middle of what the camera follows, a thrown rider's body while it flies; none without a rider.
std::optional<PreciseVec3> Subject() {
    const Player* rider = GameCamera::i()->FollowPlayer().Get();
    if (!rider) rider = GameState::i().Player.Get();
    if (!rider) return std::nullopt;
    const Ragdoll* ragdoll = rider->RiderRagdoll().Get();
    if (ragdoll && ragdoll->Owner().ActiveInHierarchy() && ragdoll->bipedTransform) {
        return ragdoll->bipedTransform->PrecisePosition();
    }
    return rider->Owner().PrecisePosition() + PreciseVec3(kUp * kRiderMiddle);
}

/// A capsule round the segment from `from` to `to`.
Volume Sight(const PreciseVec3& from, const PreciseVec3& to, float radius) {
    const Vec3 along(to - from);
    const float length = Length(along);
    const Vec3 up = length > 0 ? along / length : kUp;
    const Vec3 side = Normalized(std::abs(up.y) < 0.9f ? Cross(up, kUp) : Cross(up, kRight));
    return {.kind = Volume::Kind::Rounded,
            .center = from + PreciseVec3(along / 2.f),
            .axes = Mat3{side, up, Cross(side, up)},
            .half = {0, length / 2, 0},
            .radius = radius};
}

}  // namespace

LayerMask ClearView::Layers() { return SeeThroughTraffic::Layers() | MaskOf(PhysicsManager::IgnoreRaycast); }

int ClearView::Order() const { return kAfterMovement - 1; }

void ClearView::OnCreate() { seeThrough_ = Owner().Get<SeeThroughTraffic>(); }

void ClearView::OnLateFrame() {
    const Camera* camera = GameCamera::Exists() ? GameCamera::i()->MainCamera().Get() : nullptr;
    if (!seeThrough_ || !camera || !camera->ActiveAndEnabled() || camera->orthographic) return;
    const PreciseVec3& eye = camera->Owner().PrecisePosition();
    std::optional<PreciseVec3> subject = Subject();
    // From the rider's own eyes nothing stands between it and the camera.
    if (subject && glm::distance(*subject, eye) <= kFirstUnits) return;
    if (subject) {
        const Vec3 seen = camera->WorldToViewportPoint(Vec3(*subject));
        if (seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1 || seen.z <= 0) subject.reset();
    }
    const Volume around =
        subject ? Sight(eye, *subject, kRiderReach.y) : Volume{.center = eye, .radius = kFirstUnits + kFadeUnits};

    std::array<Ref<Collider>, kMostInTheWay> nearby;
    const int count = PhysicsSystem::Current().Overlap(around, nearby, Layers(), Triggers::Ignore,
                                                       SeeThroughTraffic::SinceLastStep());
    for (const Ref<Collider>& collider : std::span(nearby).first(static_cast<size_t>(count))) {
        if (collider->WorldVolume().kind == Volume::Kind::Plane) continue;
        seeThrough_->FadeTowards(collider->Owner(), Opacity(*camera, *collider, eye, subject ? &*subject : nullptr));
    }
}

float ClearView::Opacity(const Camera& camera, const Collider& collider, const PreciseVec3& eye,
                         const PreciseVec3* subject) {
    const Volume& shape = collider.WorldVolume();
    float reach = kFirstUnits + kFadeUnits;
    if (subject) {
        // It hides the rider where it cuts most of the lines of sight to its middle, sides, head and wheels.
        const Vec3 across = camera.Owner().TransformDirection(kRight) * kRiderReach.x;
        const Vec3 up = camera.Owner().TransformDirection(kUp) * kRiderReach.y;
        int cut = 0;
        for (const Vec3& offset : {kZero, across, -across, up, -up}) {
            const Vec3 sight = Vec3(*subject - eye) + offset;
            cut += Entry(shape, eye, Normalized(sight)) < Length(sight) ? 1 : 0;
        }
        if (cut < 3) return 1;
        reach = static_cast<float>(glm::distance(*subject, eye));
    }
    int covered = 0;
    float nearest = kNowhere;
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            const Vec2 at{(static_cast<float>(column) + 0.5f) / kColumns, (static_cast<float>(row) + 0.5f) / kRows};
            const Vec3 sight(PreciseVec3(camera.ViewportToWorldPoint({at, 1})) - eye);
            const float entry = Entry(shape, eye, Normalized(sight));
            covered += entry < reach ? 1 : 0;
            nearest = std::min(nearest, entry);
        }
    }
    if (static_cast<float>(covered) <= kBlocking * kColumns * kRows) return 1;
    // What hides the rider goes at once; what only the camera nears fades as it comes into the camera's first units.
    return subject ? SeeThroughTraffic::kHidden : InverseLerp(kFirstUnits, kFirstUnits + kFadeUnits, nearest);
}

}  // namespace velo
