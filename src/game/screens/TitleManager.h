#pragma once

#include <vector>

#include "game/frame/GameType.h"
#include "game/frame/SingletonScript.h"
#include "game/presentation/AudioCrumb.h"
#include "game/screens/ButtonType.h"

namespace velo {

class AudioSource;
class CameraSway;
class ConfiguredItem;
class Dialog;
class MenuText;
class Player;
class TitleTruck;

/// Runs the scene "Title". The rider, the truck and the camera stand still, and the highway slides away under them.
class TitleManager : public SingletonScript<TitleManager> {
public:
    using Menu = std::vector<Ref<MenuText>>;

    /// The introduction is over, and the menu is about to appear.
    static inline Event<> loadedTitleEvent;

    Ref<Object> cameraTransform;
    Ref<CameraSway> cameraSway;
    Ref<Object> startTransform, mainTransform;  ///< The camera's poses before and after the introduction.
    Ref<Object> motorcycleTransform;
    Ref<Object> logo;
    Ref<TitleTruck> titleTruck;
    Ref<AudioSource> menuSourceLoop;
    Menu mainMenuButtons, gameMenuButtons, multiplayerButtons;  ///< In the order in which they appear.
    AudioCrumb showCrumb, wooshCrumb, hornCrumb;

    TitleManager();

    // The scene (TitleManager.cpp).
    /// Empty until the scene has started.
    Ref<Player> TitleMotorcycle() const { return titleMotorcycle_; }
    /// The introduction has played and the main menu has come up once; a match may begin from here.
    bool StartedUp() const { return startedUp_; }
    /// Keeps the rider who is there if it is the same one, whatever the bike.
    void SpawnCharacter(const ConfiguredItem& configuredCharacter, const ConfiguredItem& configuredMotorcycle);
    void ModifyHighway();
    /// The truck, the wind, the engine and the rider's antics; not the music.
    void StopAudio();
    void PlayAudio();
    void GiveCurrencyAndCloseDialogEvent(Dialog& dialog);

    // The menus (TitleManagerMenus.cpp).
    bool SelectingGameType() const { return selectingGameType_; }
    void DoButtonAction(ButtonType buttonType);
    /// Leaves the menu for the career map.
    void ShowMap();
    /// The map, brought round to the opponent's pin.
    void ShowMultiplayer();
    /// Waits for a real-time match, from among friends or not, with the back button to give up.
    void LookForMatch(bool withFriend);
    void HideMenus();
    /// Takes down whatever items are up and, after `startDelay` seconds, brings the main menu back.
    void ReturnToMainMenu(float startDelay);
    /// Comes back from another screen: the camera and the weather too.
    void ShowMainMenu();
    void ShowMainMenuDelay();
    void ShowGameTypes();
    void ShowConnectingMultiplayer();
    void Back();
    void StartSingleplayer(GameType gametype);
    /// Opens the store, and turns the camera to circle the rider.
    void ShowStore();
    void MultiplayerGameStart();

    // The messages of the title's buttons (TitleManagerButtons.cpp).
    void MuteButtonPressed();
    void FullscreenButtonPressed();
    void FacebookButtonPressed();
    void CVNButtonPressed();
    void SettingsPressed();
    void ShowMoreApps();
    /// Opens a mail to the support team. The settings offer it during a run too, where there is no title.
    static void ContactSupport();

    /// A JSON object on one line, with every plain value as text. Empty for anything but an object with keys.
    static std::string FormatJSON(std::string_view json);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { StartRoutine(StartHelper()); }
    void OnFrame() override;

    void SpawnSelectedCharacter();
    /// Dresses the rider anew when what it wears is not the chosen loadout, unless the store or a start is under way.
    void ShowChosenLoadout();
    void CreateHighway();
    void SetUpScene();
    Routine StartHelper();
    /// Taps skip it; `skip` skips it at once.
    Routine SkippableIntro(bool skip);
    Routine IntroAnimation();
    static Routine ZoomHelper(float start, float end, float length);
    Routine NewStoreNotice();
    /// Starts the routine in place of any that runs under that name.
    void Restart(const std::string& name, Routine routine);
    Routine HonkHornHelper();
    Routine TrickHelper();

    Routine HandleInput();
    void LeaveSubmenus();
    void ShowWidgets();
    Routine ReturnToMainMenuHelper(float startDelay);
    Routine ShowMainMenuHelper();
    Routine PanToMultiplayer();
    Routine ShowGameTypesHelper();
    void Launch(GameType gametype);
    Routine NewGameHelper();
    Routine ShowStoreHelper();
    Routine HideStoreHelper();

    Ref<Player> titleMotorcycle_;
    bool selectingGameType_ = false;
    bool selectingMultiplayerGame_ = false;
    bool playingIntroAnimation_ = false;
    bool startedUp_ = false;
    float timeWaitingForMPMatch_ = 0;  ///< Seconds for which a match has been looked for, or waited on.
};

}  // namespace velo
