/*
 * Keeps two lists, one of named callbacks and one of save files, and shows one at a time through a
 * shared scroller. `currentViewType_` records which list is showing, and a press on an item reads
 * it to choose between running a callback and loading a save. Opening and closing switch the input
 * block and the time scale together.
 */
#include "game/tools/DebugUI.h"

#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "game/frame/Utilityx.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/ui/InputBlocker.h"
#include "game/ui/Scroller.h"
#include "game/world/PowerUpManager.h"

namespace velo {
namespace {

constexpr float kPausedTimeScale = 0.001f;

}  // namespace

void DebugUI::OnCreate() {
    CreateDebugAction("Give 2X PowerUp", giveTwoXPowerUp);
    AddSaveFile("Save1.jsf");
    Hide();
}

void DebugUI::CreateDebugAction(std::string name, DebugOptionDelegate callbackFunction) {
    debugActions_.push_back({std::move(name), std::move(callbackFunction)});
}

void DebugUI::Show() {
    if (InputBlocker::Exists()) InputBlocker::i()->BlockClassicInput();
    SetVisible(true);
    ShowGameEvents();
}

// Also runs from `OnCreate`, so the screen starts closed with the time scale at 1.
void DebugUI::Hide() {
    if (InputBlocker::Exists()) InputBlocker::i()->Unblock();
    SetVisible(false);
}

void DebugUI::SetVisible(bool visible) {
    visible_ = visible;
    Owner().SetChildrenActive(visible);
    Time::SetScale(visible ? kPausedTimeScale : 1);
}

template <class Action>
void DebugUI::List(DebugViewType view, const std::vector<Action>& actions, std::string Action::*caption) {
    currentViewType_ = view;
    scroller->Show(static_cast<int>(actions.size()));
    const std::vector<Ref<RectTransform>>& items = scroller->GetItems();
    // The scroller may hold fewer items than there are actions; the smaller count keeps both
    // indexes in range.
    for (size_t index = 0; index < std::min(actions.size(), items.size()); ++index) {
        if (const Object* text = items[index]->Owner().Child("Text"))
            text->Get<Label>()->SetText(actions[index].*caption);
    }
}

void DebugUI::ShowGameEvents() { List(DebugViewType::GameEvents, debugActions_, &DebugAction::name); }

void DebugUI::ShowSaves() { List(DebugViewType::Saves, saveActions_, &SaveAction::saveName); }

void DebugUI::ViewItemPressed() {
    // The index is the pressed object's name, so an item must be named for its place in the list:
    // "1" means the second entry. `at` throws for a place past the end.
    const int index = Utilityx::ParseInt(CanvasSystem::Current().PressedControl()->Owner().Name());
    if (currentViewType_ == DebugViewType::Saves) {
        PlayerDataManager::i()->LoadPlayer(saveActions_.at(index).saveName);
    } else {
        debugActions_.at(index).callbackFunction();
    }
}

void DebugUI::giveTwoXPowerUp() {
    if (PowerUpManager::Exists()) PowerUpManager::i()->Engage(PowerUpType::Multiplier2X);
}

}  // namespace velo
