/*
 * Presents the result of a finished run and handles the replay, map and share presses. Show stores
 * the game type, resets the state and goes through SetCategory to ShowSummary, which picks the
 * panel. Arcade and challenge runs get their header and buttons at once, whereas a versus run gets
 * them from EndGamePvP when its tally ends. The stored type steers the summary, the category count
 * and the share text, so Show has to come first.
 */
#include "game/screens/EndGameScreen.h"

#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameState.h"
#include "game/frame/Mathfx.h"
#include "game/map/WorldMap.h"
#include "game/presentation/MusicManager.h"
#include "game/presentation/VOManager.h"
#include "game/presentation/Vignette.h"
#include "game/replay/PlayerChallengeInfoManager.h"
#include "game/scoring/ChallengeInfo.h"
#include "game/scoring/ChallengeManager.h"
#include "game/screens/EndGameHeaderGroup.h"
#include "game/screens/EndGameLeaderboard.h"
#include "game/screens/EndGameMPScene.h"
#include "game/screens/EndGamePvP.h"
#include "game/screens/EndGameScore.h"
#include "game/services/CVNAnalytics.h"
#include "game/services/GameAnalytics.h"
#include "game/services/ScreenshotManager.h"
#include "game/services/ShareManager.h"
#include "game/store/BoostManager.h"
#include "game/store/CurrencyManager.h"
#include "game/store/CurrencyUI.h"
#include "game/store/NewItemsAvailableScene.h"
#include "game/ui/Fader.h"
#include "game/ui/UIManager.h"
#include "game/world/WeatherParticleEffects.h"
#include "platform/system/Config.h"

namespace velo {
namespace {

constexpr std::array kCategoryNames{"SUMMARY", "SCORING", "LEADERBOARDS"};

bool IsVersus(GameType type) { return type == GameType::ChallengePlayer || type == GameType::PvP; }

/// The flattering one, unless there is none or the player took one of the crash. Empty when the run has no picture.
TexturePtr RunPicture() {
    ScreenshotManager& pictures = *ScreenshotManager::i();
    TexturePtr score = pictures.GetTexture(ScreenshotManager::kScore),
               crash = pictures.GetTexture(ScreenshotManager::kCrash);
    // The crash picture is taken when it is the only one or when the player took it. With both
    // present and the crash not taken by the player, the score picture wins; with neither, the
    // result is null.
    return crash && (!score || pictures.PlayerTookCrashScreenshot()) ? crash : score;
}

}  // namespace

void EndGameScreen::Show(GameType gameType) {
    gameType_ = gameType;
    visible_ = true;
    playingAgain_ = replayOffered_ = false;
    // This switches on all the children, the button rows included, so the rows and the header have
    // to be put away after it.
    Owner().SetChildrenActive(true);
    // The last replay press disabled every button. They are enabled before ShowBottom, which may
    // disable the loser row's replay button again.
    SetButtonsInteractable(true);
    for (Object* row : {bottomButtonsLoser, bottomButtonsWinner, bottomButtonsFull}) row->SetActive(false);
    headerGroup->Hide();

    // A versus run has its own scene behind it, and its tally shows the header and the buttons.
    backgroundImg->SetEnabled(!IsVersus(gameType));
    categoryText->Owner().Parent()->SetActive(!IsVersus(gameType));
    if (!IsVersus(gameType)) {
        const bool didWin = ChallengeManager::i()->DidCompleteMainChallenge();
        headerGroup->Show(gameType, didWin);
        ShowBottom(gameType == GameType::Arcade ? BottomType::Full
                   : didWin                     ? BottomType::Win
                                                : BottomType::Lose,
                   gameType);
    }
    SetCategory(0, true);
}

void EndGameScreen::Hide() {
    HidePanels();
    Owner().SetChildrenActive(false);
    visible_ = false;
    Vignette::i()->Hide(true);
    if (EndGameMPScene::i()->Visible()) EndGameMPScene::i()->Hide();
    if (CurrencyUI* bar = CurrencyUI::Exists() ? CurrencyUI::i().Get() : nullptr) bar->Hide();
}

// Each panel's Hide also stops its routines and tweens, so a pending slide or tally does not carry
// on into the next category or run.
void EndGameScreen::HidePanels() {
    scoreGroup->Hide();
    leaderboardGroup2->Hide();
    pvpGroup2->Hide();
}

// The category must lie between 0 and 2, as at() throws for anything else. The firstShow flag
// matters only to a versus run, where it asks for the tally.
void EndGameScreen::SetCategory(int cat, bool firstShow) {
    currentCat_ = cat;
    categoryText->SetText(kCategoryNames.at(static_cast<size_t>(cat)));
    HidePanels();
    if (cat == 0) ShowSummary(firstShow);
}

void EndGameScreen::ShowSummary(bool firstShow) {
    const ChallengeManager& goals = *ChallengeManager::i();
    const auto& challenge = goals.CurrentChallenge();
    const auto& ghost = goals.CurrentPlayerChallenge();
    const int score = GameState::i().PlayerScore;
    switch (gameType_) {
        case GameType::Arcade:
            scoreGroup->ShowArcade(score);
            leaderboardGroup2->ShowDelayed();
            return AudioCrumb{arcadeEndClip}.Play();
        case GameType::Challenge:
        case GameType::ChallengeFugitive:
        case GameType::ChallengeScore:
            AudioCrumb{goals.DidCompleteMainChallenge() ? challengeWinClip : challengeLoseClip}.Play();
            // Without a challenge the sound still plays, but the score panel stays hidden.
            if (!challenge) return;
            return scoreGroup->ShowChallenge(
                goals.ChallengeScore(),
                ChallengeManager::ChallengeUnitSimpleStr(challenge->targetType, challenge->score),
                ChallengeManager::ChallengeUnitStr(challenge->targetType, challenge->score), "TARGET",
                std::to_string(challenge->score));
        case GameType::ChallengePlayer:
        case GameType::PvP:
            // Only a PvP run looks at the ghost; without one it uses the challenge, as a
            // ChallengePlayer run does from the start.
            if (gameType_ == GameType::PvP && ghost)
                return pvpGroup2->Show(firstShow, score, ghost->score, ghost->playerName, ghost->skillLevel);
            if (challenge)
                return pvpGroup2->Show(firstShow, score, challenge->score, challenge->opponentName,
                                       challenge->opponentSkillLevel);
            // With no opponent to tally against, there must still be a way on.
            return ShowBottom(BottomType::Win, gameType_);
        default: return;
    }
}

// Steps wrap round at both ends: one to the left of 0 is 2 in an arcade run and 1 in any other.
// Coming back to the summary passes false for firstShow, so versus scores then stand at their
// final values.
void EndGameScreen::StepCategory(int step) {
    UIManager::Play(&UIManager::altClickClip);
    // Only an arcade run has leaderboards.
    SetCategory(Mathfx::Repeat(currentCat_ + step, gameType_ == GameType::Arcade ? 3 : 2), false);
}

void EndGameScreen::ShowBottom(BottomType t, GameType gameType) {
    bottomButtonsWinner->SetActive(t == BottomType::Win);
    bottomButtonsLoser->SetActive(t == BottomType::Lose);
    bottomButtonsFull->SetActive(t == BottomType::Full);
    // Only PvP limits the tries: with 1 play the replay button works, with 2 it is disabled even
    // though EndGamePvP may still choose the loser row.
    const bool outOfTries = gameType == GameType::PvP && PlayerChallengeInfoManager::i()->CurrentChallengePlays() > 1;
    bottomLowerReplayButton->interactable = !outOfTries;
    // The space bar goes by this flag, so it has to agree with what the buttons offer: the full
    // row, or the loser row with tries left.
    replayOffered_ = t != BottomType::Win && !outOfTries;
    if (t != BottomType::Lose) ShowScreenshot();
}

void EndGameScreen::ShowScreenshot() {
    const TexturePtr picture = RunPicture();
    for (RawImage* image : screenshotImages) {
        // The image's parent is hidden along with it, so no empty frame is left when there is no
        // picture.
        image->Owner().Parent()->SetActive(picture != nullptr);
        image->texture = picture;
        if (!picture) continue;
        // The middle of the picture, whatever shape the screen had.
        const float widerBy = picture->Size().x / picture->Size().y / (16.f / 9);
        // A 2400 by 1080 picture is 1.25 times wider than 16:9, so 0.8 of its width is used with
        // 0.1 cut from each side. A 4:3 one gives 0.75, so three quarters of its height are used
        // with 0.125 cut from top and bottom.
        const Vec2 part = widerBy > 1 ? Vec2{1 / widerBy, 1} : Vec2{1, widerBy};
        image->SetUvRect({(1.f - part) / 2.f, part});
    }
}

void EndGameScreen::SetButtonsInteractable(bool e) {
    // Inactive buttons are included because the rows not on show would otherwise keep their old
    // state.
    for (Button* button : Owner().GetAllInChildren<Button>(Search::IncludeInactive)) button->interactable = e;
}

void EndGameScreen::OnFrame() {
    if (visible_ && replayOffered_ && Input::KeyDown(Key::Space)) ReplayPressed();
}

void EndGameScreen::ReplayPressed() {
    UIManager::Play(&UIManager::clickClip);
    // The exchange sets the flag and returns its former value, so a second press, by button or
    // space bar, clicks but starts no second replay.
    if (!std::exchange(playingAgain_, true)) StartRoutine("PlayAgainHelper", PlayAgainHelper());
}

Routine EndGameScreen::PlayAgainHelper() {
    SetButtonsInteractable(false);
    // The events are sent before NewGame, while the score is still that of the finished run.
    GameAnalytics::ReplayGameEvent(GameState::i().GameType);
    CVNAnalytics::TrackEvent("Ride Again After Game Over",
                             {{"Close Calls", std::to_string(GameState::i().PlayerScore)},
                              {"Gas Caps", std::to_string(CurrencyManager::i()->GasCaps())},
                              {"Boosts", std::to_string(BoostManager::i()->Boosts())}});
    MusicManager::i()->FadeOutMusic(0.8f);
    co_await Seconds(0.4f);
    VOManager::i()->Play(VOManager::Type::PlayAgain);
    co_await Seconds(0.4f);
    Fader::i()->FadeToBlack(0.75f);
    co_await Seconds(0.75f);
    // The wait above is as long as the fade, so the screen goes away behind black. Hide leaves
    // this object's own routines running; if it stopped them, NewGame below would not be reached.
    // From press to new game takes 0.4 + 0.4 + 0.75 + 0.75 = 2.3 seconds.
    Hide();
    co_await Seconds(0.75f);
    GameManager::i()->NewGame(GameState::i().GameType, false);
}

void EndGameScreen::MapPressed() {
    UIManager::Play(&UIManager::clickClip);
    Hide();
    WeatherParticleEffects::i()->Hide();
    // The showcase of what is newly for sale is never offered after a run; the UI workshop shows it by itself.
    if (NewItemsAvailableScene::ShouldShow() && NewItemsAvailableScene::Exists())
        return NewItemsAvailableScene::i()->Show(-1);
    WorldMap::i()->Show();
}

void EndGameScreen::SharePressed() {
    UIManager::Play(&UIManager::clickClip);
    const TexturePtr picture = RunPicture();
    const Path file = picture ? ScreenshotManager::SaveImage(*picture, "Velostrand.png") : Path();
    // A run without a picture ends here, with no share and no analytics event.
    if (file.empty()) return;
    const std::string boast = gameType_ == GameType::Arcade ? "I scored " + FormatNumber(GameState::i().PlayerScore) +
                                                                  " points in #velostrand ! Try and beat it! "
                                                            : "Checkout my sweet driving in #velostrand ! ";
    ShareManager::ShareImage(boast + Config::Text("links.storePage"), file);
    GameAnalytics::SharePhotoEvent();
}

}  // namespace velo
