/*
 * Equips a scene with the managers that every scene relies on. Two root objects are added, Skyloom
 * and the Global Manager, and each receives a list of templates, not finished managers. A template
 * pairs a name with a function that adds the component and runs its set-up, which fills in data
 * from rosters, settings, sprites and sounds. The global list is then extended group by group, so
 * its order is the order of the code.
 */
#include "content/frame/PersistentRoots.h"

#include "content/map/WorldMapLayout.h"
#include "content/player/PlayerCore.h"
#include "content/presentation/SoundManagers.h"
#include "content/rider/Roster.h"
#include "content/store/Store.h"
#include "content/ui/Interface.h"
#include "engine/core/Strings.h"
#include "game/frame/GameSettings.h"
#include "game/frame/GlobalManager.h"
#include "game/frame/QualityManager.h"
#include "game/frame/Skyloom.h"
#include "game/map/WorldMapManager.h"
#include "game/persistence/AuthManager.h"
#include "game/persistence/BundleManager.h"
#include "game/persistence/Cloud.h"
#include "game/persistence/DeviceManager.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/persistence/RemoteDebugSettingsManager.h"
#include "game/persistence/SettingsManager.h"
#include "game/persistence/TimestampManager.h"
#include "game/persistence/UpdateManager.h"
#include "game/persistence/VersionMigrator.h"
#include "game/replay/GhostReplayInfoManager.h"
#include "game/replay/MultiplayerGameManager.h"
#include "game/replay/MultiplayerManager.h"
#include "game/replay/MultiplayerSkillManager.h"
#include "game/replay/NetworkTime.h"
#include "game/replay/PlayerChallengeInfoManager.h"
#include "game/rider/CharacterManager.h"
#include "game/scoring/ChallengeInfoManager.h"
#include "game/scoring/ChallengeManager.h"
#include "game/scoring/EventInfoManager.h"
#include "game/scoring/LeaderboardManager.h"
#include "game/scoring/LocalHighScoreManager.h"
#include "game/scoring/PlayServicesHighScoreManager.h"
#include "game/scoring/RewardInfoManager.h"
#include "game/scoring/StatsManager.h"
#include "game/scoring/StoreInfoManager.h"
#include "game/screens/TitleNotificationManager.h"
#include "game/services/AchievementManager.h"
#include "game/services/AdManager.h"
#include "game/services/GameAnalytics.h"
#include "game/services/NotificationScheduler.h"
#include "game/services/PushRewardManager.h"
#include "game/store/BoostManager.h"
#include "game/store/CurrencyManager.h"
#include "game/store/PackManager.h"
#include "game/store/RewardManager.h"
#include "game/store/StoreManager.h"
#include "game/ui/UIManager.h"
#include "platform/system/Config.h"

namespace velo {
namespace {

/// A manager on an object named after it.
template <class T>
Template Manager(void (*setUp)(T&) = [](T&) {}) {
    // A set-up function tells the compiler the type, so Manager(SetUpAds) needs no angle brackets.
    // Managers without one name their type and get the empty default. The pointer is captured by
    // value, because the template is run after this call has returned.
    return {TypeName(typeid(T)), [setUp](Object& root) { setUp(root.Add<T>()); }};
}

// The settings are read when the template is run, not when the scene is put together.
void SetUpCloud(CVN::Cloud& cloud) { cloud.databaseSettings = DatabaseSettings::FromConfig(); }

// Takes the same shipped settings as the character manager, so that both agree on the default
// rider and bike.
void SetUpPlayerData(PlayerDataManager& manager) { manager.gameSettings = GameSettings::Shipped(); }

void SetUpCharacters(CharacterManager& manager) {
    manager.playerCorePrefab = PlayerCore();
    // Both rosters are handed over whole, in their own order, whose first entries are also the
    // shipped defaults.
    manager.characters = RiderRoster();
    manager.bikes = BikeRoster();
    manager.gameSettings = GameSettings::Shipped();
}

// Pairs each name with its lower-case form: HIT_AND_RUN goes with hit_and_run. A new achievement
// therefore needs only its name here.
void SetUpAchievements(AchievementManager& manager) {
    for (const char* name : {"INSURANCE_NIGHTMARE", "FLEET_FRIENDLY", "HIT_AND_RUN", "EAGLE", "CONSTRUCTION_CRASH"}) {
        manager.achievements.push_back({name, ToLower(name)});
    }
}

void SetUpRewards(RewardManager& manager) {
    // The sprites are told apart by position alone: gas cap, boost, key, engine part. One inserted
    // in the middle would shift those after it.
    manager.rewardSprites = {RequireSprite("icons/gas-cap"), RequireSprite("icons/boost"), RequireSprite("icons/key"),
                             RequireSprite("icons/engine-part")};
}

/// The table is made from the map's own layout, so that it holds whatever the scene's points are.
void SetUpWorldMap(WorldMapManager& manager) { manager.mapPointsInfo = WorldMapPointsTable(); }

// The bounds in each list rise from first to last; a new one belongs in its sorted place.
void SetUpAnalytics(GameAnalytics& analytics) {
    analytics.gasCapBuckets = {100, 500, 1000, 2500, 5000, 10000};
    analytics.keyBuckets = {5, 10, 25, 50, 100};
    analytics.enginePartBuckets = {5, 10, 25, 50, 100};
    analytics.boostBuckets = {1, 2, 3, 5};
}

// Comes from the configuration, so the key is not written into the code.
void SetUpAds(AdManager& manager) { manager.applicationKey = Config::Text("ads.applicationKey"); }

void SetUpBoosts(BoostManager& manager) { manager.boostCooldownCrumb = {AudioClip::Named("bike/reserve-tank"), 0.8f}; }

void SetUpChallenges(ChallengeManager& manager) { manager.increaseChallengeScoreClip = AudioClip::Named("ui/coin"); }

}  // namespace

void AddPersistentRoots(Scene& scene) {
    auto& backend = scene.AddWith<Skyloom>("Skyloom");
    // Kept in a field of its own, apart from the general list below.
    backend.cloudPrefab = Manager(SetUpCloud);
    // Of these managers only the player data needs a set-up function; the others start with what
    // their own type gives them.
    backend.general = {
        Manager<DeviceManager>(),    Manager<TimestampManager>(),           Manager<SettingsManager>(),
        Manager<AuthManager>(),      Manager<ChallengeInfoManager>(),       Manager<RewardInfoManager>(),
        Manager<StoreInfoManager>(), Manager<EventInfoManager>(),           Manager(SetUpPlayerData),
        Manager<UpdateManager>(),    Manager<RemoteDebugSettingsManager>(),
    };

    // The reference stays in use to the end of the function, as the later groups are appended to
    // this same list.
    auto& global = scene.AddWith<GlobalManager>("Global Manager");
    // This assignment replaces the whole list, so anything appended has to come after it.
    global.general = {
        Manager<BundleManager>(),
        Manager(SetUpInterfaceSounds),
        Manager(SetUpCharacters),
        Manager(SetUpCurrencyPictures),
        Manager(SetUpPacks),
        Manager(SetUpBoosts),
        Manager(SetUpRewards),
        Manager(SetUpStoreIcons),
        Manager<QualityManager>(),
        Manager<StatsManager>(),
        Manager<LocalHighScoreManager>(),
        Manager<LeaderboardManager>(),
        Manager(SetUpAchievements),
        Manager(SetUpChallenges),
        Manager<PlayerChallengeInfoManager>(),
        Manager(SetUpWorldMap),
        Manager<VersionMigrator>(),
        Manager<TitleNotificationManager>(),
    };
    // The sound managers arrive as a list of their own. back_inserter grows the target as they are
    // moved in, so their number need not be known here.
    std::ranges::move(SoundManagers(), std::back_inserter(global.general));
    // The clients of the online services.
    for (Template manager :
         {Manager<GhostReplayInfoManager>(), Manager(SetUpAnalytics), Manager(SetUpAds),
          Manager<PlayServicesHighScoreManager>(), Manager<PushRewardManager>(), Manager<NotificationScheduler>()}) {
        // The elements of a braced list are const, so the loop copies each one into `manager` and
        // then moves that copy on.
        global.general.push_back(std::move(manager));
    }
    // The real-time match, which goes on across the loads of its scenes.
    for (Template manager : {Manager<NetworkTime>(), Manager<MultiplayerSkillManager>(),
                             Manager<MultiplayerGameManager>(), Manager<MultiplayerManager>()}) {
        // These end up last in the list, behind the online clients and all the managers added
        // before them.
        global.general.push_back(std::move(manager));
    }
}

}  // namespace velo
