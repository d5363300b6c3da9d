/*
 * Fills in `GameSetup` and loads the game scene, by one of two paths. Arcade, tutorial and
 * challenge runs go straight through `Launch`; a versus run leaves it early and goes on by events,
 * from the opponent's arrival to the end of the ghost's download. Both paths end in
 * `PlayGameHelper`. A separate tester loads nothing: it builds riders and road in the present
 * scene and plays the start of a run there.
 */
#include "game/tools/GameLauncher.h"

#include "engine/math/Random.h"
#include "engine/scene/World.h"
#include "game/frame/GameSetup.h"
#include "game/frame/GameState.h"
#include "game/presentation/StartGamePlayable.h"
#include "game/replay/PlayerChallengeInfoManager.h"
#include "game/replay/SavedLevelManager.h"
#include "game/rider/CharacterManager.h"
#include "game/rider/PlayerManager.h"
#include "game/scoring/ChallengeInfo.h"
#include "game/scoring/ChallengeInfoManager.h"
#include "game/store/StoreManager.h"
#include "game/world/HighwayManager.h"
#include "platform/system/Log.h"

namespace velo {
namespace {

// The challenge's own type decides how it is run; a type without a case here is ridden as arcade.
GameType GameTypeForChallenge(ChallengeType type) {
    switch (type) {
        case ChallengeType::Regular: return GameType::Challenge;
        case ChallengeType::Fugitive: return GameType::ChallengeFugitive;
        case ChallengeType::Score: return GameType::ChallengeScore;
        case ChallengeType::Player: return GameType::ChallengePlayer;
        default: return GameType::Arcade;
    }
}

/// A random one of those for sale, or, when none is, the parent's default.
StoreItem PickForSale(StoreItemType type, const StoreItem& parent) {
    const StoreItemList items = StoreManager::i()->InventoryForParent(type, parent, true);
    if (!items.empty()) return Random().Pick(items);
    // The default is found by the parent's key, so an empty list without a parent gives null, and
    // callers must allow for that.
    return parent ? CharacterManager::i()->GetDefaultItem(parent->key, type) : nullptr;
}

// Turns the null that `PickForSale` may return into an empty key.
std::string KeyOf(const StoreItem& item) { return item ? item->key : std::string(); }

}  // namespace

void GameLauncher::OnEnable() {
    Listen(PlayerChallengeInfoManager::gotNewPlayerChallengeEvent, &GameLauncher::gotNewPlayerChallengeEvent);
    Listen(GhostReplayInfoManager::downloadGhostFinishedEvent, &GameLauncher::downloadGhostFinishedEvent);
}

void GameLauncher::gotNewPlayerChallengeEvent(const std::shared_ptr<PlayerChallengeInfo>& c) {
    // The listener is set up for every kind of launch, so news of an opponent must not touch the
    // setup of another kind of run.
    if (gameType != GameType::PvP) return;
    GameSetup& setup = GameSetup::i();
    // Of the three kinds of challenge in the setup, only the opponent's is left set.
    setup.challenge = nullptr;
    setup.multiRunChallenge = nullptr;
    setup.playerChallenge = c;
    // The launch goes on in `downloadGhostFinishedEvent`; the scene is not loaded before the ghost
    // has arrived.
    GhostReplayInfoManager::i()->DownloadGhostReplay(c, SavedLevelManager::MatchArchive());
}

void GameLauncher::downloadGhostFinishedEvent(DownloadResult result) {
    // Without the ghost the launch stays in its scene.
    if (gameType == GameType::PvP && result == DownloadResult::Finished) StartRoutine(PlayGameHelper(GameType::PvP));
}

Routine GameLauncher::Launch() {
    // Done before either path begins, so that the game scene finds the new loadout.
    if (randomizeCharacter) RandomizeCharacter();
    if (gameType == GameType::PvP) {
        // An opponent who is held already brings no news; else the backend is asked for one.
        if (auto held = PlayerChallengeInfoManager::i()->GetNextPlayerChallenge()) gotNewPlayerChallengeEvent(held);
        // The two handlers carry a versus run from here. An opponent already held goes through the
        // same handler as one that arrives later.
        co_return;
    }
    co_await Seconds(1);

    GameType gt = gameType;
    if (gt != GameType::Arcade && gt != GameType::Tutorial) {
        // A missing name, or a key that the manager does not find, ends the launch and leaves the
        // developer's scene standing.
        if (challengeName.empty()) co_return;
        std::shared_ptr<ChallengeInfo> challenge = ChallengeInfoManager::i()->GetChallenge(challengeName);
        if (!challenge) co_return;
        GameSetup& setup = GameSetup::i();
        setup.challenge = challenge;
        setup.challengePath.clear();
        setup.multiRunChallenge = nullptr;
        setup.playerChallenge = nullptr;
        setup.LevelFilePath.clear();
        // The launcher's own type only led into this branch, and the challenge's type now takes
        // over: `gameType` at `Challenge` with the key of a `Score` challenge gives a
        // `ChallengeScore` run.
        gt = GameTypeForChallenge(challenge->challengeType);
    }
    co_await PlayGameHelper(gt);
}

void GameLauncher::RandomizeCharacter() {
    // In this order, so that each part belongs to the rider or bike drawn before it.
    const StoreItem rider = PickForSale(StoreItemType::Character, nullptr);
    const StoreItem outfit = PickForSale(StoreItemType::Outfit, rider);
    const StoreItem helmet = PickForSale(StoreItemType::Helmet, rider);
    const StoreItem bike = PickForSale(StoreItemType::Motorcycle, nullptr);
    const StoreItem paintJob = PickForSale(StoreItemType::PaintJob, bike);
    const StoreItem wheels = PickForSale(StoreItemType::Wheels, bike);
    const StoreItem engine = PickForSale(StoreItemType::Engine, bike);
    // An empty category keeps what is chosen now.
    CharacterManager& characters = *CharacterManager::i();
    const std::string riderKey = rider ? rider->key : characters.GetSelectedCharacterBase();
    const std::string bikeKey = bike ? bike->key : characters.GetSelectedMotorcycleBase();
    characters.SetCharacter(riderKey, KeyOf(outfit), KeyOf(helmet), bikeKey, KeyOf(paintJob), KeyOf(wheels),
                            KeyOf(engine));
}

Routine GameLauncher::PlayGameHelper(GameType gt) {
    // Set before the load, so that the type is already there when the new scene starts.
    GameSetup::i().GameType = gt;
    World::Current().LoadScene("Game");
    co_await NextFrame();
}

void TransitionTester::OnStart() {
    // Without a start object the rider is placed at the world's origin.
    const Vec3 position = playerStartTransform ? playerStartTransform->Position() : Vec3{};
    const Quat rotation = playerStartTransform ? playerStartTransform->Rotation() : Quat{};
    // The riders come first and the road second, because the last line dereferences the recorded
    // player and starts the ride on that road.
    PlayerManager::i()->SetupPlayers(GameType::Arcade, position, rotation);
    HighwayManager::i()->CreateHighway(HighwaySpawnMode::Continuous);
    StartGamePlayable::i()->Play(*GameState::i().Player, false);
}

}  // namespace velo
