/*
 * Builds a text plate near the top of the title's panel and hands its image and label to a
 * ConnectingUI on the root, with kSearching as the first text.
 */
#include "content/title/MatchNotice.h"

#include "content/style/Widgets.h"
#include "engine/ui/CanvasImage.h"
#include "game/replay/ConnectingUI.h"

namespace velo {

using namespace style;

void AddMatchNotice(Object& panel) {
    Object& root = AddRect(panel, "Match Notice", At(anchor::kTop, {0, -178}, {470, 56}));
    auto& notice = root.Add<ConnectingUI>();
    Object& plate = AddPlate(root, "Plate", Filling());
    notice.background = *plate.Get<CanvasImage>();
    notice.text = AddLabel(plate, "Text", Inset(20, 0, 20, 0), ConnectingUI::kSearching, HeadingText(28));
}

}  // namespace velo
