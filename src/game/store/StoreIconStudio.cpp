#include "game/store/StoreIconStudio.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/rider/CharacterManager.h"
#include "game/rider/Player.h"
#include "game/rider/PlayerSpawner.h"
#include "game/store/StoreManager.h"

namespace velo {
namespace {

using Type = StoreItemType;

struct Shot {
    Vec3 eye, target;  ///< From the rider's feet; the rider faces -z.
    float fov;
};

Shot ShotFor(Type type) {
    switch (type) {
        case Type::Character: return {{1.5f, 1.8f, -1.1f}, {0, 1.5f, -0.15f}, 30};
        case Type::Outfit: return {{2.5f, 1.35f, -1.7f}, {0, 1.1f, -0.1f}, 30};
        case Type::Helmet: return {{1.3f, 1.95f, -1.1f}, {0, 1.75f, -0.3f}, 30};
        case Type::Wheels: return {{2.2f, 0.7f, -1.8f}, {0, 0.4f, -0.85f}, 30};
        case Type::Engine: return {{2.1f, 0.9f, -0.7f}, {0, 0.5f, -0.1f}, 30};
        default: return {{3.3f, 1.2f, -1.9f}, {0, 0.7f, 0}, 30};
    }
}

}  // namespace

Player& StoreIconStudio::Sitter() {
    if (!sitter_) {
        auto& sitter =
            Instantiate<Player>(CharacterManager::i()->CharacterPrefab(), Owner().Position(), Quat{1, 0, 0, 0});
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
    const StoreItem parent = roster.GetItemParent(std::make_shared<StoreItemInfo>(item));
    const bool riderPart = item.type == Type::Character || item.type == Type::Outfit || item.type == Type::Helmet;
    const std::string rider = riderPart && parent ? parent->key : roster.GetSelectedItem(Type::Character);
    const std::string bike = !riderPart && parent ? parent->key : roster.GetSelectedItem(Type::Motorcycle);
    spawner.Spawn(ConfiguredItem(rider, {roster.DefaultItemForCharacter(rider, Type::Outfit),
                                         roster.DefaultItemForCharacter(rider, Type::Helmet)}),
                  ConfiguredItem(bike, {roster.DefaultItemForBike(bike, Type::PaintJob),
                                        roster.DefaultItemForBike(bike, Type::Wheels),
                                        roster.DefaultItemForBike(bike, Type::Engine)}));
    switch (item.type) {
        case Type::Outfit: spawner.SpawnOutfit(item.key); break;
        case Type::Helmet: spawner.SpawnHelmet(item.key); break;
        case Type::PaintJob: spawner.SpawnPaintJob(item.key); break;
        case Type::Wheels: spawner.SpawnWheels(item.key); break;
        case Type::Engine: spawner.SpawnEngine(item.key); break;
        default: break;
    }
}

void StoreIconStudio::Photograph(StoreItemList items, std::function<void()> done) {
    RenderSystem* renderer = RenderSystem::Current();
    if (!camera || !StoreManager::i()->storeIcons || !renderer || !renderer->Watched()) return;
    std::erase_if(items, [this](const StoreItem& item) {
        return !item || item->type == Type::Other || item->type == Type::Engine || taken_.contains(item->key);
    });
    if (items.empty()) return;
    StopRoutine("PhotographHelper");
    StartRoutine("PhotographHelper", PhotographHelper(std::move(items), std::move(done)));
}

Routine StoreIconStudio::PhotographHelper(StoreItemList items, std::function<void()> done) {
    const TexturePtr target = Texture::RenderTarget(iconSize, iconSize);
    Sitter().Owner().SetActive(true);
    for (const StoreItem& item : items) {
        if (taken_.contains(item->key)) continue;
        Pose(*item);
        co_await NextFrame();
        const Shot shot = ShotFor(item->type);
        const Vec3 feet = Sitter().Owner().Position();
        camera->Owner().SetPose(feet + shot.eye, LookRotation(shot.target - shot.eye));
        camera->fieldOfView = shot.fov;
        camera->target = target;
        camera->Render();
        camera->target = nullptr;
        taken_.insert(item->key);
        // In front of the drawn picture, which stays as the fallback.
        StoreIcons& icons = *StoreManager::i()->storeIcons;
        const Image picture = RenderSystem::Current()->Read(target);
        icons.sprites.insert(icons.sprites.begin(), {item->key, std::make_shared<Sprite>(Texture::FromImage(picture))});
        if (done) done();
    }
    Sitter().Owner().SetActive(false);
}

}  // namespace velo
