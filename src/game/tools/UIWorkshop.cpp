/*
 * Stages the end screens with a made-up result, steps the item showcase from the keyboard, and
 * captures the screen as a PNG. The capture runs as a routine: the cameras draw in turn into one
 * shared target, which is then read back, encoded and written. The path of the file is remembered
 * only once the write has succeeded.
 */
#include "game/tools/UIWorkshop.h"

#include <fmt/format.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "game/frame/GameState.h"
#include "game/scoring/ChallengeInfoManager.h"
#include "game/scoring/ChallengeManager.h"
#include "game/screens/EndGameMPScene.h"
#include "game/screens/EndGameScreen.h"
#include "game/store/NewItemsAvailableScene.h"
#include "platform/system/Clock.h"
#include "platform/system/Files.h"
#include "platform/system/Log.h"

namespace velo {
namespace {

constexpr int kUltraQuality = 2;  ///< The best that the renderer has.

}  // namespace

Routine UIWorkshop::StageHelper() {
    GameState& state = GameState::i();
    // Score, game type and challenge are in place before either screen is shown.
    state.PlayerScore = 1;
    state.GameType = GameType::ChallengePlayer;
    ChallengeManager::i()->SetChallenge(ChallengeInfoManager::i()->GetChallenge("ScoreOpponent1"));
    EndGameScreen::i()->Show(GameType::ChallengePlayer);
    EndGameMPScene::i()->Show();
    co_await NextFrame();
}

void UIWorkshop::OnFrame() {
    if (!NewItemsAvailableScene::Exists()) return;
    if (Input::KeyDown(Key::Left))
        NewItemsAvailableScene::i()->NextItem(-1);
    else if (Input::KeyDown(Key::Right))
        NewItemsAvailableScene::i()->NextItem(1);
}

void IconTest::OnCreate() { Quality::Current().level = kUltraQuality; }

void IconTest::SavePng() {
    if (Owner().ActiveInHierarchy()) StartRoutine("SaveHelper", SaveHelper());
}

std::string IconTest::FileName(const DateTime& local) {
    const DateTime::Parts at = local.ToParts();
    return fmt::format("IconTest{:04}-{:02}-{:02}T{:02} {:02} {:02}Z.png", at.year, at.month, at.day, at.hour,
                       at.minute, at.second);
}

Routine IconTest::SaveHelper() {
    co_await NextFrame();
    const std::string name = FileName(Clock::LocalNow());
    // With a superSize of 4, a screen of 1920 by 1080 gives a picture of 7680 by 4320.
    const int width = Screen::Width() * superSize, height = Screen::Height() * superSize;
    const TexturePtr target = Texture::RenderTarget(width, height);
    std::vector<Camera*> cameras = Camera::All();
    // The cameras share one target, so they must draw in their own order; the stable sort keeps
    // ties as they were listed.
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    for (Camera* each : cameras) {
        // Each camera gets its former target back right after its turn, so that later frames go
        // where they went before.
        const TexturePtr screen = std::exchange(each->target, target);
        each->Render();
        each->target = screen;
    }
    co_await NextFrame();
    RenderSystem* renderer = RenderSystem::Current();
    const Image picture = renderer ? renderer->Read(target) : Image(width, height);
    const Path path = folder.empty() ? Path(name) : Path(folder) / name;
    // A failed write ends the routine here, and lastFile_ still names the picture before.
    if (!WriteFileAtomically(path, EncodePng(picture))) co_return Log::Warning("Could not write {}", path.string());
    Log::Info("Wrote {} of {} by {}", name, width, height);
    lastFile_ = path.string();
}

}  // namespace velo
