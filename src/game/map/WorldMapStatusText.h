#pragma once

#include <string>

#include "game/frame/Script.h"

namespace velo {

class CanvasImage;
class Label;

/// A line at the foot of the map about the connection and the next new challenges, which slides away by itself.
class WorldMapStatusText : public Script {
public:
    Ref<Label> offlineText;
    Ref<CanvasImage> background;  ///< The plate behind the line, shown and hidden with it.

    /// Tells what the connection allows: when the challenges change next, that it is connecting, or that it cannot.
    void Show();
    void Hide() { SetShown(false); }
    void LoginFailed();
    bool IsShown() const;
    /// Where the line stands while it is shown, in canvas units from its anchor.
    Vec2 RestingPosition() const { return startPos_; }

    /// "45S", "60M", "1H 5M": the time until the challenges change, as the line counts it.
    static std::string CountdownText(double seconds);

private:
    void OnCreate() override;

    void SetShown(bool shown);
    void Reset();
    void ShowWithAutoHide(const std::string& text);
    Routine AutoHide();

    Vec2 startPos_;
};

}  // namespace velo
