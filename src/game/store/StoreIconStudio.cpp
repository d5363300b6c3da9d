/*
 * Photographs store items one at a time and adds each picture to the store's icons as a sprite.
 * Photograph filters and queues a request and starts a routine that works through the queue: it
 * poses a spare player with the item, waits for replaced parts to go, frames the subject, hides
 * what is in the way, renders and reads the picture back. The sitter, the camera and the set of
 * taken keys are shared, so only one such routine may run at a time. The callback runs after each
 * picture, not once per request.
 */
#include "game/store/StoreIconStudio.h"

#include <array>
#include <cmath>
#include <limits>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "game/rider/Bike.h"
#include "game/rider/Character.h"
#include "game/rider/CharacterManager.h"
#include "game/rider/Helmet.h"
#include "game/rider/Player.h"
#include "game/rider/PlayerSpawner.h"
#include "game/store/StoreManager.h"

namespace velo {
namespace {

using Type = StoreItemType;

/// The side from which each kind of item is seen, from the rider's feet; the rider faces -z.
Vec3 ViewFor(Type type) {
    // Only the direction counts, since Frame normalises it and works out the distance itself.
    // Negative z is the rider's front: the character's view lies 45 degrees between front and
    // side, while the engine's, with 2.4 against 0.3, is about 7 degrees off the side.
    switch (type) {
        case Type::Character: return {1.6f, 0.6f, -1.6f};
        case Type::Outfit: return {2.2f, 0.5f, -1.2f};
        case Type::Helmet: return {1.3f, 0.2f, -0.8f};
        case Type::Wheels: return {2.2f, 0.3f, -0.95f};
        case Type::Engine: return {2.4f, 0.35f, -0.3f};
        default: return {3.3f, 0.5f, -1.9f};
    }
}

constexpr float kFieldOfView = 30;  ///< Degrees, across the square picture either way.

void Gather(std::vector<Ref<Renderer>>& into, const std::vector<Ref<Renderer>>& renderers) {
    into.insert(into.end(), renderers.begin(), renderers.end());
}

template <class T>
Ref<Object> PartObject(const Ref<T>& part) {
    return part ? Ref<Object>(part->Owner()) : Ref<Object>();
}

}  // namespace

// Does nothing when no studio exists, and then done is not called either.
void StoreIconStudio::Prepare(StoreItemList items, std::function<void()> done) {
    if (Exists()) i()->Photograph(std::move(items), std::move(done));
}

Player& StoreIconStudio::Sitter() {
    if (!sitter_) {
        auto& sitter =
            Instantiate<Player>(CharacterManager::i()->CharacterPrefab(), Owner().Position(), Quat{1, 0, 0, 0});
        // Kinematic and without collisions, so that physics does not move the sitter during the
        // frames that the routine waits.
        sitter.SetKinematic(true);
        sitter.StopAllCollisions();
        sitter.ShowFrontLights(true);
        sitter_ = sitter;
    }
    return *sitter_;
}

void StoreIconStudio::Pose(const StoreItemInfo& item) {
    CharacterManager& roster = *CharacterManager::i();
    PlayerSpawner& spawner = *Sitter().PlayerSpawner();
    // An item is shown on its parent, together with the player's selected other half: an outfit on
    // the rider it belongs to, with the selected motorcycle, or wheels on their own bike, with the
    // selected rider.
    const StoreItem parent = roster.GetItemParent(std::make_shared<StoreItemInfo>(item));
    const bool riderPart = item.type == Type::Character || item.type == Type::Outfit || item.type == Type::Helmet;
    const std::string rider = riderPart && parent ? parent->key : roster.GetSelectedItem(Type::Character);
    const std::string bike = !riderPart && parent ? parent->key : roster.GetSelectedItem(Type::Motorcycle);
    spawner.Spawn(ConfiguredItem(rider, {roster.DefaultItemForCharacter(rider, Type::Outfit),
                                         roster.DefaultItemForCharacter(rider, Type::Helmet)}),
                  ConfiguredItem(bike, {roster.DefaultItemForBike(bike, Type::PaintJob),
                                        roster.DefaultItemForBike(bike, Type::Wheels),
                                        roster.DefaultItemForBike(bike, Type::Engine)}));
    // The item takes the place of a default part, so this has to come after Spawn. A character or
    // motorcycle has no case, as it appears only through the rider or bike key above.
    switch (item.type) {
        case Type::Outfit: spawner.SpawnOutfit(item.key); break;
        case Type::Helmet: spawner.SpawnHelmet(item.key); break;
        case Type::PaintJob: spawner.SpawnPaintJob(item.key); break;
        case Type::Wheels: spawner.SpawnWheels(item.key); break;
        case Type::Engine: spawner.SpawnEngine(item.key); break;
        default: break;
    }
}

std::vector<Ref<Renderer>> StoreIconStudio::Subject(Type type) {
    const PlayerSpawner& spawner = *Sitter().PlayerSpawner();
    const Ref<Bike> bike = spawner.Bike();
    std::vector<Ref<Renderer>> subject;
    switch (type) {
        case Type::Helmet:
            if (Sitter().helmet) Gather(subject, Sitter().helmet->renderers);
            break;
        case Type::Engine:
            // The whole bike, on which the engine sits in the middle of the side that is seen.
            if (bike) {
                Gather(subject, bike->visualBodyRenderers);
                Gather(subject, bike->wheelRenderers);
                Gather(subject, bike->engineRenderers);
            }
            break;
        default:
            // A rider, an outfit, a bike, its paint or its wheels: the whole machine with its rider, so that nothing
            // ends at the edge of the picture.
            if (bike) Gather(subject, bike->renderers);
            Gather(subject, RiderRenderers());
            break;
    }
    // Parts that are gone or not drawn are dropped, as their bounds would widen the frame around
    // something invisible.
    std::erase_if(subject, [](const Ref<Renderer>& renderer) {
        return !renderer || !renderer->Owner().ActiveInHierarchy() || !renderer->Enabled();
    });
    return subject;
}

std::vector<Ref<Renderer>> StoreIconStudio::RiderRenderers() {
    const Ref<Character> rider = Sitter().PlayerSpawner()->Character();
    std::vector<Ref<Renderer>> renderers;
    if (rider) Gather(renderers, rider->bodyRenderers);
    if (rider && rider->hairRenderer) renderers.push_back(rider->hairRenderer);
    if (Sitter().helmet) Gather(renderers, Sitter().helmet->renderers);
    return renderers;
}

std::vector<Ref<Renderer>> StoreIconStudio::Unseen(Type type) {
    std::vector<Ref<Renderer>> unseen;
    const Ref<Bike> bike = Sitter().PlayerSpawner()->Bike();
    switch (type) {
        case Type::Helmet: {
            // The helmet on its own: a body around it would end at the edge of the picture.
            if (bike) Gather(unseen, bike->renderers);
            const Ref<Character> rider = Sitter().PlayerSpawner()->Character();
            if (rider) Gather(unseen, rider->bodyRenderers);
            if (rider && rider->hairRenderer) unseen.push_back(rider->hairRenderer);
            break;
        }
        // The engine in full view, not behind the rider's legs.
        case Type::Engine: Gather(unseen, RiderRenderers()); break;
        default: break;
    }
    // Only parts that are enabled now are listed, since the routine enables the whole list again
    // after the picture.
    std::erase_if(unseen, [](const Ref<Renderer>& renderer) { return !renderer || !renderer->Enabled(); });
    return unseen;
}

void StoreIconStudio::Frame(Type type) {
    // The corners of each part's own box hug the subject closer than one box around it all.
    std::vector<Vec3> corners;
    for (const Ref<Renderer>& renderer : Subject(type)) {
        const Bounds bounds = renderer->WorldBounds();
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the number pick the sides: corner 5 is binary 101, so +x, -y, +z.
            const Vec3 sign{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
            corners.push_back(bounds.center + bounds.extents * sign);
        }
    }
    // Without a point, low and high would keep their float limits and give no usable aim.
    if (corners.empty()) corners.push_back(Sitter().Owner().Position() + Vec3{0, 0.8f, 0});
    const Vec3 back = glm::normalize(ViewFor(type));
    const Quat rotation = LookRotation(-back);
    const Vec3 right = rotation * Vec3{1, 0, 0}, up = rotation * Vec3{0, 1, 0};
    // Aimed at the middle of what is seen across and up, then backed off until every corner is inside the picture.
    Vec3 low{std::numeric_limits<float>::max()}, high{-std::numeric_limits<float>::max()};
    for (const Vec3& corner : corners) {
        // Coordinates along the camera's own axes; as these are at right angles and of unit
        // length, the aim can be put together again from the same three numbers.
        const Vec3 seen{glm::dot(corner, right), glm::dot(corner, up), glm::dot(corner, back)};
        low = glm::min(low, seen);
        high = glm::max(high, seen);
    }
    const Vec3 middle = (low + high) / 2.f;
    const Vec3 aim = right * middle.x + up * middle.y + back * middle.z;
    // A margin over 1 makes the usable cone narrower than the real one, which leaves a rim around
    // the subject.
    const float slope = std::tan(glm::radians(kFieldOfView / 2)) / margin;
    float distance = 0;
    for (const Vec3& corner : corners) {
        const Vec3 offset = corner - aim;
        const float across = std::max(std::abs(glm::dot(offset, right)), std::abs(glm::dot(offset, up)));
        // A corner fits when its offset across is at most slope times its depth from the camera.
        // With a slope of 0.25, a corner 0.5 across and 0.3 towards the camera needs 0.3 + 0.5 /
        // 0.25 = 2.3.
        distance = std::max(distance, glm::dot(offset, back) + across / slope);
    }
    camera->Owner().SetPose(aim + back * distance, rotation);
    camera->fieldOfView = kFieldOfView;
}

void StoreIconStudio::Photograph(StoreItemList items, std::function<void()> done) {
    RenderSystem* renderer = RenderSystem::Current();
    if (!camera || !StoreManager::i()->storeIcons || !renderer || !renderer->Watched()) return;
    std::erase_if(items, [this](const StoreItem& item) {
        return !item || item->type == Type::Other || taken_.contains(item->key);
    });
    if (items.empty()) return;
    // The newest request goes ahead of those still waiting; a running routine turns to it at its
    // next item.
    requests_.push_front({std::move(items), std::move(done)});
    if (!RoutineRunning("PhotographHelper")) StartRoutine("PhotographHelper", PhotographHelper());
}

Routine StoreIconStudio::PhotographHelper() {
    const TexturePtr target = Texture::RenderTarget(iconSize, iconSize);
    Sitter().Owner().SetActive(true);
    while (!requests_.empty()) {
        Request& request = requests_.front();
        if (request.items.empty()) {
            requests_.pop_front();
            continue;
        }
        // Copied out before any wait, because Photograph may put another request in front
        // meanwhile; the reference is not used after that.
        const StoreItem item = request.items.front();
        request.items.erase(request.items.begin());
        // Two requests may both have asked for this item before it was taken.
        if (taken_.contains(item->key)) continue;
        const std::function<void()> done = request.done;
        // A part that the pose replaces is drawn until the end of the frame in which it goes.
        const PlayerSpawner& spawner = *Sitter().PlayerSpawner();
        const std::array<Ref<Object>, 3> before = {PartObject(spawner.Bike()), PartObject(spawner.Character()),
                                                   PartObject(Sitter().helmet)};
        Pose(*item);
        const std::array<Ref<Object>, 3> after = {PartObject(spawner.Bike()), PartObject(spawner.Character()),
                                                  PartObject(Sitter().helmet)};
        co_await NextFrame();
        // A part that the spawner kept is the same before and after, and must not be waited for,
        // as it does not go away.
        for (size_t part = 0; part < before.size(); ++part) {
            while (before[part] && before[part] != after[part]) co_await NextFrame();
        }
        Frame(item->type);
        const std::vector<Ref<Renderer>> unseen = Unseen(item->type);
        // No wait may come between here and the enabling below, or frames would pass with these
        // parts missing.
        for (const Ref<Renderer>& renderer : unseen) renderer->SetEnabled(false);
        camera->target = target;
        camera->Render();
        camera->target = nullptr;
        for (const Ref<Renderer>& renderer : unseen) {
            if (renderer) renderer->SetEnabled(true);
        }
        // Marked before done runs, so that a callback asking for the same item again does not
        // queue it anew.
        taken_.insert(item->key);
        // In front of the drawn picture, which stays as the fallback.
        StoreIcons& icons = *StoreManager::i()->storeIcons;
        // Read into an image of its own, because the next picture is drawn over the same target.
        const Image picture = RenderSystem::Current()->Read(target);
        icons.sprites.insert(icons.sprites.begin(), {item->key, std::make_shared<Sprite>(Texture::FromImage(picture))});
        if (done) done();
    }
    // The sitter is kept for the next run and only switched off in between.
    Sitter().Owner().SetActive(false);
}

}  // namespace velo
