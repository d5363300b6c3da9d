#include "game/screens/SelectHighwayScreen.h"

#include "engine/render/MeshRenderer.h"
#include "engine/text/TextMesh.h"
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
    checkmarkOffset = checkmarkTransform->LocalPosition();
    Answer("IconPressed", &SelectHighwayScreen::IconPressed);
    UIScreen::OnCreate();
}

void SelectHighwayScreen::Show() {
    UIScreen::Show();
    UpdateCheckmark(HighwayManager::i()->CurrentHighwayID() - kFirstHighway);
    ShowName();
    StartRoutine(SlideInHelper());
}

void SelectHighwayScreen::UpdateCheckmark(int index) {
    if (index < 0 || index >= static_cast<int>(iconTransforms.size())) return;
    checkmarkTransform->Get<Renderer>()->SetEnabled(true);
    checkmarkTransform->SetParent(&iconTransforms[static_cast<size_t>(index)]->Owner(), Keep::LocalPose);
    checkmarkTransform->SetLocalPosition(checkmarkOffset);
    for (size_t icon = 0; icon < iconTransforms.size(); ++icon)
        iconTransforms[icon]->OwnMaterial().SetFloat("_Saturation", static_cast<int>(icon) == index ? 1.f : 0.f);
}

void SelectHighwayScreen::IconPressed(UIButton& button) {
    const std::string& name = button.Owner().Name();
    const int n = name.empty() ? 0 : name.back() - '0';
    // A button that is not named for one of the highways picks nothing.
    if (n < 1 || n > kHighways) return;
    HighwayManager& highways = *HighwayManager::i();
    if (highways.CurrentHighwayID() != kFirstHighway - 1 + n) highways.SetHighway(kFirstHighway - 1 + n);
    ShowName();
    UpdateCheckmark(n - 1);
    UIManager::Play(&UIManager::clickClip);
}

void SelectHighwayScreen::ShowName() { textMesh->SetText(HighwayManager::i()->CurrentHighwayPrefab().displayName); }

Routine SelectHighwayScreen::SlideInHelper() {
    SlideIn::SlideInChildren(*iconTransforms.front()->Owner().Parent(), 0.6f, {0, -3, 0}, 0.16f);
    co_await NextFrame();
}

}  // namespace velo
