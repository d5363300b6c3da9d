#pragma once

#include <deque>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "game/frame/SingletonScript.h"
#include "game/presentation/AudioCrumb.h"
#include "platform/system/Files.h"

namespace velo {

class Camera;

/// A named place for one picture, half as wide and high as the screen was when it was taken.
struct ScreenshotTexture {
    std::string name;
    bool hasPicture = false;   ///< One was taken in this run.
    TexturePtr renderTexture;  ///< What the cameras draw into.
    TexturePtr texture;        ///< The copy that can be shown and saved; black until the picture is processed.
};

/// Takes the pictures that the end screen shows and the player shares. In a run that nobody will look at it keeps all
/// its books, but draws nothing.
class ScreenshotManager : public SingletonScript<ScreenshotManager> {
public:
    static inline Event<const std::string&, const TexturePtr&> screenshotProcessedEvent;

    static constexpr const char* kScore = "Score";
    static constexpr const char* kCrash = "Crash";

    std::vector<Ref<Camera>> screenshotCameras;  ///< The first sees the scene.
    Ref<Camera> uiCamera;                        ///< Draws the score's caption over a picture.
    LayerMask cullingMask = kAllLayers;          ///< What a picture may show.
    std::vector<std::string> screenshotNamesList{kScore, kCrash};
    AudioCrumb screenshotCrumb;

    /// Makes the slot of that name unless there is one; gives the slot either way.
    ScreenshotTexture& CreateTexture(std::string name);
    /// Null, with a line in the log, for a name that has no slot.
    ScreenshotTexture* GetScreenshotTexture(std::string_view name);
    /// Empty unless the slot holds a picture of this run.
    TexturePtr GetTexture(std::string_view name);

    // Each draws at once.
    void TakeScreenshot(std::string_view screenshotName) { TakeScreenshot(screenshotName, screenshotCameras, false); }
    void TakeScreenshot(std::string_view screenshotName, std::span<const Ref<Camera>> cameras, bool processImmediately);
    /// With the first camera alone, to be processed later.
    void TakeSceneShot(std::string_view screenshotName);
    /// Makes the pictures of this run ready to be shown.
    void ProcessScreenshots();

    /// The shutter's sound and flash, for a picture that the player took.
    void WhiteFlash();
    // Since the last `Reset`.
    bool ScreenshotTaken() const { return screenshotTaken_; }
    bool PlayerTookCrashScreenshot() const { return playerTookCrashScreenshot_; }
    void Reset() { screenshotTaken_ = playerTookCrashScreenshot_ = false; }

    /// Writes a PNG into the data folder. The path is empty when that failed, or `fileName` is more than a name.
    static Path SaveImage(const Texture& tex, const std::string& fileName);

private:
    void OnCreate() override;
    void OnEnable() override;

    void Process(ScreenshotTexture& slot) const;
    static Routine WhiteFlashHelper();

    std::deque<ScreenshotTexture> screenshotTexturesList_;
    bool screenshotTaken_ = false;
    bool playerTookCrashScreenshot_ = false;
};

}  // namespace velo
