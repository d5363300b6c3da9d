#pragma once

#include <string_view>

#include "engine/animation/Curve.h"
#include "game/frame/SingletonScript.h"

namespace velo {

class CanvasGroup;
class Dialog;

/// Opens dialogs on the canvas. The caller binds their buttons with `Dialog::SetEvent`.
class DialogManager : public SingletonScript<DialogManager> {
public:
    static constexpr std::string_view kOneButtonPath = "Dialogs/Dialog (1 Button)";
    static constexpr std::string_view kTwoButtonPath = "Dialogs/Dialog (2 Buttons)";

    static inline bool visible = false;

    Curve slideInCurve;
    /// Whether the main canvas takes the pointer.
    Ref<CanvasGroup> mainGraphicRaycaster;

    /// A dialog of either kind is open.
    static bool IsVisible() { return visible; }

    // The title and the captions are shown in capitals.
    Dialog& ShowOneButtonDialog(std::string_view title, std::string_view bodyText, std::string_view button1Message);
    Dialog& ShowTwoButtonDialog(std::string_view title, std::string_view bodyText, std::string_view button1Message,
                                std::string_view button2Message);
    Dialog& ShowIAPStoreDialog() { return ShowDialog("Dialogs/Dialog (IAP Store)"); }
    Dialog& ShowNewStoreDialog() { return ShowDialog("Dialogs/Dialog (New Store)"); }
    Dialog& ShowLeaveReviewDialog() { return ShowDialog("Dialogs/Dialog (Leave Review)"); }

    /// Makes the template at that path fill the canvas's "Safe Area Panel". It is not shown yet.
    static Object& Place(std::string_view path);
    /// The same for a template with a `Dialog`, which is shown.
    static Dialog& ShowDialog(std::string_view path);

private:
    void OnStart() override;
    /// A dialog that is open goes with its scene.
    void OnDestroy() override { visible = false; }
};

}  // namespace velo
