#pragma once

#include "game/frame/GameManager.h"
#include "game/frame/GameState.h"
#include "game/frame/PauseManager.h"
#include "game/ui/UIButton.h"

namespace velo {

/// A button of the HUD, which shows itself while the run may be paused. There is one of each kind, `T::i()`.
template <class T>
class RunButton : public UIButton {
public:
    /// Empty, with an error line, when the scene has none.
    static Ref<T> i() {
        if (!s_Instance) s_Instance = World::Current().FindFirst<T>();
        if (!s_Instance) LogSingletonMiss(typeid(T), 0);
        return s_Instance;
    }

private:
    void OnEnable() override {
        UIButton::OnEnable();
        s_Instance = static_cast<T*>(this);
    }
    void OnDisable() override { s_Instance = nullptr; }

    void OnFrame() override {
        const bool wanted = GameManager::i()->ShouldShowBackButton() && !PauseManager::Paused() &&
                            GameState::i().CurrentState != GameState::State::EndGame;
        if (wanted != Visible()) wanted ? Show() : Hide(true);
    }

    static inline Ref<T> s_Instance;
};

/// Pauses.
class GameBackButton : public RunButton<GameBackButton> {};
/// Steps through the camera's views.
class ChangeViewButton : public RunButton<ChangeViewButton> {};

}  // namespace velo
