/*
 * Fills the pools of cars, hazards and roadblocks in one of three ways, hands out members that are
 * not in use, and takes back cars and hazards that the rider has passed. Each way of filling ends
 * in `AddToPool`, which instantiates, numbers and sets up one object. Nothing is created later in
 * the run: the getters search the lists, and an object is free again once it is no longer alive or
 * reserved. The live fill also records its index lists in `lastFill_`, from which the same choice
 * can be repeated elsewhere.
 */
#include "game/world/PoolManager.h"

#include "engine/core/Strings.h"
#include "engine/math/Random.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameState.h"
#include "game/frame/Utilityx.h"
#include "game/replay/SavedLevel.h"
#include "game/replay/SavedLevelManager.h"
#include "game/rider/Player.h"
#include "game/world/Car.h"
#include "game/world/CarManager.h"
#include "game/world/Hazard.h"
#include "game/world/HighwayManager.h"
#include "game/world/PowerUp.h"
#include "game/world/PowerUpManager.h"
#include "game/world/RiderReference.h"
#include "game/world/Roadblock.h"

namespace velo {
namespace {

constexpr int kCopies = 5;  ///< Of each template, for a fixed course.
constexpr float kCarGoneDistance = 85, kHazardGoneDistance = 150;
constexpr float kPowerUpLength = 11;

/// An empty entry for an index outside the list.
template <class T>
T At(const std::vector<T>& list, int index) {
    // The range check matters because indices can come from another player. A default entry is an
    // empty template or a null reference, which `AddToPool` skips and callers of the getters must
    // test for.
    return index >= 0 && index < std::ssize(list) ? list[static_cast<size_t>(index)] : T{};
}

/// `count` indices that go round and round a list of `kinds` entries.
std::vector<int> InTurn(int count, size_t kinds) {
    std::vector<int> indices;
    // A count of 5 over 3 kinds gives 0, 1, 2, 0, 1. With no kinds the list stays empty, which
    // also avoids a remainder by zero.
    for (int i = 0; kinds > 0 && i < count; ++i) indices.push_back(i % static_cast<int>(kinds));
    return indices;
}

template <class T>
void AddToPool(std::vector<Ref<T>>& pool, const Template& prefab, Object* parent) {
    // A skipped template leaves no gap, so an object's place in the pool can differ from the place
    // of its index in the fill list.
    if (!prefab) return;
    T& pooled = Instantiate<T>(prefab, parent);
    Utilityx::RemoveClone(pooled.Owner());
    // Taken before the object is added, so it equals its position in the list, which is what
    // `GetCarWithIndex` and its siblings look up.
    pooled.index = static_cast<int>(pool.size());
    pooled.Setup();
    pool.push_back(pooled);
}

template <class T>
void DestroyAll(std::vector<Ref<T>>& pool) {
    for (T* pooled : pool) pooled->Owner().Destroy();
    pool.clear();
}

bool IsAvailable(const auto& pooled) { return !pooled.IsAlive() && !pooled.IsReserved(); }

template <class T>
T* Probe(const std::vector<Ref<T>>& pool) {
    // Random draws with a limit, not a full search, so null can come back even though one is free.
    // With a single free hazard among 60, about 3 calls in 100 miss it.
    for (int draw = 0; draw < 200 && !pool.empty(); ++draw) {
        if (T* pooled = Random().Pick(pool); IsAvailable(*pooled)) return pooled;
    }
    return nullptr;
}

template <class T>
T* HiddenNamed(const std::vector<Ref<T>>& pool, std::string_view name) {
    for (T* pooled : pool) {
        // Reserved objects are accepted here, unlike in `IsAvailable`. The name must match the
        // whole object name, which `AddToPool` has passed through `RemoveClone`.
        if (!pooled->IsAlive() && EqualsIgnoreCase(pooled->Owner().Name(), name)) return pooled;
    }
    return nullptr;
}

}  // namespace

void PoolManager::OnCreate() {
    if (!vehiclesTransform) vehiclesTransform = NewObject("Cars");
    if (!hazardTransform) hazardTransform = NewObject("Hazards");
    if (!roadblocksTransform) roadblocksTransform = NewObject("Roadblocks");
}

void PoolManager::FillPools(FillType poolFillType, bool spawnsPolice, const Highway& highway) {
    switch (poolFillType) {
        case FillType::Original: return FillAtRandom(spawnsPolice);
        case FillType::Updated: return FillWithEverything(highway.id);
        case FillType::FromReplay: return FillFromReplay();
    }
}

void PoolManager::FillAtRandom(bool spawnsPolice) {
    std::vector<int> carIndexList(CarPoolCount());
    // Drawn independently for each place, so the same car can appear several times.
    for (int& index : carIndexList) index = CarManager::i()->GetRandomCarIndex(HighwayManager::i()->CurrentHighwayID());
    // Only a match lays its segments from a list, which it shares; otherwise each is drawn as it comes.
    std::vector<int> segments;
    if (GameManager::MultiplayerGame()) segments = HighwayManager::DrawSegmentList();
    PreSpawnObjects(spawnsPolice, carIndexList, InTurn(HazardPoolCount(), hazardPrefabs.size()),
                    InTurn(RoadblockPoolCount(), roadblockPrefabs.size()), std::move(segments));
}

void PoolManager::PreSpawnObjects(bool spawnsPolice, std::span<const int> carIndexList,
                                  std::span<const int> hazardIndexList, std::span<const int> roadblockIndexList,
                                  std::vector<int> segmentIndexList) {
    Clear();
    // The whole packet is replaced, which also drops the segments of the previous fill.
    lastFill_ = {.cars = {carIndexList.begin(), carIndexList.end()},
                 .hazards = {hazardIndexList.begin(), hazardIndexList.end()},
                 .roadblocks = {roadblockIndexList.begin(), roadblockIndexList.end()}};
    // The copy has to be made before the next line moves the list away.
    if (!segmentIndexList.empty()) lastFill_.segments = segmentIndexList;
    HighwayManager::i()->PreSpawnSegments(std::move(segmentIndexList));
    for (size_t i = 0; i < carIndexList.size(); ++i) {
        // Every ninth place goes to a police car, beginning with the first: of 30 cars these are
        // places 0, 9, 18 and 27. The catalogue index stored for such a place is not used.
        if (spawnsPolice && i % 9 == 0 && !policePrefabs.empty()) {
            InstantiateCar(Random().Pick(policePrefabs));
        } else {
            InstantiateCar(CarManager::i()->CarPrefabForIndex(carIndexList[i]));
        }
    }
    for (const int index : hazardIndexList) InstantiateHazard(At(hazardPrefabs, index));
    for (const int index : roadblockIndexList) InstantiateRoadblock(At(roadblockPrefabs, index));
}

void PoolManager::FillWithEverything(int highwayID) {
    HighwayManager::i()->PreSpawnSegments();
    // The same road and car list give the same pool each time, since nothing is drawn here: three
    // variants would make 15 cars.
    for (const CarVariant& variant : CarManager::i()->GetsCarsForHighway(highwayID)) {
        const RoadPrefab prefab = CarManager::GetCar(variant.name);
        for (int copy = 0; copy < kCopies; ++copy) InstantiateCar(prefab);
    }
    for (const Template& prefab : hazardPrefabs) {
        for (int copy = 0; copy < kCopies; ++copy) InstantiateHazard(prefab);
    }
    for (const Template& prefab : roadblockPrefabs) {
        for (int copy = 0; copy < kCopies; ++copy) InstantiateRoadblock(prefab);
    }
}

void PoolManager::FillFromReplay() {
    if (const auto& level = SavedLevelManager::i()->GetLoadedReplay()) {
        for (const SerCar& stored : level->GetCars()) {
            // A level can name one car many times. Once a hidden car of that name is in the pool,
            // further mentions add nothing.
            if (GetSpawnableCarForPrefabName(stored.prefabName)) continue;
            const RoadPrefab prefab = CarManager::GetCar(stored.prefabName);
            for (int copy = 0; copy < kCopies; ++copy) InstantiateCar(prefab);
        }
    }
    // Hazards are not matched to the level's own: the templates take turns until the usual pool
    // size is reached, and this happens even when no replay is loaded.
    for (const int index : InTurn(HazardPoolCount(), hazardPrefabs.size())) InstantiateHazard(At(hazardPrefabs, index));
}

void PoolManager::InstantiateCar(const Template& prefab) { AddToPool(carsList, prefab, vehiclesTransform); }
void PoolManager::InstantiateHazard(const Template& prefab) { AddToPool(hazardsList, prefab, hazardTransform); }
void PoolManager::InstantiateRoadblock(const Template& prefab) {
    AddToPool(roadblocksList, prefab, roadblocksTransform);
}

void PoolManager::Clear() {
    DestroyAll(carsList);
    DestroyAll(hazardsList);
    DestroyAll(roadblocksList);
}

void PoolManager::OnStep() {
    const GameState& state = GameState::i();
    // Outside an active game nothing is taken back, so the scene stays as it was.
    if (!state.Player || !state.GameActive) return;
    const float riderZ = ReferenceZ(*state.Player);
    for (Car* car : carsList) {
        // With the rider at 500, a car at 410 is 90 behind and is hidden, while a hazard at the
        // same place stays until the rider is beyond 560.
        if (car->IsAlive() && riderZ - car->Owner().Position().z > kCarGoneDistance) car->Hide();
    }
    for (Hazard* hazard : hazardsList) {
        // A hazard is put back by the same call that prepares a new one in `AddToPool`.
        if (hazard->IsAlive() && riderZ - hazard->Owner().Position().z > kHazardGoneDistance) hazard->Setup();
    }
}

Car* PoolManager::GetRandomAvailableCar(bool includePolice, float maxLength) {
    // The list is rebuilt on each call and holds plain pointers, so its contents must not be
    // relied on between calls or after `Clear`.
    availableCarsList.clear();
    for (Car* car : carsList) {
        if (!IsAvailable(*car) || (maxLength > 0 && car->length > maxLength)) continue;
        // Police cars are told apart by name alone, so their templates need "police" in the name,
        // in any letter case.
        if (includePolice || !Contains(ToLower(car->Owner().Name()), "police")) availableCarsList.push_back(car);
    }
    return availableCarsList.empty() ? nullptr : Random().Pick(availableCarsList);
}

Hazard* PoolManager::GetRandomAvailableHazard() const { return Probe(hazardsList); }
Roadblock* PoolManager::GetRandomAvailableRoadblock() const { return Probe(roadblocksList); }

Car* PoolManager::GetCarWithIndex(int i) const { return At(carsList, i); }
Hazard* PoolManager::GetHazardWithIndex(int i) const { return At(hazardsList, i); }
Roadblock* PoolManager::GetRoadblockWithIndex(int i) const { return At(roadblocksList, i); }

Car* PoolManager::GetSpawnableCarForPrefabName(std::string_view name) const { return HiddenNamed(carsList, name); }
Hazard* PoolManager::GetSpawnableHazardForPrefabName(std::string_view name) const {
    return HiddenNamed(hazardsList, name);
}

bool PoolManager::OverlapsObject(int laneNumber, float startZPos, float endZPos) const {
    // The length is applied in both directions, so a car of length 5 at 100 claims 95 to 105.
    const auto claims = [&](const auto& pooled, int lane, float halfSpan) {
        if (!pooled.IsAlive() || lane != laneNumber) return false;
        const float z = pooled.Owner().Position().z, low = z - halfSpan, high = z + halfSpan;
        // Stretches that merely touch do not overlap. One that equals the claim exactly is not
        // counted either, so an object's own stretch can be tested without finding the object
        // itself.
        return low < endZPos && startZPos < high && !(low == startZPos && high == endZPos);
    };
    return std::ranges::any_of(carsList, [&](Car* car) { return claims(*car, car->CurrentLane(), car->length); }) ||
           std::ranges::any_of(hazardsList, [&](Hazard* it) { return claims(*it, it->LaneNumber(), it->length); }) ||
           std::ranges::any_of(PowerUpManager::i()->PowerUpPool(),
                               [&](PowerUp* it) { return claims(*it, it->LaneNumber(), kPowerUpLength); });
}

}  // namespace velo
