/*
 * Builds a cover with a caption, a line of status text and a quit button. The
 * `GhostDownloadStatusUI` on the canvas keeps the status text, so that it can change it, and
 * receives the press on the button.
 */
#include "content/screens/GhostDownloadStatus.h"

#include "content/style/Widgets.h"
#include "content/ui/Interface.h"
#include "game/replay/GhostDownloadStatusUI.h"

namespace velo {

using namespace style;

void AddGhostDownloadStatus(Scene& scene) {
    // Over the curtain that hides the road while the run is set up.
    Object& root = AddCanvas(scene, "Ghost Download Status", kCurtainCanvasOrder + 1);
    auto& status = root.Add<GhostDownloadStatusUI>();
    // Takes the pointer, so that presses beside the button don't reach the interface underneath.
    AddBackdrop(root, "Backdrop", {}, kInk).takesPointer = true;
    AddLabel(root, "Caption", Around(anchor::kCenter, {0, 96}, {800, 40}), "FETCHING YOUR OPPONENT'S RUN", BodyText(26),
             kMuted);
    status.text = AddLabel(root, "Text", Around(anchor::kCenter, {0, 30}, {800, 80}), "LOADING...", HeadingText(60));
    Button& quit = AddButton(root, "Quit Button", Around(anchor::kCenter, {0, -90}, kButtonSize), "QUIT",
                             Tone::Secondary, "icons/close");
    quit.clickEvent.Connect([&status] { status.QuitPressed(); });
}

}  // namespace velo
