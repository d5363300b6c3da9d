/*
 * Keeps the list of pins on the map in step with the player's save, the challenges held and the
 * current opponent. Events from those managers erase pins that no longer hold and then add missing
 * ones from freshly built candidates, and pinsChangedEvent tells listeners whether the whole list
 * was rebuilt. A pin added singly starts as New; a finished one is only marked Completed or
 * Failed, and stays until SeenLatestMapPins drops it and sets the others to Idle.
 */
#include "game/map/WorldMapManager.h"

#include "engine/core/Strings.h"
#include "game/frame/Debugx.h"
#include "game/frame/TutorialState.h"
#include "game/map/MapCandidates.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/replay/PlayerChallengeInfoManager.h"
#include "game/scoring/ChallengeInfoManager.h"
#include "game/scoring/ChallengeManager.h"
#include "game/scoring/EventInfo.h"
#include "game/scoring/RewardInfoManager.h"
#include "game/scoring/StoreInfoManager.h"

namespace velo {

// The member pointer says which record of a pin to compare, so one search serves challenges,
// events and opponents. Shared pointers compare by address, so it must be the very record the pin
// holds, not one with an equal key. A null record would match pins that have none of that kind,
// hence the check before marking.
template <class Record>
void WorldMapManager::Finish(std::shared_ptr<Record> WorldMapPinItem::*field, const std::shared_ptr<Record>& record,
                             bool completed) {
    const auto pin = std::ranges::find(currentMapItems_, record, field);
    if (record && pin != currentMapItems_.end()) RemoveItem(**pin, completed);
}

void WorldMapManager::OnEnable() {
    Listen(PlayerDataManager::playerLoadedEvent, [this](PlayerSave&, bool) { OnPlayerLoaded(); });
    Listen(PlayerDataManager::challengesUpdatedEvent, &WorldMapManager::OnChallengesUpdated);
    Listen(PlayerChallengeInfoManager::gotNewPlayerChallengeEvent, [this](const auto&) { OnNewPlayerChallenge(); });
    Listen(ChallengeManager::completedChallengeEvent,
           [this](const auto& challenge) { Finish(&WorldMapPinItem::challengeInfo, challenge, true); });
    Listen(ChallengeManager::completedEventChallengeEvent,
           [this](const auto& event) { Finish(&WorldMapPinItem::eventInfo, event, true); });
}

void WorldMapManager::UpdateMap(bool full) {
    std::vector<MapPin> candidates = BuildMapCandidates(mapPointsInfo);
    // A full update replaces everything, finished pins and their states included.
    if (full) {
        currentMapItems_ = std::move(candidates);
        return;
    }
    std::vector<std::string> paths;
    for (const MapPin& pin : candidates) {
        if (pin->OnPath()) paths.push_back(pin->challengePathName);
    }
    // Pins off a path give way when their map point belongs to one of the candidates' paths or to
    // a path these block.
    paths = mapPointsInfo.WithBlockedPaths(paths);
    // Erasing comes before adding: a dirty pin still in the list could match its fresh candidate
    // and keep it out.
    std::erase_if(currentMapItems_, [&](const MapPin& pin) {
        return pin->isDirty ||
               (!pin->OnPath() &&
                std::ranges::count(paths, mapPointsInfo.GetChallengePathForHash(pin->mapPointHash)) > 0);
    });
    for (MapPin& candidate : candidates) AddIfMissing(std::move(candidate));
}

// An empty candidate is skipped, and so is one that matches a pin already on the map, which
// therefore keeps its state.
void WorldMapManager::AddIfMissing(MapPin candidate) {
    const auto matches = [&candidate](const MapPin& pin) { return pin->Matches(*candidate); };
    if (candidate && std::ranges::none_of(currentMapItems_, matches)) AddItem(std::move(candidate), true);
}

void WorldMapManager::AddItem(MapPin pinItem, bool isNew) {
    pinItem->state = isNew ? WorldMapPinState::New : WorldMapPinState::Idle;
    currentMapItems_.push_back(std::move(pinItem));
}

// Only marks the pin; it leaves the list in SeenLatestMapPins.
void WorldMapManager::RemoveItem(WorldMapPinItem& pinItem, bool completed) {
    pinItem.state = completed ? WorldMapPinState::Completed : WorldMapPinState::Failed;
}

void WorldMapManager::FinishPlayerChallenge(const std::shared_ptr<PlayerChallengeInfo>& c, bool completed) {
    Finish(&WorldMapPinItem::playerChallengeInfo, c, completed);
}

// Finished pins go first, so that only those that stay are set to Idle. A new opponent is asked
// for only if the current one is marked as dirty.
void WorldMapManager::SeenLatestMapPins() {
    std::erase_if(currentMapItems_, [](const MapPin& pin) { return pin->IsFinished(); });
    for (const MapPin& pin : currentMapItems_) pin->state = WorldMapPinState::Idle;
    PlayerChallengeInfoManager& opponents = *PlayerChallengeInfoManager::i();
    if (opponents.PlayerChallengeIsDirty) opponents.GetNewVersusPlayer(false);
}

// A mark set earlier is kept. The pins themselves stay until the next partial update erases them
// and adds fresh ones.
void WorldMapManager::MarkPinsAsDirty(WorldMapPinItemType t) {
    for (const MapPin& pin : currentMapItems_) pin->isDirty |= pin->type == t;
}

// The id is copied into the lambda, since the item passed in may be one of the pins that are
// erased.
void WorldMapManager::RemoveReward(const WorldMapPinItem& item) {
    std::erase_if(currentMapItems_, [id = item.id](const MapPin& pin) { return pin->id == id; });
}

void WorldMapManager::PinTimerExpired(const WorldMapPinItem& item) {
    if (item.OnPath()) {
        RemoveChallengePath(item.challengePathName);
    } else if (item.eventInfo) {
        RemoveEvent(item.eventInfo->key);
    }
}

void WorldMapManager::RemovePathPins(std::string_view challengePathName) {
    std::erase_if(currentMapItems_,
                  [challengePathName](const MapPin& pin) { return pin->challengePathName == challengePathName; });
}

void WorldMapManager::RemoveChallengePath(const std::string& challengePathName) {
    // An empty name would match every pin whose own path name is empty.
    if (challengePathName.empty()) return;
    RemovePathPins(challengePathName);
    PlayerDataManager::i()->GetPlayer().RemoveChallengePath(challengePathName);
    // Once the tutorial is done, the player's paths are checked for updates; before that, the
    // tutorial moves to the section that shows the full map.
    if (TutorialState::i().IsCompleted()) {
        PlayerDataManager::i()->CheckForChallengePathUpdates(false);
    } else {
        TutorialState::i().SetSection(TutorialState::State::ShowFullMap);
    }
}

// The key is taken by value: PinTimerExpired passes the one inside the pin's event, and erasing
// the pin may free it before the save is updated.
void WorldMapManager::RemoveEvent(std::string eventKey) {
    std::erase_if(currentMapItems_,
                  [&](const MapPin& pin) { return pin->eventInfo && pin->eventInfo->key == eventKey; });
    PlayerDataManager::i()->GetPlayer().RemoveEvent(eventKey);
    PlayerDataManager::i()->SavePlayer(true);
}

// With 4 pins, finishing number 1 gives 2 < 4, and the path's pins are all removed so that the
// next update can lay them anew. Finishing number 3, the last, gives 4 < 4, and they stay.
void WorldMapManager::AdvanceChallengePath(const std::string& challengePathName, int completedPinNum) {
    if (completedPinNum + 1 < std::ssize(GetChallengePathPins(challengePathName))) RemovePathPins(challengePathName);
}

std::vector<MapPin> WorldMapManager::GetChallengePathPins(std::string_view challengePathName) const {
    std::vector<MapPin> pins;
    for (const MapPin& pin : currentMapItems_) {
        if (pin->OnPath() && EqualsIgnoreCase(pin->challengePathName, challengePathName)) pins.push_back(pin);
    }
    // Ordered by step; pins with the same number keep their order in the list.
    std::ranges::stable_sort(pins, {}, &WorldMapPinItem::challengePathPinNum);
    return pins;
}

// A pin off a path counts for the path that its map point belongs to, if there is one. Each name
// appears once, in the order in which the pins first bring it up.
std::vector<std::string> WorldMapManager::GetUsedChallengePaths() const {
    std::vector<std::string> names;
    for (const MapPin& pin : currentMapItems_) {
        const std::string& name =
            pin->OnPath() ? pin->challengePathName : mapPointsInfo.GetChallengePathForHash(pin->mapPointHash);
        if (!name.empty() && std::ranges::count(names, name) == 0) names.push_back(name);
    }
    return names;
}

void WorldMapManager::OnPlayerLoaded() {
    // Pins are built only once the tutorial is completed and the store, reward and challenge
    // tables have been loaded locally; until then the list is left as it is.
    if (!TutorialState::i().IsCompleted() || !StoreInfoManager::i()->LoadedLocal() ||
        !RewardInfoManager::i()->LoadedLocal() || !ChallengeInfoManager::i()->LoadedLocal()) {
        return;
    }
    DropPathsWithUnknownChallenges();
    UpdateMap(true);
    pinsChangedEvent.Raise(true);
}

// Returns whether any path was dropped, so that OnChallengesUpdated can stop there and leave the
// rest to the update that follows.
bool WorldMapManager::DropPathsWithUnknownChallenges() {
    bool dropped = false;
    for (const ChallengePathSave& path : PlayerDataManager::i()->GetCurrentChallengePaths()) {
        if (path.AllChallengesExist()) continue;
        Debugx::Log("MAP: Not all challenge path challenges exist");
        // The refill that follows raises the challenges' update, which lays the pins out anew.
        RemoveChallengePath(path.challengePathName);
        dropped = true;
    }
    return dropped;
}

void WorldMapManager::OnChallengesUpdated() {
    if (!TutorialState::i().IsCompleted() || DropPathsWithUnknownChallenges()) return;
    const std::vector<ChallengePathSave> paths = PlayerDataManager::i()->GetCurrentChallengePaths();
    const std::vector<ChallengeSave> held = PlayerDataManager::i()->GetCurrentChallenges();

    // A path may have been replaced by a new one of the same name.
    for (const ChallengePathSave& path : paths) {
        const auto differs = [&path](const MapPin& pin) {
            const int step = pin->challengePathPinNum;
            // The length is checked before the index: step 2 of a path that now has 2 challenges
            // counts as different without reading past the end. One differing pin is enough to
            // remove all of the path's pins, so that its steps are laid out together.
            return pin->challengeInfo &&
                   (step >= std::ssize(path.challenges) || pin->challengeInfo->key != path.challenges[step]);
        };
        if (std::ranges::any_of(GetChallengePathPins(path.challengePathName), differs))
            RemovePathPins(path.challengePathName);
    }
    // A pin on a path stays while the player still has that path, any other challenge pin while
    // its key is still held. Pins off a path that have no challenge are not touched here.
    std::erase_if(currentMapItems_, [&](const MapPin& pin) {
        if (pin->OnPath())
            return std::ranges::count(paths, pin->challengePathName, &ChallengePathSave::challengePathName) == 0;
        return pin->challengeInfo && std::ranges::count(held, pin->challengeInfo->key, &ChallengeSave::key) == 0;
    });
    UpdateMap(false);
    pinsChangedEvent.Raise(false);
}

// The old opponent's unfinished pin is erased before the new one is added, so the two do not stand
// on the map together.
void WorldMapManager::OnNewPlayerChallenge() {
    if (!TutorialState::i().IsCompleted()) return;
    // A finished pin stays, to be played out.
    std::erase_if(currentMapItems_,
                  [](const MapPin& pin) { return pin->type == WorldMapPinItemType::PvP && !pin->IsFinished(); });
    AddIfMissing(BuildPlayerChallengePin());
    pinsChangedEvent.Raise(false);
}

}  // namespace velo
