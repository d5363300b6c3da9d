#include "drive/GameCommands.h"

#include <span>

#include <nlohmann/json.hpp>

#include "drive/Autopilot.h"
#include "drive/Driver.h"
#include "drive/Outline.h"
#include "drive/VehicleInside.h"
#include "drive/ViewBlockers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/GameSetup.h"
#include "game/frame/GameState.h"
#include "game/frame/PhysicsManager.h"
#include "game/frame/TutorialState.h"
#include "game/map/PinScreenRects.h"
#include "game/map/WorldMapPinUI.h"
#include "game/map/WorldMapTutorial.h"
#include "game/map/WorldMapUI.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/persistence/PlayerSave.h"
#include "game/presentation/GameCamera.h"
#include "game/replay/GhostReplayInfoManager.h"
#include "game/replay/MultiplayerManager.h"
#include "game/replay/NetworkTime.h"
#include "game/replay/PlayerChallengeInfo.h"
#include "game/replay/PlayerChallengeInfoManager.h"
#include "game/replay/SavedLevel.h"
#include "game/replay/SavedLevelManager.h"
#include "game/replay/ZipArchiveExtensions.h"
#include "game/rider/CharacterManager.h"
#include "game/rider/Player.h"
#include "game/rider/Ragdoll.h"
#include "game/rider/RagdollJoint.h"
#include "game/scoring/ChallengeInfoManager.h"
#include "game/scoring/ChallengeManager.h"
#include "game/scoring/EventInfo.h"
#include "game/scoring/EventInfoManager.h"
#include "game/scoring/MedicalBillManager.h"
#include "game/scoring/RewardInfoManager.h"
#include "game/scoring/ScoreManager.h"
#include "game/scoring/StoreInfoManager.h"
#include "game/screens/MenuText.h"
#include "game/services/AchievementManager.h"
#include "game/store/CurrencyManager.h"
#include "game/store/StoreManager.h"
#include "game/ui/UIButton.h"
#include "game/world/Car.h"
#include "game/world/Hazard.h"
#include "game/world/HighwayManager.h"
#include "game/world/PoolManager.h"
#include "game/world/PvPSpawnManager.h"
#include "game/world/Roadblock.h"
#include "game/world/SimulatedCar.h"
#include "platform/net/Backend.h"
#include "platform/system/Folders.h"

namespace velo::drive {
namespace {

constexpr std::array kStateNames{"NotPlaying", "Playing", "Crashing", "EndGame"};

void UntilState(Driver& driver, Arguments& arguments) {
    const Comparison reached("state", "==", arguments.Word());
    reached.Await(driver, arguments.Patience());
}

void UntilRiding(Driver& driver, Arguments& arguments) {
    Comparison("riding", "==", "true").Await(driver, arguments.Patience());
}

void SkipOnboarding(Driver&, Arguments&) {
    TutorialState::i().SetSection(TutorialState::State::Completed);
    WorldMapTutorial::MarkOnboardingRuns();
}

/// Pays a reward text ("500:GasCaps", an item's key) as the career would, and saves.
void Give(Driver&, Arguments& arguments) {
    const StoreItemContainer reward = StoreItemContainer::FromRewardStr(arguments.Word());
    if (!reward.IsValid()) Fail("that is no reward");
    StoreManager::i()->GiveItem(reward);
    PlayerDataManager::i()->SavePlayer(false);
}

void UnlockLevel(Driver&, Arguments& arguments) {
    const int level = arguments.Integer();
    PlayerDataManager::i()->GetPlayer().SetUnlockLevel(level, std::max(level, 100));
    PlayerDataManager::i()->SavePlayer(false);
}

bool CataloguesLoaded() {
    return ChallengeInfoManager::Exists() && ChallengeInfoManager::i()->LoadedLocal() &&
           RewardInfoManager::i()->LoadedLocal() && StoreInfoManager::i()->LoadedLocal();
}

/// The last points of the downloaded ghost, which its record on the server would give; 0 without one.
int GhostPoints() {
    SavedLevel ghost;
    if (!ZipArchiveExtensions::ExtractOnly(SavedLevelManager::MatchArchive(), SavedLevelManager::MatchFile()) ||
        !ghost.LoadFromFile(SavedLevelManager::MatchFile())) {
        return 0;
    }
    const auto& steps = ghost.GetSnapshots().snapshots;
    const size_t length = std::min(steps.size(), static_cast<size_t>(std::max(ghost.RecordingLength(), 0)));
    return length > 0 ? steps[length - 1].points : 0;
}

void Ride(Driver& driver, Arguments& arguments) {
    const std::string typeName = arguments.Word();
    const auto type = std::ranges::find(kGameTypeNames, typeName);
    if (type == kGameTypeNames.end()) Fail("there is no game type {}", typeName);
    const int highway = arguments.Integer();
    if (!driver.Until(CataloguesLoaded, 30)) Fail("the catalogues did not load");

    GameSetup& setup = GameSetup::i();
    setup.ClearGoals();
    setup.GameType = static_cast<GameType>(type - kGameTypeNames.begin());
    setup.Environment = highway;
    setup.multiRunChallenge = ChallengeInfoManager::i()->GetMultiRunChallenge();
    if (!arguments.Empty()) {
        const std::string key = arguments.Word();
        if (setup.GameType == GameType::Event) {
            // As the map starts an event: on its level, which names the highway. Nothing else wakes the events.
            if (!EventInfoManager::i()->LoadedLocal()) EventInfoManager::i()->LoadFromFile();
            setup.eventChallenge = EventInfoManager::i()->GetEvent(key);
            if (!setup.eventChallenge) Fail("there is no event {}", key);
            setup.LevelFilePath = Folders::Assets() / "Levels" / (setup.eventChallenge->levelName + ".zkr");
        } else {
            setup.challenge = ChallengeInfoManager::i()->GetChallenge(key);
            if (!setup.challenge) Fail("there is no challenge {}", key);
        }
    }
    if (setup.GameType == GameType::PvP && !Backend::Address().empty()) {
        // As the map does: the opponent that the backend chose, whose ghost the run waits for.
        const auto chosen = [] { return PlayerChallengeInfoManager::i()->GetNextPlayerChallenge() != nullptr; };
        if (!driver.Until(chosen, 30)) Fail("the backend chose no opponent");
        setup.playerChallenge = PlayerChallengeInfoManager::i()->GetNextPlayerChallenge();
        GhostReplayInfoManager::i()->DownloadGhostReplay(setup.playerChallenge, SavedLevelManager::MatchArchive());
    } else if (setup.GameType == GameType::PvP) {
        // Offline, the player's own last ghost in the data folder stands for a downloaded one.
        setup.playerChallenge = std::make_shared<PlayerChallengeInfo>();
        setup.playerChallenge->playerName = "Stranger";
        setup.playerChallenge->skillLevel = 2;
        setup.playerChallenge->score = GhostPoints();
    }
    World::Current().LoadSceneNow("Game");
}

/// Where the head of the map pin of that name stands on the screen, as fractions of it; none when there is no such
/// pin. The head, not the point under it: the head and its caption are what a player looks for and taps.
std::optional<Vec2> PinPlace(std::string_view name) {
    for (const WorldMapPinUI* pin : World::Current().FindAll<WorldMapPinUI>()) {
        if (pin->Owner().Name() != name || !pin->Visible() || !pin->MapPoint()) continue;
        const Rect head = ScreenRectsOf(*pin).head;
        if (head.size.x > 0) return head.Center();
        // A box shows no disc: its point stands for it.
        const Camera* camera = Camera::Main();
        if (camera) return Vec2{camera->WorldToScreenPoint(pin->MapPoint()->Position())} / Screen::Size();
    }
    return std::nullopt;
}

/// Whether that place of the screen, as fractions of it, would take a finger on one of the map's pins.
bool OnAPin(Vec2 place) {
    for (const WorldMapPinUI* pin : World::Current().FindAll<WorldMapPinUI>()) {
        if (pin->Visible() && pin->pinButton &&
            ScreenFraction(RectTransform::Of(pin->pinButton->Owner())).Contains(place))
            return true;
    }
    return false;
}

/// Drags the map with a finger, as a player would, until the pin of that name stands well inside the screen.
void PanTo(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Word();
    constexpr int kDrags = 30, kSteps = 12;
    if (!driver.Until([&name] { return PinPlace(name).has_value(); }, 10)) Fail("there is no map pin \"{}\"", name);
    std::optional<Vec2> last;
    for (int drag = 0; drag < kDrags; ++drag) {
        const std::optional<Vec2> place = PinPlace(name);
        if (!place) Fail("there is no map pin \"{}\"", name);
        // Well inside: clear of the bars at the top and with room around it for its caption and popup; or as near
        // that as the map goes, when its edge stops the drag.
        const Vec2 middle{0.5f, 0.45f}, off = glm::abs(*place - middle);
        if (glm::all(glm::lessThan(off, Vec2{0.3f, 0.2f}))) return;
        const bool stopped = last && glm::length(*place - *last) < 0.01f;
        if (stopped && glm::all(glm::lessThan(off, Vec2{0.4f, 0.36f}))) return;
        last = place;
        const Vec2 move = glm::clamp(middle - *place, Vec2{-0.35f}, Vec2{0.35f});
        // On the land all the way: a finger that comes down on a pin, or passes over one, does not move the map.
        const auto overAPin = [&move](Vec2 from) {
            for (int step = 0; step <= kSteps; ++step) {
                if (OnAPin(from + move * (static_cast<float>(step) / kSteps))) return true;
            }
            return false;
        };
        Vec2 start = middle - move / 2.0f;
        for (int tries = 0; tries < 40 && overAPin(start); ++tries) {
            const float reach = 0.1f + 0.01f * static_cast<float>(tries);
            start = middle - move / 2.0f + Vec2{driver.random.Float(-reach, reach), driver.random.Float(-reach, reach)};
        }
        for (int step = 0; step <= kSteps; ++step) {
            const Vec2 at = (start + move * (static_cast<float>(step) / kSteps)) * Screen::Size();
            driver.Send(FingerEvent{0, at.x, at.y, true});
            driver.Step();
        }
        // Held still before the lift, so that the map does not glide on.
        driver.Wait(0.2f);
        const Vec2 end = (start + move) * Screen::Size();
        driver.Send(FingerEvent{0, end.x, end.y, false});
        driver.Step();
    }
    const Vec2 at = PinPlace(name).value_or(Vec2{});
    Fail("the map pin \"{}\" could not be brought into view: its head stays at ({:.2f}, {:.2f})", name, at.x, at.y);
}

constexpr Command kCommands[] = {
    {"until state", UntilState},
    {"until riding", UntilRiding},
    {"skip-onboarding", SkipOnboarding},
    {"ride", Ride},
    {"give", Give},
    {"unlock-level", UnlockLevel},
    {"autopilot", Autopilot::Command},
    {"pan-to", PanTo},
};

/// What `read` gives for a manager; null in a scene without it.
template <class Manager, auto read>
Value Of(const Driver&) {
    return Manager::Exists() ? Value(std::invoke(read, *Manager::i())) : Value(nullptr);
}

template <int axis>
Value RiderPosition(const Driver&) {
    const Player* rider = GameState::i().Player;
    return rider ? Value(rider->Owner().Position()[axis]) : Value(nullptr);
}

Value RiderSpeed(const Driver&) {
    const Player* rider = GameState::i().Player;
    return rider ? Value(rider->Speed()) : Value(nullptr);
}

/// The names of the pins that stand on the map, on the screen or not; null while the map is not shown.
Value MapPins(const Driver&) {
    if (!WorldMapUI::Exists() || !WorldMapUI::i()->Visible()) return nullptr;
    Value names = Value::array();
    for (const WorldMapPinUI* pin : WorldMapUI::i()->GetMapPins()) {
        if (pin->Visible()) names.push_back(pin->Owner().Name());
    }
    return names;
}

Value Corners(const Rect& rect) { return Value::array({rect.Min().x, rect.Min().y, rect.Max().x, rect.Max().y}); }

/// Each pin's head and captions as fractions of the screen from bottom-left; null while the map is not shown.
Value PinRects(const Driver&) {
    if (!WorldMapUI::Exists() || !WorldMapUI::i()->Visible()) return nullptr;
    Value pins = Value::array();
    for (const WorldMapPinUI* pin : WorldMapUI::i()->GetMapPins()) {
        if (!pin->Visible()) continue;
        const PinScreenRects rects = ScreenRectsOf(*pin);
        Value labels = Value::array();
        for (const Rect& label : rects.labels) labels.push_back(Corners(label));
        pins.push_back(Value{{"name", rects.name}, {"head", Corners(rects.head)}, {"labels", std::move(labels)}});
    }
    return pins;
}

constexpr std::array kOnboardingNames{"BasicGameplay", "PlayerMatch", "RewardBox", "ShowFullMap", "Completed"};

Value Onboarding(const Driver&) {
    const TutorialState& tutorial = TutorialState::i();
    return tutorial.IsCompleted() ? "Completed" : kOnboardingNames.at(static_cast<size_t>(tutorial.CurrentState()));
}

Value UnlockLevel(const Driver&) {
    return PlayerDataManager::Exists() ? Value(PlayerDataManager::i()->GetPlayer().UnlockLevel()) : Value(nullptr);
}

/// The saved versus record, as "wins-losses-skill".
Value Versus(const Driver&) {
    if (!PlayerDataManager::Exists()) return Value(nullptr);
    const PlayerSave& player = PlayerDataManager::i()->GetPlayer();
    return Value(
        fmt::format("{}-{}-{}", player.PlayerVersusWins(), player.PlayerVersusLosses(), player.PlayerVersusSkill()));
}

/// The first cars of a fixed course, as "name lane", in the order in which they were laid out.
Value Course(const Driver&) {
    if (!PvPSpawnManager::Exists()) return nullptr;
    const std::vector<SimulatedCar>& course = PvPSpawnManager::i()->GetSimulatedCars();
    Value cars = Value::array();
    for (const SimulatedCar& car : std::span(course).first(std::min<size_t>(course.size(), 8)))
        cars.push_back(fmt::format("{} {}", car.name, car.startLane));
    return cars;
}

/// "key progress" of the run's multi-run goal, earlier runs included; outside a run that rides towards one, of the goal
/// that the save holds, with the progress saved.
Value MultiRun(const Driver&) {
    if (ChallengeManager::Exists() && ChallengeManager::i()->CurrentMultiRunChallenge()) {
        const ChallengeManager& goals = *ChallengeManager::i();
        return fmt::format("{} {}", goals.CurrentMultiRunChallenge()->key, goals.MultiRunChallengeScore());
    }
    if (!ChallengeInfoManager::Exists() || !PlayerDataManager::Exists()) return nullptr;
    const std::shared_ptr<ChallengeInfo> held = ChallengeInfoManager::i()->GetMultiRunChallenge();
    if (!held) return nullptr;
    return fmt::format("{} {}", held->key, PlayerDataManager::i()->GetChallengeMultiRunProgress(held->key));
}

Value Achievements(const Driver&) {
    if (!AchievementManager::Exists()) return nullptr;
    Value names = Value::array();
    for (const Achievement& achievement : AchievementManager::i()->achievements) {
        if (achievement.completed) names.push_back(achievement.name);
    }
    return names;
}

Value OpponentZ(const Driver&) {
    const Player* opponent = GameState::i().Opponent;
    return opponent ? Value(opponent->Owner().Position().z) : Value(nullptr);
}

Value OpponentAlive(const Driver&) {
    const Player* opponent = GameState::i().Opponent;
    return opponent ? Value(opponent->IsAlive()) : Value(nullptr);
}

/// The live vehicles, hazards and roadblocks, in order along the road: their names, where they are and how fast they go
/// down it.
Value Traffic(const Driver&) {
    if (!PoolManager::Exists()) return nullptr;
    struct Seen {
        std::string name;
        Vec3 at;
        float speed;
    };
    std::vector<Seen> seen;
    const auto add = [&seen](const auto& pool) {
        for (const auto& item : pool) {
            if (!item || !item->IsAlive()) continue;
            float speed = 0;
            if constexpr (requires { item->Speed(); }) speed = item->Speed();
            seen.push_back({item->Owner().Name(), item->Owner().Position(), speed});
        }
    };
    const PoolManager& pools = *PoolManager::i();
    add(pools.CarsList());
    add(pools.HazardsList());
    add(pools.RoadblocksList());
    std::ranges::sort(seen, std::ranges::greater{}, [](const Seen& item) { return item.at.z; });
    Value traffic = Value::array();
    for (const Seen& item : seen) {
        traffic.push_back({{"name", item.name}, {"x", item.at.x}, {"z", item.at.z}, {"speed", item.speed}});
    }
    return traffic;
}

/// How deep any bone of a live ragdoll is inside a vehicle's solid collider, in units; null while no ragdoll flies.
Value RagdollOverlap(const Driver&) {
    std::optional<float> deepest;
    for (Ragdoll* ragdoll : World::Current().FindAll<Ragdoll>()) {
        deepest = deepest.value_or(0);
        for (const RagdollJoint* joint : ragdoll->Owner().GetAllInChildren<RagdollJoint>()) {
            const Collider* bone = joint->GetComponent<Collider>();
            if (bone)
                deepest =
                    std::max(*deepest, PhysicsSystem::Current().DeepestOverlap(*bone, MaskOf(PhysicsManager::Car)));
        }
    }
    return deepest ? Value(*deepest) : Value(nullptr);
}

Value OpponentTrick(const Driver&) {
    const Player* opponent = GameState::i().Opponent;
    return opponent ? Value(opponent->DoingTrick()) : Value(nullptr);
}

Value CompletedChallenges(const Driver&) {
    if (!PlayerDataManager::Exists()) return nullptr;
    return PlayerDataManager::i()->GetPlayer().CompletedChallenges();
}

constexpr DumpField kFields[] = {
    {"state", [](const Driver&) -> Value { return kStateNames.at(static_cast<size_t>(GameState::i().CurrentState)); }},
    {"gameType",
     [](const Driver&) -> Value { return kGameTypeNames.at(static_cast<size_t>(GameState::i().GameType)); }},
    {"riding", [](const Driver&) -> Value { return GameState::i().GameActive; }},
    {"highway", Of<HighwayManager, &HighwayManager::CurrentHighwayID>},
    {"score",
     [](const Driver&) { return ScoreManager::Exists() ? Value(GameState::i().PlayerScore) : Value(nullptr); }},
    {"speed", RiderSpeed},
    {"x", RiderPosition<0>},
    {"z", RiderPosition<2>},
    {"bill", Of<MedicalBillManager, &MedicalBillManager::MedicalBill>},
    {"gasCaps", Of<CurrencyManager, &CurrencyManager::GasCaps>},
    {"opponentScore",
     [](const Driver&) { return ScoreManager::Exists() ? Value(GameState::i().OpponentScore) : Value(nullptr); }},
    {"keys", Of<CurrencyManager, &CurrencyManager::Keys>},
    {"engineParts", Of<CurrencyManager, &CurrencyManager::EngineParts>},
    {"rider",
     [](const Driver&) {
         return CharacterManager::Exists() ? Value(CharacterManager::i()->GetSelectedCharacter(false).ToString())
                                           : Value(nullptr);
     }},
    {"bike",
     [](const Driver&) {
         return CharacterManager::Exists() ? Value(CharacterManager::i()->GetSelectedMotorcycle(false).ToString())
                                           : Value(nullptr);
     }},
    {"mapPins", MapPins},
    {"pinRects", PinRects},
    {"onboarding", Onboarding},
    {"completed", CompletedChallenges},
    {"unlockLevel", UnlockLevel},
    {"versus", Versus},
    {"course", Course},
    {"multiRun", MultiRun},
    {"opponentZ", OpponentZ},
    {"opponentAlive", OpponentAlive},
    {"opponentTrick", OpponentTrick},
    {"traffic", Traffic},
    {"cameraInside", CameraInside},
    {"riderInside", RiderInside},
    {"blockers", Blockers},
    {"ragdoll", RagdollOverlap},
    {"sharedTime",
     [](const Driver&) { return MultiplayerManager::Exists() ? Value(NetworkTime::Time()) : Value(nullptr); }},
    {"achievements", Achievements},
};

}  // namespace

std::span<const Command> GameCommands() { return kCommands; }
std::span<const DumpField> GameFields() { return kFields; }

namespace {

/// A 3D control as a tap target: its box's corners as the camera sees them, and whether they all lie on the picture. A
/// box is measured by its own corners: those of the box around it along the world's axes stand off a turned control's
/// face.
TapTarget Target3D(Object& object, Vec2 pixel, const Camera& camera, const Collider* collider) {
    if (!collider) return {&object, pixel, true, {}};
    const Volume& shape = collider->WorldVolume();
    const bool box = shape.kind == Volume::Kind::Box;
    const Mat3 axes = box ? shape.axes : Mat3{1};
    const Vec3 half = box ? shape.half : collider->WorldBounds().extents;
    std::vector<Vec2> corners;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 world =
            Vec3(shape.center) + axes * (half * Vec3{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1});
        corners.push_back(camera.WorldToScreenPoint(world));
    }
    const bool whole = std::ranges::all_of(corners, [](Vec2 pixel) {
        return glm::all(glm::greaterThanEqual(pixel, Vec2{-1})) &&
               glm::all(glm::lessThanEqual(pixel, Screen::Size() + 1.f));
    });
    return {&object, pixel, whole, HullOf(std::move(corners))};
}

}  // namespace

std::vector<std::string> CutMapPins() {
    std::vector<std::string> names;
    if (!WorldMapUI::Exists() || !WorldMapUI::i()->Visible()) return names;
    for (const WorldMapPinUI* pin : WorldMapUI::i()->GetMapPins()) {
        if (pin->Visible() && CutByTheEdge(ScreenRectsOf(*pin))) names.push_back(pin->Owner().Name());
    }
    return names;
}

bool IsMapPin(const Object& object) {
    if (!WorldMapUI::Exists()) return false;
    return std::ranges::any_of(WorldMapUI::i()->GetMapPins(), [&](const auto& pin) {
        return &pin->Owner() == &object || (pin->pinButton && &pin->pinButton->Owner() == &object);
    });
}

std::vector<Outline> TapAreasOf(const TapTarget& target) {
    if (!IsMapPin(*target.object) || target.outline.empty()) return {target.outline};
    Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    for (const Vec2& corner : target.outline) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    const Vec2 screen = glm::max(Screen::Size(), Vec2{1});
    std::vector<Outline> areas;
    for (const velo::Rect& part : PinTouchBesideBars({low / screen, (high - low) / screen})) {
        const Vec2 from = part.Min() * screen, to = part.Max() * screen;
        areas.push_back({from, {to.x, from.y}, to, {from.x, to.y}});
    }
    return areas;
}

std::vector<TapTarget> AllTapTargets() {
    // A pin's button takes no tap that a flat button drawn over it takes first.
    const auto refuses = [](const Control& control, Vec2 pixel) {
        return IsMapPin(control.Owner()) && WorldMapUI::i()->PinsRefuseTapAt(pixel);
    };
    std::vector<TapTarget> targets = TapTargets(refuses);
    for (const UIButton* button : World::Current().FindAll<UIButton>()) {
        const Camera* camera = button->RaycastCamera();
        const Collider* collider = button->GetComponent<Collider>();
        if (!button->Listening() || !camera || !collider) continue;
        Object& object = button->Owner();
        const Vec2 pixel = camera->WorldToScreenPoint(collider->WorldBounds().center);
        const bool onScreen = Rect{{}, Screen::Size()}.Contains(pixel);
        if (onScreen && UIButton::ObjectAt(*camera, pixel, object.Layer()) == &object)
            targets.push_back(Target3D(object, pixel, *camera, collider));
    }
    for (const MenuText* item : World::Current().FindAll<MenuText>()) {
        const Camera& camera = *GameCamera::i()->MainCamera();
        const Vec2 pixel = camera.WorldToScreenPoint(item->Owner().Position());
        if (MenuText::At(pixel) == item)
            targets.push_back(Target3D(item->Owner(), pixel, camera, item->GetComponent<Collider>()));
    }
    return targets;
}

}  // namespace velo::drive
