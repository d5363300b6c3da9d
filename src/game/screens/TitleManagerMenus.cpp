/*
 * Runs the title's menus and the ways out of them, to the map, the store, a match or the game
 * scene. A press goes from HandleInput to DoButtonAction, which stops the main menu's routines,
 * clears the screen and starts the chosen branch. Longer changes are named routines, so that they
 * can be restarted, stopped or asked after by name. Back looks at the connection, then the store,
 * then the two selecting flags, to learn what it has to leave.
 */
#include "engine/ui/CanvasSystem.h"
#include "game/frame/GameSetup.h"
#include "game/frame/Inputx.h"
#include "game/frame/Vectorx.h"
#include "game/map/MapView.h"
#include "game/map/WorldMap.h"
#include "game/map/WorldMapPinUI.h"
#include "game/map/WorldMapUI.h"
#include "game/presentation/CameraSway.h"
#include "game/presentation/CameraUtilities.h"
#include "game/presentation/GameCamera.h"
#include "game/presentation/MusicManager.h"
#include "game/presentation/VOManager.h"
#include "game/replay/MultiplayerManager.h"
#include "game/rider/Bike.h"
#include "game/rider/MotorcycleEngine.h"
#include "game/rider/Player.h"
#include "game/scoring/LeaderboardManager.h"
#include "game/screens/MenuText.h"
#include "game/screens/TitleManager.h"
#include "game/screens/TitleWidgets.h"
#include "game/services/CVNAnalytics.h"
#include "game/store/GasCapsTitleUI.h"
#include "game/store/StoreScreen.h"
#include "game/ui/BackButton.h"
#include "game/ui/Fader.h"
#include "game/ui/UIManager.h"
#include "game/world/HighwayManager.h"
#include "game/world/WeatherParticleEffects.h"
#include "platform/system/Preferences.h"

namespace velo {
namespace {

constexpr float kItemInterval = 0.25f;  ///< Seconds.
constexpr float kStoreTransitionSeconds = 1.5f;

void HideAtOnce(const TitleManager::Menu& menu) {
    for (MenuText* item : menu) item->Hide();
}

// Takes the menu by value, so that the coroutine owns its list for as long as it waits between
// items.
Routine ShowInTurn(TitleManager::Menu menu) {
    for (MenuText* item : menu) {
        item->Show();
        co_await Seconds(kItemInterval);
    }
}

Routine HideInTurn(TitleManager::Menu menu) {
    for (MenuText* item : menu) {
        // Items already hidden cost no wait, so a menu that isn't up is passed over at once.
        if (!item->Visible()) continue;
        item->Hide();
        co_await Seconds(kItemInterval);
    }
}

}  // namespace

// Follows one item at a time. The item found while input is down is kept in tracked, and its
// action runs in the first frame in which input is no longer down. If the pointer is over another
// item by then, or over none, the earlier one gets InputUp but no action.
Routine TitleManager::HandleInput() {
    Ref<MenuText> tracked;
    while (true) {
        if (Inputx::InputDown()) {
            // The tap that closes a dialog must not go on to the item behind its button.
            const bool taken = CanvasSystem::Current().IsPointerOverUI();
            const Ref<MenuText> item = taken ? nullptr : MenuText::At(Inputx::InputPosition());
            if (item) item->InputDown();
            if (tracked && tracked != item) tracked->InputUp();
            tracked = item;
        } else if (MenuText* released = std::exchange(tracked, nullptr)) {
            released->InputUp();
            // A release while the camera is moving is dropped without a sound, so no branch begins
            // in the middle of a transition.
            if (!GameCamera::i()->IsTransitioning()) {
                UIManager::Play(&UIManager::clickClip);
                DoButtonAction(released->buttonType);
            }
        }
        co_await NextFrame();
    }
}

void TitleManager::DoButtonAction(ButtonType buttonType) {
    // Comes before the clearing below, so the menus and their routines stay as they are behind the
    // leaderboard.
    if (buttonType == ButtonType::LocalScores) return LeaderboardManager::i()->ShowLeaderboard();
    // Left running, either routine would go on showing main menu items after HideMenus had cleared
    // them.
    StopRoutine("ReturnToMainMenuHelper");
    StopRoutine("ShowMainMenuHelper");
    HideMenus();
    switch (buttonType) {
        case ButtonType::Singleplayer: return StartSingleplayer(GameType::Arcade);
        case ButtonType::PoliceOutrun: return StartSingleplayer(GameType::ChallengeFugitive);
        case ButtonType::Quit: return World::Current().RequestQuit();
        case ButtonType::NewGame: return ShowMap();
        case ButtonType::Store: return ShowStore();
        case ButtonType::Multiplayer: return ShowMultiplayer();
        case ButtonType::FindMatch: return LookForMatch(false);
        case ButtonType::PlayFriend: return LookForMatch(true);
        // Button types without a case of their own lead back to the main menu after half a second.
        default: return ReturnToMainMenu(0.5f);
    }
}

// There is no lobby: a match pairs with the player whose address was given at start-up, and the back button gives up.
void TitleManager::LookForMatch(bool withFriend) {
    MultiplayerManager::i()->FindMatch(withFriend);
    if (!withFriend) timeWaitingForMPMatch_ = 0;
    // Until a match connects, back has only this to go back from; without it the back button would do nothing.
    selectingMultiplayerGame_ = true;
    BackButton::i()->Show();
}

void TitleManager::ShowMap() {
    WeatherParticleEffects::i()->Hide();
    WorldMap::i()->Show();
    StopAudio();
}

// The map as RIDE opens it, with its title sounds stopped: the back button plays them again.
void TitleManager::ShowMultiplayer() {
    CVNAnalytics::TrackScreen("Multiplayer");
    ShowMap();
    Restart("PanToMultiplayer", PanToMultiplayer());
}

// Moves the map to the first PvP pin if there is one already. Otherwise it waits a second and
// looks again; if there are still none, the map stays where it is.
Routine TitleManager::PanToMultiplayer() {
    const auto versusPins = [] {
        std::vector<Ref<WorldMapPinUI>> pins;
        for (const Ref<WorldMapPinUI>& pin : WorldMapUI::i()->GetMapPins()) {
            if (pin->WorldMapPinItem() && pin->WorldMapPinItem()->type == WorldMapPinItemType::PvP) pins.push_back(pin);
        }
        return pins;
    };
    if (const auto pins = versusPins(); !pins.empty()) {
        MapView::i()->MoveToPoint(pins.front()->MapPoint()->Position(), true);
        co_return;
    }
    // The pins are still being placed.
    co_await Seconds(1);
    for (const Ref<WorldMapPinUI>& pin : versusPins()) MapView::i()->MoveToPoint(pin->MapPoint()->Position(), false);
    co_await NextFrame();
}

// Clears the screen at once, without the item by item timing. The back button and the selecting
// flags are not touched: LeaveSubmenus resets those.
void TitleManager::HideMenus() {
    for (const Menu* menu : {&mainMenuButtons, &gameMenuButtons, &multiplayerButtons}) HideAtOnce(*menu);
    TitleWidgets::i()->Hide();
    // The badge may not exist on this title, so it is asked for only after Exists() has said yes.
    if (GasCapsTitleUI* badge = GasCapsTitleUI::Exists() ? GasCapsTitleUI::i().Get() : nullptr) badge->Hide();
    logo->SetActive(false);
}

// Clears both flags along with the button, so that a later Back finds no submenu to leave.
void TitleManager::LeaveSubmenus() {
    selectingGameType_ = selectingMultiplayerGame_ = false;
    BackButton::i()->Hide();
    logo->SetActive(true);
}

void TitleManager::ShowWidgets() {
    UIManager::Play(&UIManager::titleWidgetsShowClip);
    TitleWidgets::i()->Show();
    if (GasCapsTitleUI* badge = GasCapsTitleUI::Exists() ? GasCapsTitleUI::i().Get() : nullptr) badge->Show();
}

void TitleManager::ReturnToMainMenu(float startDelay) {
    // Cleared before the menu returns, or Back would take the main menu for a match that still has
    // to be left.
    if (MultiplayerManager::Exists()) MultiplayerManager::i()->connected = false;
    Restart("ReturnToMainMenuHelper", ReturnToMainMenuHelper(startDelay));
}

Routine TitleManager::ReturnToMainMenuHelper(float startDelay) {
    // The pose is set outright only when no transition is running, since a transition moves the
    // camera itself.
    if (!GameCamera::i()->IsTransitioning()) {
        cameraTransform->SetPose(mainTransform->Position(), mainTransform->Rotation());
    }
    LeaveSubmenus();
    co_await Seconds(startDelay);
    // Cleared once more after the delay, so that the main menu's items come in one by one on an
    // empty screen.
    for (const Menu* menu : {&mainMenuButtons, &gameMenuButtons, &multiplayerButtons}) HideAtOnce(*menu);
    co_await ShowInTurn(mainMenuButtons);
    co_await Seconds(0.12f);
    ShowWidgets();
}

// Restores the whole title view, with its weather, camera and sway, before the items.
// ShowMainMenuDelay brings back the items alone, for when the camera never left.
void TitleManager::ShowMainMenu() {
    WeatherParticleEffects::i()->Show();
    GameCamera& camera = *GameCamera::i();
    camera.SetView(CameraViewType::TitleMain);
    camera.SetViewTransform(*mainTransform);
    camera.SetFOV(CameraUtilities::defaultFOV);
    camera.CameraSway()->Begin();
    ShowMainMenuDelay();
}

void TitleManager::ShowMainMenuDelay() { Restart("ShowMainMenuHelper", ShowMainMenuHelper()); }

// Only a menu that is on show takes time to leave: three visible items need 0.75 seconds before
// the main menu begins. The widgets come last, when its items are all up.
Routine TitleManager::ShowMainMenuHelper() {
    LeaveSubmenus();
    co_await HideInTurn(gameMenuButtons);
    co_await HideInTurn(multiplayerButtons);
    co_await ShowInTurn(mainMenuButtons);
    ShowWidgets();
}

void TitleManager::ShowGameTypes() { Restart("ShowGameTypesHelper", ShowGameTypesHelper()); }

Routine TitleManager::ShowGameTypesHelper() {
    co_await HideInTurn(mainMenuButtons);
    co_await ShowInTurn(gameMenuButtons);
    // Set only when the items are up; until then this flag gives Back nothing to leave.
    selectingGameType_ = true;
    BackButton::i()->Show();
}

void TitleManager::ShowConnectingMultiplayer() {
    BackButton::i()->Show();
    HideAtOnce(gameMenuButtons);
}

void TitleManager::Back() {
    if (MultiplayerManager::Exists() && MultiplayerManager::i()->connected) {
        // The wait is sent with two decimals, so 12.3456 seconds is reported as "12.35".
        CVNAnalytics::TrackEvent("Multiplayer Title Game Leave",
                                 {{"Seconds Waited", fmt::format("{:.2f}", timeWaitingForMPMatch_)}});
        MultiplayerManager::i()->LeaveMatch();
        Restart("ShowMainMenuHelper", ShowMainMenuHelper());
        return;
    }
    // The store counts as open even before it is visible, while ShowStoreHelper waits. Stopping
    // that routine keeps the store from coming up after the player has turned back.
    if (RoutineRunning("ShowStoreHelper") || (StoreScreen::Exists() && StoreScreen::i()->IsVisible())) {
        StopRoutine("ShowStoreHelper");
        // Another press while the store is closing lets the running routine finish and doesn't
        // start it over.
        if (!RoutineRunning("HideStoreHelper")) StartRoutine("HideStoreHelper", HideStoreHelper());
        return;
    }
    if (selectingGameType_ || selectingMultiplayerGame_) ShowMainMenuDelay();
}

// The camera sets off at once, while ShowStoreHelper holds the store back until the menu's items
// are gone.
void TitleManager::ShowStore() {
    HideMenus();
    BackButton::i()->Show();
    MusicManager::i()->PlayGameMusic();
    GameCamera::i()->TransitionView(CameraViewType::StoreOrbit, kStoreTransitionSeconds);
    Restart("ShowStoreHelper", ShowStoreHelper());
}

Routine TitleManager::ShowStoreHelper() {
    // The store's tabs and cards stand where the menu's items were, and would come up over them as they shrink away.
    co_await Seconds(MenuText::kHideSeconds);
    StoreScreen::i()->Show();
}

Routine TitleManager::HideStoreHelper() {
    StoreScreen& store = *StoreScreen::i();
    // Left before it came up, it has nothing to put back.
    const bool opened = store.IsVisible();
    if (opened) store.LeaveStore();
    BackButton::i()->Hide();
    GameCamera& camera = *GameCamera::i();
    camera.TransitionViewTransform(*mainTransform, kStoreTransitionSeconds);
    // Only a store that came up can have changed the selection. If that differs from the save, the
    // character is spawned again.
    if (opened && !store.SelectionMatchesSave()) SpawnSelectedCharacter();
    MusicManager::i()->PlayTitleMusic();
    // Lasts as long as the camera's move, because ShowMainMenu sets the view outright and would
    // cut the move short.
    co_await Seconds(kStoreTransitionSeconds);
    ShowMainMenu();
}

void TitleManager::StartSingleplayer(GameType gametype) {
    GameSetup& setup = GameSetup::i();
    // Goals set up for an earlier game must not carry over into this one.
    setup.ClearGoals();
    setup.GameType = gametype;
    setup.Environment = HighwayManager::i()->CurrentHighwayID();
    Launch(gametype);
    titleMotorcycle_->TauntWheelie();
}

void TitleManager::MultiplayerGameStart() {
    // The guest has taken the host's highway by now.
    GameSetup& setup = GameSetup::i();
    setup.ClearGoals();
    setup.GameType = GameType::ArcadeMultiplayer;
    setup.Environment = HighwayManager::i()->CurrentHighwayID();
    Launch(GameType::ArcadeMultiplayer);
}

void TitleManager::Launch(GameType gametype) {
    Preferences::Current().SetInt("GameType", static_cast<int>(gametype));
    VOManager::i()->Play(VOManager::Type::MenuLetsRide);
    // The departure isn't restarted if it is already under way, so a second call can't send the
    // bike off again from where it has got to.
    if (!RoutineRunning("NewGameHelper")) StartRoutine("NewGameHelper", NewGameHelper());
}

// Plays the departure in order: the menus go, the engine revs, the bike pulls away, the screen
// fades and the game scene loads.
Routine TitleManager::NewGameHelper() {
    constexpr float kPullAwaySeconds = 1.8f;
    HideAtOnce(gameMenuButtons);
    HideAtOnce(mainMenuButtons);
    StopRoutine("TrickHelper");
    co_await Seconds(0.3f);

    titleMotorcycle_->StopTitleDriving(false);
    titleMotorcycle_->bike->Engine()->Rev();
    const Vec3 start = titleMotorcycle_->Owner().Position();
    // The offset is in the bike's own space, so it covers 25 units along its negative z axis
    // whichever way it faces.
    const Vec3 end = start + titleMotorcycle_->Owner().TransformDirection({0, 0, -25});
    for (float timer = 0; timer < kPullAwaySeconds; timer += Time::Delta()) {
        // The share of the time goes in, not the seconds: 0.9 of 1.8 seconds gives 0.5.
        titleMotorcycle_->Owner().SetPosition(Vector3x::Hermite(start, end, timer / kPullAwaySeconds));
        co_await NextFrame();
    }

    wooshCrumb.Play();
    // The fade is waited for, so the change of scene happens behind black.
    co_await Fader::i()->FadeToBlack(1);
    World::Current().LoadScene("Game");
}

}  // namespace velo
