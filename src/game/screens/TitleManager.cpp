/*
 * Takes the title scene from a black screen to the main menu and keeps it lively afterwards.
 * StartHelper is the main path: it builds the scene, plays or skips the introduction, deals with
 * notices and then brings up the menu. The horn, the tricks, the introduction and the zoom run as
 * named routines, so other methods can stop them or ask whether they run. titleMotorcycle_ is
 * shared throughout, and SetUpScene must fill it before the audio and trick methods use it.
 * Highway and loadout events may later replace the road or the rider.
 */
#include "game/screens/TitleManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/render/Quality.h"
#include "game/frame/GameState.h"
#include "game/frame/Inputx.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/persistence/PlayerPrefsx.h"
#include "game/persistence/UpdateManager.h"
#include "game/persistence/VersionMigrator.h"
#include "game/presentation/Audibility.h"
#include "game/presentation/CameraSway.h"
#include "game/presentation/CameraUtilities.h"
#include "game/presentation/CameraViewMasks.h"
#include "game/presentation/GameCamera.h"
#include "game/presentation/MusicManager.h"
#include "game/presentation/VOManager.h"
#include "game/replay/MultiplayerManager.h"
#include "game/rider/Bike.h"
#include "game/rider/CharacterManager.h"
#include "game/rider/MotorcycleEngine.h"
#include "game/rider/Player.h"
#include "game/rider/PlayerSpawner.h"
#include "game/screens/MenuText.h"
#include "game/screens/TitleNotificationManager.h"
#include "game/screens/TitleTruck.h"
#include "game/services/CVNAnalytics.h"
#include "game/services/GameAnalytics.h"
#include "game/services/ReviewPrompt.h"
#include "game/store/CurrencyManager.h"
#include "game/store/StoreScreen.h"
#include "game/ui/Dialog.h"
#include "game/ui/DialogManager.h"
#include "game/ui/Fader.h"
#include "game/ui/UIManager.h"
#include "game/world/HighwayManager.h"
#include "game/world/WeatherParticleEffects.h"
#include "platform/system/Preferences.h"

namespace velo {
namespace {

constexpr std::string_view kForceMultiplayerKey = "ForceMultiplayer";
constexpr float kRoadSpeed = 110;  ///< Units a second.
constexpr float kIntroFov = 50;

}  // namespace

TitleManager::TitleManager() {
    // The names are the contract with the senders: NewStoreNotice, for one, hands this first name
    // to its dialog's button.
    Answer("GiveCurrencyAndCloseDialogEvent", &TitleManager::GiveCurrencyAndCloseDialogEvent);
    Answer("MultiplayerGameStart", &TitleManager::MultiplayerGameStart);
    Answer("ShowMainMenuDelay", &TitleManager::ShowMainMenuDelay);
    Answer("MuteButtonPressed", &TitleManager::MuteButtonPressed);
    Answer("FullscreenButtonPressed", &TitleManager::FullscreenButtonPressed);
    Answer("FacebookButtonPressed", &TitleManager::FacebookButtonPressed);
    Answer("CVNButtonPressed", &TitleManager::CVNButtonPressed);
    Answer("SettingsPressed", &TitleManager::SettingsPressed);
    Answer("ShowMoreApps", &TitleManager::ShowMoreApps);
}

void TitleManager::OnCreate() {
    CVNAnalytics::TrackScreen("Title");
    Quality::Current().shadowDistance = 20;
    // The picture starts black, and StartHelper lifts it with a fade or at once.
    Fader::i()->Set(1);
}

void TitleManager::OnEnable() {
    Listen(HighwayManager::highwayChangedEvent, [this](int) { CreateHighway(); });
    Listen(PlayerDataManager::playerLoadedEvent, [this](PlayerSave&, bool) { ShowChosenLoadout(); });
    // Such as a retired bike given way to its successor once the catalogues have been checked.
    Listen(CharacterManager::selectionChangedEvent, [this] { ShowChosenLoadout(); });
}

void TitleManager::ShowChosenLoadout() {
    // The store dresses the rider itself, and puts back the save's loadout when it closes.
    if (!titleMotorcycle_ || (StoreScreen::Exists() && StoreScreen::i()->IsVisible())) return;
    // A rider pulling away for a run, or one whose match is being set up, keeps what it wears: new models there would
    // cost frames that the start of a match is timed by.
    if (RoutineRunning("NewGameHelper") || (MultiplayerManager::Exists() && MultiplayerManager::i()->connected)) return;
    const ConfiguredItem rider = CharacterManager::i()->GetSelectedCharacter();
    const ConfiguredItem bike = CharacterManager::i()->GetSelectedMotorcycle();
    // Selection events may arrive without a visible change, and a rider already dressed right is
    // left alone.
    if (titleMotorcycle_->PlayerSpawner()->Wears(rider, bike)) return;
    SpawnCharacter(rider, bike);
    // The same rider stays, but in what was chosen: another bike, say.
    if (!titleMotorcycle_->PlayerSpawner()->Wears(rider, bike)) titleMotorcycle_->PlayerSpawner()->Spawn(rider, bike);
}

void TitleManager::OnFrame() {
    if (MultiplayerManager::Exists() && MultiplayerManager::i()->connected)
        timeWaitingForMPMatch_ += Time::UnscaledDelta();
    const Highway* highway = HighwayManager::i()->Highway();
    if (!titleTruck || !highway) return;
    // The road moves instead of the rider: at 110 units a second, a frame of 0.02 seconds slides
    // it back by 2.2 units.
    highway->Owner().Move(kForward * (-kRoadSpeed * Time::SmoothDelta()));
    if (Input::KeyHeld(Key::Escape)) World::Current().RequestQuit();
}

void TitleManager::SetUpScene() {
    // Sound and time scale are global, so a pause left over from another scene would still hold
    // here.
    Audibility::Set(Audibility::Reason::Pause, false);
    Time::SetScale(1);
    PlayerDataManager::i()->CheckForChallengeUpdates(false);
    PlayerDataManager::i()->CheckForChallengePathUpdates(false);

    CameraViewMasks::i()->SetMask(CameraViewMasks::i()->defaultMask);
    GameCamera& camera = *GameCamera::i();
    camera.SetFOV(kIntroFov);
    camera.SetView(CameraViewType::TitleMain);
    camera.SetViewTransform(*startTransform);

    // The rider comes before the rest, as the horn and trick routines and the audio methods count
    // on the scene being complete.
    SpawnSelectedCharacter();
    wooshCrumb.Play();
    CreateHighway();
    HighwayManager::i()->StartSpawningHighways();
    WeatherParticleEffects::i()->Show();
    MusicManager::i()->PlayTitleMusic();

    // Items switched off in the scene leave these two lists for good. The multiplayer list is not
    // filtered.
    for (Menu* menu : {&mainMenuButtons, &gameMenuButtons}) {
        std::erase_if(*menu, [](const MenuText* item) { return !item->Owner().ActiveSelf(); });
    }
}

Routine TitleManager::StartHelper() {
    SetUpScene();
    Restart("HonkHornHelper", HonkHornHelper());
    StartRoutine("HandleInput", HandleInput());

    // Zero means an ordinary visit with fade and introduction. Any other value goes straight to
    // the menu, with a review prompt first if one is due, and is reset below so that it holds for
    // one visit.
    if (Preferences::Current().GetInt(kForceMultiplayerKey) == 0) {
        // A tap while the picture fades in is not lost: it skips the intro as soon as that begins, as a held one does.
        bool tapped = false;
        for (const RoutineHandle fade = Fader::i()->FadeFromBlack(1); fade.Running(); co_await NextFrame())
            tapped |= Inputx::InputDown();
        co_await SkippableIntro(tapped);
    } else {
        Fader::i()->Set(0);
        if (ReviewPrompt::DueAtTitle()) {
            const Ref<Dialog> prompt(DialogManager::i()->ShowLeaveReviewDialog());
            while (prompt && prompt->IsVisible()) co_await NextFrame();
        }
    }

    loadedTitleEvent.Raise();
    GameCamera::i()->SetViewTransform(*mainTransform);
    // A zoom that is under way writes the next frame's value anyway.
    if (!RoutineRunning("ZoomHelper")) GameCamera::i()->SetFOV(CameraUtilities::defaultFOV);
    // Waits at least one frame, and then for as long as the camera reports a transition.
    do {
        co_await NextFrame();
    } while (GameCamera::i()->IsTransitioning());

    // The store notice is waited for until it closes, so the messages below do not open on top of
    // it.
    if (VersionMigrator::i()->ShowUpgradeToNewStoreDialog()) co_await NewStoreNotice();
    if (TitleNotificationManager::i()->HasMessage()) {
        TitleNotificationManager::i()->ShowMessage();
    } else {
        UpdateManager::i()->ShowMessage();
    }

    ReturnToMainMenu(0);
    Restart("TrickHelper", TrickHelper());
    // The sway starts only now, after the wait for the camera's transition.
    cameraSway->swayLength = 2;
    cameraSway->Begin();
    Preferences::Current().SetInt(kForceMultiplayerKey, 0);
    CVNAnalytics::TrackEvent("Scene Main Menu");
    // Set last, since StartedUp tells others that a match may begin.
    startedUp_ = true;
}

Routine TitleManager::SkippableIntro(bool skip) {
    // The loop relies on the routine having run up to its first wait by now, which raises the
    // flag.
    StartRoutine("IntroAnimation", IntroAnimation());
    while (playingIntroAnimation_) {
        // The exchange uses up the earlier tap on the first pass; after that only new input skips.
        if (std::exchange(skip, false) || Inputx::InputDown()) {
            StopRoutine("IntroAnimation");
            GameCamera::i()->StopTransition();
            // The stopped routine never reaches its own last line, so the flag is cleared here or
            // the loop would not end.
            playingIntroAnimation_ = false;
        }
        co_await NextFrame();
    }
}

Routine TitleManager::IntroAnimation() {
    constexpr float kMoveSeconds = 3.8f;
    playingIntroAnimation_ = true;
    co_await Seconds(2);
    GameCamera::i()->TransitionViewTransform(*mainTransform, kMoveSeconds);
    StartRoutine("ZoomHelper", ZoomHelper(kIntroFov, CameraUtilities::defaultFOV, kMoveSeconds));
    co_await Seconds(1);
    // Falls after 3 seconds, when the zoom still has 2.8 of its 3.8 seconds to go. StartHelper can
    // therefore carry on while ZoomHelper finishes by itself.
    playingIntroAnimation_ = false;
}

Routine TitleManager::ZoomHelper(float start, float end, float length) {
    for (float timer = 0; timer < length; timer += Time::UnscaledDelta()) {
        // After 1.9 of 3.8 seconds the field of view is halfway between start and end.
        GameCamera::i()->SetFOV(Lerp(start, end, timer / length));
        co_await NextFrame();
    }
    // The loop stops before timer / length reaches 1, so the exact end value is written here. A
    // length of 0 comes straight here.
    GameCamera::i()->SetFOV(end);
}

Routine TitleManager::NewStoreNotice() {
    const Ref<Dialog> dialog = DialogManager::i()->ShowNewStoreDialog();
    GameAnalytics::ShowNewStoreDialogEvent();
    // Marked as shown when the dialog appears, not when its button is pressed.
    PlayerPrefsx::SetInt("ShownNewStore", 1);
    dialog->SetEvent(0, Owner(), "GiveCurrencyAndCloseDialogEvent");
    while (dialog && dialog->IsVisible()) co_await NextFrame();
}

void TitleManager::GiveCurrencyAndCloseDialogEvent(Dialog& dialog) {
    titleMotorcycle_->TauntWheelie();
    CurrencyManager::i()->GiveGasCaps(2500, false);
    CurrencyManager::i()->GiveKeys(20, false);
    // The dialog is never offered again, so the gift must outlast a game closed at the title.
    PlayerDataManager::i()->SavePlayer(true);
    UIManager::Play(&UIManager::dialogCancelClip);
    dialog.Hide();
}

void TitleManager::CreateHighway() {
    // The old road goes first, so the title is left with the newly created one.
    HighwayManager::i()->Clear();
    HighwayManager::i()->CreateHighway(HighwaySpawnMode::Continuous);
    ModifyHighway();
}

void TitleManager::ModifyHighway() {
    Highway& highway = *HighwayManager::i()->Highway();
    // Has to be repeated for each new highway, which is why CreateHighway ends with this step.
    highway.RemoveSigns();
    highway.RemoveColliders();
}

void TitleManager::SpawnSelectedCharacter() {
    SpawnCharacter(CharacterManager::i()->GetSelectedCharacter(), CharacterManager::i()->GetSelectedMotorcycle());
}

void TitleManager::SpawnCharacter(const ConfiguredItem& configuredCharacter,
                                  const ConfiguredItem& configuredMotorcycle) {
    // Only the character is compared. The same character with another bike is kept as it is, and
    // ShowChosenLoadout dresses it afterwards.
    if (!titleMotorcycle_ || titleMotorcycle_->GetCharacterID() != configuredCharacter.GetPrimaryItem()) {
        if (titleMotorcycle_) titleMotorcycle_->Destroy();
        auto& rider = Instantiate<Player>(CharacterManager::i()->CharacterPrefab(), motorcycleTransform->Position(),
                                          motorcycleTransform->Rotation());
        // The rider is held in place by code rather than physics, since the highway does the
        // moving.
        rider.SetKinematic(true);
        rider.StopAllCollisions();
        rider.PlayerSpawner()->Spawn(configuredCharacter, configuredMotorcycle);
        rider.StartTitleDriving();
        rider.ShowFrontLights(true);
        // The rider is also published in GameState, so both references must change together when
        // it is replaced.
        titleMotorcycle_ = GameState::i().Player = rider;
    }
    // Done for a kept rider too, so the camera follows the right one in either case.
    GameCamera::i()->SetPlayer(titleMotorcycle_);
}

void TitleManager::Restart(const std::string& name, Routine routine) {
    StopRoutine(name);
    StartRoutine(name, std::move(routine));
}

void TitleManager::StopAudio() {
    titleTruck->AudioSource()->Stop();
    // The two routines are stopped as well, or they would go on to honk and speak after the loops
    // fall silent.
    StopRoutine("TrickHelper");
    StopRoutine("HonkHornHelper");
    menuSourceLoop->Stop();
    titleMotorcycle_->bike->Engine()->Stop();
}

void TitleManager::PlayAudio() {
    titleTruck->AudioSource()->Play();
    // Restart keeps a single loop of each kind even when no StopAudio came before; two would
    // double the tricks and honks.
    Restart("TrickHelper", TrickHelper());
    Restart("HonkHornHelper", HonkHornHelper());
    menuSourceLoop->Play();
    titleMotorcycle_->bike->Engine()->Play();
}

Routine TitleManager::HonkHornHelper() {
    while (true) {
        // The wait comes first, so no horn sounds in the first 15 seconds after a restart.
        co_await Seconds(Random().Float(15, 30));
        hornCrumb.Play();
    }
}

Routine TitleManager::TrickHelper() {
    while (true) {
        co_await Seconds(Random().Float(5, 20));
        // An open store skips this turn, and a new wait of 5 to 20 seconds is drawn.
        if (StoreScreen::Exists() && StoreScreen::i()->IsVisible()) continue;
        // The funny lines join in only once the scene has been up for more than 30 seconds, and
        // then by chance.
        const bool bored = Time::SinceSceneLoad() > 30 && Random().Int(0, 2) == 0;
        VOManager::i()->Play(bored ? VOManager::Type::MenuIdleFunny : VOManager::Type::MenuIdle);
        // The voice line has just been played above, so the trick is done without one of its own.
        titleMotorcycle_->TauntWithoutVO(Player::kRandomTrick);
    }
}

}  // namespace velo
