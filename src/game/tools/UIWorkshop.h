#pragma once

#include <string>

#include "game/frame/SingletonScript.h"
#include "platform/system/DateTime.h"

namespace velo {

class Camera;
class Dialog;
class SettingsDialog;

/// Stages the end screens of a run against a player's ghost, and steps the showcase of new items with the arrow keys.
class UIWorkshop : public Script {
public:
    Ref<Dialog> dialog;                  ///< Stands in the scene to be looked at.
    Ref<SettingsDialog> settingsDialog;  ///< Likewise.

private:
    void OnStart() override { StartRoutine(StageHelper()); }
    void OnFrame() override;
    Routine StageHelper();
};

/// Draws the screen at the best quality and writes it, magnified, as a PNG: the raw stuff of store icons.
class IconTest : public Script {
public:
    Ref<Camera> camera;  ///< Not read: every camera of the screen is drawn.
    int superSize = 4;   ///< The capture's size over the screen's.
    /// Where the pictures go; the working folder when empty.
    std::string folder;

    /// Only while the game plays.
    void SavePng();
    /// "IconTest2024-03-05T14 07 09Z.png"; two in one second share a name, and the second replaces the first.
    static std::string FileName(const DateTime& local);
    /// The last file written; empty before the first.
    const std::string& LastFile() const { return lastFile_; }

private:
    void OnCreate() override;
    Routine SaveHelper();

    std::string lastFile_;
};

/// The settings of a screenshot, for the scenes that take one by hand.
class CaptureScreenshot : public SingletonScript<CaptureScreenshot> {
public:
    std::string fileName = "Screenshot";
    int upscaleFactor = 4;
};

}  // namespace velo
