/*
 * Lets the player pick a highway by its icon and marks the pick. Highway IDs, icon indices and the
 * digits in button names are three numberings of the same four highways, and the code converts
 * between them with kFirstHighway. Show and IconPressed both end in ShowName and UpdateCheckmark,
 * which read the state held by HighwayManager, so a new highway has to be set before they run.
 */
#include "game/screens/SelectHighwayScreen.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/text/TextMesh.h"
#include "game/ui/Dialog.h"
#include "game/ui/DialogManager.h"
#include "game/ui/SlideIn.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIManager.h"
#include "game/world/Highway.h"
#include "game/world/HighwayManager.h"

namespace velo {
namespace {

constexpr int kFirstHighway = 1000;
constexpr int kHighways = 4;

}  // namespace

void SelectHighwayScreen::OnCreate() {
    // The offset laid out in the scene is read once, before UpdateCheckmark first moves the mark
    // to another parent.
    checkmarkOffset = checkmarkTransform->LocalPosition();
    Answer("IconPressed", &SelectHighwayScreen::IconPressed);
    Answer("BuyHighwayDialogEvent", &SelectHighwayScreen::BuyHighwayDialogEvent);
    Answer("CloseDialogEvent", &SelectHighwayScreen::CloseDialogEvent);
    UIScreen::OnCreate();
}

void SelectHighwayScreen::Show() {
    UIScreen::Show();
    UpdateCheckmark(HighwayManager::i()->CurrentHighwayID() - kFirstHighway);
    ShowName();
    StartRoutine(SlideInHelper());
}

void SelectHighwayScreen::UpdateCheckmark(int index) {
    // An index without an icon leaves the mark and the colours as they were.
    if (index < 0 || index >= static_cast<int>(iconTransforms.size())) return;
    checkmarkTransform->Get<Renderer>()->SetEnabled(true);
    checkmarkTransform->SetParent(&iconTransforms[static_cast<size_t>(index)]->Owner(), Keep::LocalPose);
    // Written anew after each change of parent, so the mark sits at the same spot on whichever
    // icon carries it.
    checkmarkTransform->SetLocalPosition(checkmarkOffset);
    for (size_t icon = 0; icon < iconTransforms.size(); ++icon)
        iconTransforms[icon]->OwnMaterial().SetFloat("_Saturation", static_cast<int>(icon) == index ? 1.f : 0.f);
}

void SelectHighwayScreen::IconPressed(UIButton& button) {
    const std::string& name = button.Owner().Name();
    // Only the last character counts: a name ending in 3 gives n = 3, highway 1002 and icon 2. An
    // empty name gives 0, which is refused below.
    const int n = name.empty() ? 0 : name.back() - '0';
    // A button that is not named for one of the highways picks nothing.
    if (n < 1 || n > kHighways) return;
    HighwayManager& highways = *HighwayManager::i();
    // Pressing the current highway's icon does not set it again, but still refreshes the mark and
    // clicks.
    if (highways.CurrentHighwayID() != kFirstHighway - 1 + n) highways.SetHighway(kFirstHighway - 1 + n);
    ShowName();
    UpdateCheckmark(n - 1);
    UIManager::Play(&UIManager::clickClip);
}

void SelectHighwayScreen::ShowDialog(std::string_view hwName, int cost) {
    const std::string body = fmt::format("Would you like to unlock {} for {} Gas Caps?", hwName, FormatNumber(cost));
    Dialog& dialog = DialogManager::i()->ShowTwoButtonDialog("Buy Highway", body, "Buy Highway", "No Thanks");
    // Button 0 buys and button 1 declines, in the order of the labels above. The names must match
    // those answered in OnCreate.
    dialog.SetEvent(0, Owner(), "BuyHighwayDialogEvent");
    dialog.SetEvent(1, Owner(), "CloseDialogEvent");
}

// Nothing is bought, but the offer must not stay open with a button that does nothing.
void SelectHighwayScreen::BuyHighwayDialogEvent(Dialog& dialog) { dialog.Hide(); }

void SelectHighwayScreen::CloseDialogEvent(Dialog& dialog) {
    UIManager::Play(&UIManager::dialogCancelClip);
    dialog.Hide();
}

void SelectHighwayScreen::ShowName() { textMesh->SetText(HighwayManager::i()->CurrentHighwayPrefab().displayName); }

Routine SelectHighwayScreen::SlideInHelper() {
    SlideIn::SlideInChildren(*iconTransforms.front()->Owner().Parent(), 0.6f, {0, -3, 0}, 0.16f);
    co_await NextFrame();
}

}  // namespace velo
