/*
 * Keeps named picture slots and fills them in two stages. Taking a picture draws cameras into the
 * slot's render target; processing may add a caption, copies the result into the texture that can
 * be shown, and raises an event. The slot's flag is set in the first stage, so GetTexture can hand
 * out a texture that is still black or outdated until the second has run. A new game clears the
 * flags but keeps the textures for reuse.
 */
#include "game/services/ScreenshotManager.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameState.h"
#include "game/presentation/WhiteOverlay.h"
#include "game/scoring/LocalHighScoreManager.h"
#include "game/services/ScreenshotOverlayUI.h"
#include "platform/system/Folders.h"
#include "platform/system/Log.h"

namespace velo {
namespace {

constexpr Sampling kPhotoSampling{.mipmaps = false};

bool PicturesWanted() { return RenderSystem::Current() && RenderSystem::Current()->Watched(); }

/// The window may have changed its shape since the last picture.
void FitToScreen(ScreenshotTexture& slot) {
    // Whole division can give 0 for a window one pixel wide, hence the floor of 1. A 1921 by 1080
    // screen gives 960 by 540.
    const int width = std::max(Screen::Width() / 2, 1), height = std::max(Screen::Height() / 2, 1);
    if (slot.texture && slot.texture->Width() == width && slot.texture->Height() == height) return;
    slot.renderTexture = Texture::RenderTarget(width, height);
    // Made here rather than painted on first use, which would fall in the frame that shows the photo.
    Image black(width, height);
    // Four bytes make a pixel, with the alpha last, so this makes the black opaque.
    for (size_t alpha = 3; alpha < black.bytes.size(); alpha += 4) black.bytes[alpha] = 255;
    slot.texture = Texture::FromImage(std::move(black), kPhotoSampling);
}

void Draw(Camera& camera, const ScreenshotTexture& slot, LayerMask allowed) {
    if (!PicturesWanted()) return;
    // The mask can only narrow what the camera sees: 0110 with 0011 allowed leaves 0010. The
    // camera's own mask is put back after the draw.
    const LayerMask mask = std::exchange(camera.cullingMask, camera.cullingMask & allowed);
    camera.target = slot.renderTexture;
    camera.Render();
    camera.target = nullptr;
    camera.cullingMask = mask;
}

}  // namespace

void ScreenshotManager::OnCreate() {
    for (const std::string& name : screenshotNamesList) CreateTexture(name);
}

void ScreenshotManager::OnEnable() {
    Listen(GameManager::newGameEvent, [this](GameType, bool) {
        for (ScreenshotTexture& slot : screenshotTexturesList_) slot.hasPicture = false;
    });
}

ScreenshotTexture& ScreenshotManager::CreateTexture(std::string name) {
    // Asked without a lookup, which would log the slot as missing when that is only why it is being made.
    const auto existing = std::ranges::find(screenshotTexturesList_, name, &ScreenshotTexture::name);
    if (existing != screenshotTexturesList_.end()) return *existing;
    // A deque keeps references to its elements valid when it grows at the end, so slots handed out
    // earlier survive this.
    ScreenshotTexture& slot = screenshotTexturesList_.emplace_back();
    slot.name = std::move(name);
    FitToScreen(slot);
    return slot;
}

ScreenshotTexture* ScreenshotManager::GetScreenshotTexture(std::string_view name) {
    const auto slot = std::ranges::find(screenshotTexturesList_, name, &ScreenshotTexture::name);
    if (slot != screenshotTexturesList_.end()) return &*slot;
    Log::Info("Didn't find screenshot tex named: {}", name);
    return nullptr;
}

TexturePtr ScreenshotManager::GetTexture(std::string_view name) {
    const ScreenshotTexture* slot = GetScreenshotTexture(name);
    return slot && slot->hasPicture ? slot->texture : nullptr;
}

void ScreenshotManager::TakeScreenshot(std::string_view screenshotName, std::span<const Ref<Camera>> cameras,
                                       bool processImmediately) {
    ScreenshotTexture* slot = GetScreenshotTexture(screenshotName);
    if (!slot) return;
    // Must come before the drawing, since a changed size replaces both textures of the slot.
    FitToScreen(*slot);
    for (const Ref<Camera>& camera : cameras) Draw(*camera, *slot, cullingMask);
    // Set even when nobody watches and nothing was drawn, so the rest of the game runs the same
    // way.
    screenshotTaken_ = slot->hasPicture = true;
    if (processImmediately) Process(*slot);
}

void ScreenshotManager::TakeSceneShot(std::string_view screenshotName) {
    // Throws std::out_of_range if the camera list is empty.
    TakeScreenshot(screenshotName, std::span(&screenshotCameras.at(0), 1), false);
}

void ScreenshotManager::ProcessScreenshots() {
    WhiteOverlay::i()->Set(0);
    for (ScreenshotTexture& slot : screenshotTexturesList_) {
        if (slot.hasPicture) Process(slot);
    }
}

void ScreenshotManager::Process(ScreenshotTexture& slot) const {
    const GameState& state = GameState::i();
    // The caption goes into the render target before it is read back, or it would be missing from
    // the copy. It shows the score at the moment of processing, which may be later than the
    // picture. Show and Hide enclose a single draw, so the caption is not left on the screen.
    if (state.GameActive && state.GameType == GameType::Arcade) {
        ScreenshotOverlayUI::i()->Show(state.PlayerScore, LocalHighScoreManager::i()->GetHighScore("CLOSE_CALLS"));
        Draw(*uiCamera, slot, kAllLayers);
        ScreenshotOverlayUI::i()->Hide();
    }
    // Without a watcher the texture keeps its old pixels, but listeners still get the event.
    if (PicturesWanted()) slot.texture->Write(0, 0, RenderSystem::Current()->Read(slot.renderTexture));
    screenshotProcessedEvent.Raise(slot.name, slot.texture);
}

void ScreenshotManager::WhiteFlash() {
    screenshotCrumb.Play();
    StartRoutine("WhiteFlashHelper", WhiteFlashHelper());
    // Set at once, not when the flash has faded.
    playerTookCrashScreenshot_ = true;
}

Routine ScreenshotManager::WhiteFlashHelper() {
    constexpr float kLength = 0.3f;
    for (float timer = 0; timer < kLength; timer += Time::Delta()) {
        // Fades from full white: after 0.1 of the 0.3 seconds the overlay stands at about 0.67.
        WhiteOverlay::i()->Set(1 - timer / kLength);
        co_await NextFrame();
    }
    // The last pass of the loop still leaves some white, which this removes.
    WhiteOverlay::i()->Set(0);
}

Path ScreenshotManager::SaveImage(const Texture& tex, const std::string& fileName) {
    const Path path = Folders::Data() / fileName;
    // The name is checked first, so one that is more than a plain name is neither encoded nor
    // written.
    return IsPlainFileName(fileName) && WriteFileAtomically(path, EncodePng(tex.Pixels())) ? path : Path();
}

}  // namespace velo
