#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/frame/Script.h"

namespace velo {

class Scroller;

/// A developer's screen that lists actions to run and saves to load. It all but stops the game while it is open.
/// Nothing that a player can reach opens it.
class DebugUI : public Script {
public:
    using DebugOptionDelegate = std::function<void()>;

    Ref<Scroller> scroller;

    void CreateDebugAction(std::string name, DebugOptionDelegate callbackFunction);
    /// A relative path begins at the working folder.
    void AddSaveFile(std::string fileName) { saveActions_.push_back({std::move(fileName)}); }

    bool IsVisible() const { return visible_; }
    void Show();
    void Hide();
    void ShowGameEvents();
    void ShowSaves();
    /// The handler of all the list's items.
    void ViewItemPressed();

private:
    enum class DebugViewType { GameEvents = 0, Saves = 1 };

    struct DebugAction {
        std::string name;
        DebugOptionDelegate callbackFunction;
    };
    struct SaveAction {
        std::string saveName;
    };

    void OnCreate() override;

    void SetVisible(bool visible);
    template <class Action>
    void List(DebugViewType view, const std::vector<Action>& actions, std::string Action::*caption);
    static void giveTwoXPowerUp();

    DebugViewType currentViewType_ = DebugViewType::GameEvents;
    std::vector<DebugAction> debugActions_;
    std::vector<SaveAction> saveActions_;
    bool visible_ = false;
};

}  // namespace velo
