/*
 * Loads what store items, levels, rivals, templates and sprites name by string, and fails for
 * names that lead nowhere. The tests take their lists from the info managers, the resource folders
 * and the highway and hazard plans, so new content is covered without a change here. The template
 * test alone starts the game and lets time run; the others look records up. EXPECT lets a loop go
 * on and report further broken keys, while ASSERT stands before code that would follow a null
 * pointer or index a list of the wrong length. Minimum counts keep an empty list from passing
 * unnoticed.
 */
#include <map>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "content/highway/HighwayPlan.h"
#include "content/traffic/Obstacles.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Sprite.h"
#include "game/frame/GameSettings.h"
#include "game/presentation/CharacterVO.h"
#include "game/replay/SavedLevel.h"
#include "game/rider/BikeEngineSFX.h"
#include "game/rider/CharacterManager.h"
#include "game/rider/ConfiguredItem.h"
#include "game/rider/PartInfo.h"
#include "game/scoring/ChallengeInfoManager.h"
#include "game/scoring/EventInfoManager.h"
#include "game/scoring/StoreInfoManager.h"
#include "game/store/StoreManager.h"
#include "game/world/HighwayManager.h"
#include "game/world/RoadPrefab.h"
#include "platform/formats/Json.h"
#include "support/GameFixture.h"
#include "support/PlayerDataFixture.h"

namespace velo {
namespace {

/// Whatever one part of the content names by a key or a path, the part that it names is there and whole.
using ContentReferences = PlayerDataFixture;
using ContentInTheGame = GameFixture;

// Loads the template only to learn whether there is one; an empty result reads as false.
bool HasTemplate(const std::string& path) { return static_cast<bool>(LoadTemplate(path)); }

// Goes through the catalogue once and picks the checks by the item's type. An ASSERT in here ends
// the whole test, so items after a missing voice, sound or engine record are not looked at in that
// run.
TEST_F(ContentReferences, EveryItemHasItsModelRecordIconAndSound) {
    const StoreIcons& icons = *StoreManager::i()->storeIcons;
    for (const StoreItem& item : StoreInfoManager::i()->GetStoreItems()) {
        const std::string& key = item->key;
        // Engines have pictures of their own, by their place in their bike's list.
        if (item->type != StoreItemType::Engine) {
            // The gap to look for is the default picture, not a null one, so the lookup's result
            // is compared with defaultSprite.
            EXPECT_TRUE(icons.GetSpriteNamed(key) != icons.defaultSprite) << "no icon for " << key;
        }
        switch (item->type) {
            case StoreItemType::Character: {
                EXPECT_TRUE(HasTemplate("Prefabs/" + key)) << key;
                EXPECT_TRUE(HasTemplate("Ragdolls/" + key + " Ragdoll")) << key;
                const auto voice = Resources::Load<CharacterVO>(CharacterVO::kResourceFolder + key);
                // The loop below takes the addresses of the voice's members, so a missing record
                // has to stop the test here.
                ASSERT_TRUE(voice) << key;
                // Pointers keep the eleven lists from being copied. The braces need one common
                // pointer type, so only lists of the same type can join this loop.
                for (const auto* lines :
                     {&voice->closeCallCrumbs, &voice->crashedCrumbs, &voice->gibberishCrumbs, &voice->levelStartCrumbs,
                      &voice->menuIdleCrumbs, &voice->menuIdleFunnyCrumbs, &voice->playAgainCrumbs,
                      &voice->letsRideCrumbs, &voice->softHitClips, &voice->hardHitClips, &voice->yellingClips}) {
                    EXPECT_FALSE(lines->empty()) << key << " is silent in one of its voice's lists";
                }
                break;
            }
            case StoreItemType::Outfit: {
                const auto outfit = Resources::Load<OutfitInfo>(OutfitInfo::kFolder + key);
                // The null check comes first because the other two conditions read through the
                // pointer. An outfit's key has to begin with the name of the character that its
                // record gives.
                EXPECT_TRUE(outfit && outfit->material && key.starts_with(outfit->character)) << key;
                break;
            }
            case StoreItemType::Helmet:
                // kNone is a key in the store that stands for no helmet, so it is let through
                // without a template.
                EXPECT_TRUE(key == HelmetInfo::kNone || HasTemplate(HelmetInfo::kFolder + key)) << key;
                break;
            case StoreItemType::Motorcycle: {
                EXPECT_TRUE(HasTemplate("Prefabs/" + key)) << key;
                const auto sounds = Resources::Load<BikeEngineSFX>(BikeEngineSFX::kFolder + key);
                ASSERT_TRUE(sounds) << key;
                EXPECT_TRUE(sounds->engineIdleClip && sounds->engineLoopClip && sounds->entranceClip &&
                            sounds->engineScoreClip && sounds->engineRevClip)
                    << key;
                EXPECT_FALSE(sounds->gearShiftClips.empty()) << key;
                break;
            }
            case StoreItemType::PaintJob: {
                const auto paint = Resources::Load<PaintJobInfo>(PaintJobInfo::kFolder + key);
                EXPECT_TRUE(paint && paint->bodyMaterial && paint->matteMaterial) << key;
                break;
            }
            case StoreItemType::Wheels: {
                const auto wheels = Resources::Load<WheelInfo>(WheelInfo::kFolder + key);
                EXPECT_TRUE(wheels && wheels->material) << key;
                break;
            }
            case StoreItemType::Engine: {
                const auto engine = Resources::Load<EngineInfo>(EngineInfo::kFolder + key);
                ASSERT_TRUE(engine) << key;
                // An engine's record names its bike, and the bike's own list gives the engine's
                // place, which together choose the icon.
                const auto& bikes = CharacterManager::i()->bikes;
                const auto bike = std::ranges::find_if(bikes, [&](const auto& b) { return b->name == engine->bike; });
                // Stops before the iterator is followed, as an engine that names an unknown bike
                // leaves it at the end of the list.
                ASSERT_NE(bike, bikes.end()) << key;
                // Places count from 0: the third key in a bike's list gives 2, so its picture is
                // asked for at 2 and compared with the one at 1. The first engine has none before
                // it to compare with.
                const auto place = std::ranges::find((*bike)->engines, key) - (*bike)->engines.begin();
                const int at = static_cast<int>(place);
                EXPECT_TRUE(icons.GetEngineSprite(engine->bike, at)) << "no icon for " << key;
                // Each step up a bike's engines looks different from the one before.
                if (at > 0) {
                    EXPECT_NE(icons.GetEngineSprite(engine->bike, at), icons.GetEngineSprite(engine->bike, at - 1))
                        << key;
                }
                break;
            }
            // Only the icon check above applies to these.
            case StoreItemType::Other: break;
        }
    }
}

/// Each level file that a challenge or an event rides loads, and everything on it is something that the game has.
TEST_F(ContentReferences, EveryLevelAndGhostLoadsAndNamesWhatExists) {
    // Levels name their hazards by string, so the names are gathered once and looked up for each
    // level.
    std::set<std::string> hazards;
    for (const RoadPrefab& hazard : HazardPrefabs()) hazards.insert(hazard.name);
    // Segment names by the highway's ID. Plans that share an ID pour their segments into one set,
    // and a level on an ID that no plan has finds an empty set, so all of its segments are
    // reported.
    std::map<int, std::set<std::string>> segments;
    for (const HighwayPlan& plan : HighwayPlans()) {
        for (const SegmentPlan& segment : plan.segments) segments[plan.look.id].insert(segment.name);
    }
    // An event's level chooses its own highway.
    const auto expectLevel = [&](const Path& file, std::optional<int> expectedHighway) {
        SavedLevel level;
        // An ASSERT inside a lambda returns from the lambda alone: a level that does not load is
        // reported and skipped, and the test goes on to the next file. For this the lambda must
        // return nothing.
        ASSERT_TRUE(level.LoadFromFile(file)) << file;
        ASSERT_TRUE(level.GetHighway()) << file;
        const int highway = level.GetHighway()->GetHighwayID();
        if (expectedHighway) {
            // Compared only when the caller knows the highway, as it does for a challenge through
            // its environment.
            EXPECT_EQ(highway, *expectedHighway) << file;
        }
        for (const std::string& name : level.GetHighway()->segmentNames)
            EXPECT_TRUE(segments[highway].contains(name)) << file << ": segment " << name;
        // Cars are looked up as resources in their folder, while hazards come from the set built
        // above out of HazardPrefabs.
        for (const SerCar& car : level.GetCars())
            EXPECT_TRUE(Resources::Load<RoadPrefab>("Cars/" + car.prefabName)) << file << ": " << car.prefabName;
        for (const SerHazard& hazard : level.GetHazards())
            EXPECT_TRUE(hazards.contains(hazard.prefabName)) << file << ": " << hazard.prefabName;
    };
    const auto expectHighway = [](const std::string& environment) {
        const auto names = HighwayManager::EnvironmentNames();
        // An empty environment is allowed. Its ID is then whatever NameToHighwayID gives for an
        // empty name, and the level file has to agree with that too.
        EXPECT_TRUE(environment.empty() || std::ranges::find(names, environment) != names.end()) << environment;
        return HighwayManager::NameToHighwayID(environment);
    };
    const auto expectItem = [](const std::string& key, StoreItemType type) {
        const StoreItem item = StoreInfoManager::i()->ItemForName(key);
        // The type is checked as well as the key, so a motorcycle's key in a character's place
        // fails.
        EXPECT_TRUE(item && item->type == type) << key;
    };

    // Counts the files handed to expectLevel, whether or not they passed, so that the floor at the
    // end notices when the lists come back empty.
    int levels = 0;
    for (const auto& challenge : ChallengeInfoManager::i()->GetChallenges()) {
        const int highway = expectHighway(challenge->environment);
        if (challenge->challengeType == ChallengeType::Player) {
            // A challenge against a player must name a level; for the other types an empty name is
            // fine and the challenge is skipped further down.
            EXPECT_FALSE(challenge->levelName.empty()) << challenge->key;
            // The opponent's string holds a primary item and its parts. Only the primary item is
            // checked here; the next test looks at the parts.
            expectItem(ConfiguredItem(challenge->opponentCharacter).GetPrimaryItem(), StoreItemType::Character);
            expectItem(ConfiguredItem(challenge->opponentMotorcycle).GetPrimaryItem(), StoreItemType::Motorcycle);
        }
        if (challenge->levelName.empty()) continue;
        // The same level name leads to a different folder by the challenge's type, so this choice
        // has to match where the files lie.
        const char* folder = challenge->challengeType == ChallengeType::Player ? "Player Challenge Levels" : "Levels";
        expectLevel(Folders::Assets() / folder / (challenge->levelName + ".zkr"), highway);
        ++levels;
    }
    // The events are read from their file here, before GetEvents is asked for them.
    EventInfoManager::i()->LoadFromFile();
    for (const auto& event : EventInfoManager::i()->GetEvents()) {
        if (event->levelName.empty()) continue;
        expectLevel(Folders::Assets() / "Levels" / (event->levelName + ".zkr"), std::nullopt);
        ++levels;
    }
    EXPECT_GE(levels, 8);
}

// A rival or a server's ghost that rode the starting loadout would look like a new player, and two alike like one.
TEST_F(ContentReferences, EveryRivalAndServerGhostRidesALoadoutOfItsOwn) {
    std::map<std::string, std::pair<std::string, std::string>> loadouts;  // By the name that the player sees.
    for (const auto& challenge : ChallengeInfoManager::i()->GetChallenges()) {
        if (challenge->challengeType != ChallengeType::Player) continue;
        const std::pair loadout{challenge->opponentCharacter, challenge->opponentMotorcycle};
        // One rival may be raced in more than one challenge, always alike.
        const auto [known, added] = loadouts.emplace(challenge->opponentName, loadout);
        // For a new name emplace returns the entry just added, which equals itself. For a known
        // name it leaves the first loadout in place and returns that, so a rival who turns up
        // later on another bike fails here.
        EXPECT_EQ(known->second, loadout) << challenge->key;
    }
    const Json list = ParseJson(ReadFile(Folders::Assets() / "Server Ghosts" / "Ghosts.json").value_or(""));
    for (const Json& ghost : list["ghosts"]) {
        // A ghost whose name is already in the map adds nothing, and the loadout stored first
        // stays.
        loadouts.emplace(ghost["playerName"].get<std::string>(),
                         std::pair{ghost["character"].get<std::string>(), ghost["motorcycle"].get<std::string>()});
    }
    // Counts distinct names, not challenges and ghosts, since the map holds one entry for each
    // name.
    ASSERT_GE(loadouts.size(), 17u);

    const GameSettings& start = *GameSettings::Shipped();
    std::set<std::string> riders, bikes;
    for (const auto& [who, loadout] : loadouts) {
        const ConfiguredItem rider(loadout.first), bike(loadout.second);
        // The types stand in the order of the secondary items: outfit then helmet, paint job then
        // wheels. The checks of item 0 below rely on this order. The pairs refer to the two locals
        // above, so they must not outlive this turn of the loop.
        const std::pair<const ConfiguredItem&, std::vector<StoreItemType>> wholes[] = {
            {rider, {StoreItemType::Outfit, StoreItemType::Helmet}},
            {bike, {StoreItemType::PaintJob, StoreItemType::Wheels}}};
        for (const auto& [whole, parts] : wholes) {
            // The count has to be right before the loop asks for items by index.
            ASSERT_EQ(whole.SecondaryItemCount(), std::ssize(parts)) << who << ": " << whole.ToString();
            for (int index = 0; index < std::ssize(parts); ++index) {
                const std::string key = whole.GetSecondaryItem(index);
                const StoreItem item = StoreInfoManager::i()->ItemForName(key);
                EXPECT_TRUE(item && item->type == parts[index]) << who << ": " << key;
                // Helmets fit every rider; every other part is its parent's.
                if (parts[index] != StoreItemType::Helmet) {
                    EXPECT_TRUE(key.starts_with(whole.GetPrimaryItem())) << who << ": " << key;
                }
            }
        }
        // Item 0 is the outfit here and the paint job on the next line.
        EXPECT_NE(rider.GetSecondaryItem(0), start.defaultOutfit) << who;
        EXPECT_NE(bike.GetSecondaryItem(0), start.defaultPaintJob) << who;
        // The insertion fails when the same string is there already. Two riders may share a
        // character as long as their whole strings differ, by the helmet for example.
        EXPECT_TRUE(riders.insert(rider.ToString()).second) << who << " rides as another: " << rider.ToString();
        EXPECT_TRUE(bikes.insert(bike.ToString()).second) << who << " rides another's bike: " << bike.ToString();
    }
}

/// Every template builds, starts and runs for a while beside a run without following an empty reference, and every
/// mesh that it draws has a shape and a material.
TEST_F(ContentInTheGame, EveryTemplateBuildsWhole) {
    Start("Game");
    // The templates are then built beside a run that is under way, not in an empty scene.
    Do("until riding");
    std::vector<Template> templates;
    for (const std::string& path : Resources::List<Template>()) templates.push_back(LoadTemplate(path));
    for (const std::string& path : Resources::List<RoadPrefab>())
        templates.push_back(*Resources::Load<RoadPrefab>(path));
    for (const RoadPrefab& hazard : HazardPrefabs()) templates.push_back(hazard);
    ASSERT_GT(templates.size(), 50u);
    for (const Template& recipe : templates) {
        SCOPED_TRACE(recipe.name);
        Object& object = Instantiate(recipe);
        // Gives the new object a little game time, so that trouble in its first steps shows up and
        // not only trouble in building it.
        RunFor(0.05f);
        // Inactive children are included, since a part hidden at the start may be shown later.
        for (const Ref<MeshRenderer>& mesh : object.GetAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
            if (dynamic_cast<TextMesh*>(mesh.Get())) continue;  // Its text makes its mesh when it is drawn.
            // The list of materials must be checked for being empty, because none_of is true of an
            // empty list.
            EXPECT_TRUE(mesh->GetMesh() && !mesh->SharedMaterials().empty() &&
                        std::ranges::none_of(mesh->SharedMaterials(), [](const MaterialPtr& m) { return !m; }))
                << mesh->Owner().Name();
        }
        // The object goes before the next one is built. The log is read only after that, so an
        // error during its removal is still reported under this template's name.
        object.Destroy();
        RunFor(0.02f);
        for (const std::string& line : log.TakeErrors()) ADD_FAILURE() << line;
    }
}

/// A picture that the interface names by its path is there to be drawn.
TEST_F(ContentReferences, EverySpriteHasItsPicture) {
    const std::vector<std::string> names = Resources::List<Sprite>();
    ASSERT_GT(names.size(), 20u);
    for (const std::string& name : names) {
        const SpritePtr sprite = Resources::Load<Sprite>(name);
        // A sprite's record can load and still have no picture, so both are asked for.
        EXPECT_TRUE(sprite && sprite->Picture()) << name;
    }
}

}  // namespace
}  // namespace velo
