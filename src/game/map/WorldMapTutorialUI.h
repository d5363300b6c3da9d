#pragma once

#include "game/frame/SingletonScript.h"
#include "game/frame/TutorialState.h"

namespace velo {

class Label;
class RectTransform;

/// The banner that leads a new player through the map, one step of the onboarding at a time.
class WorldMapTutorialUI : public SingletonScript<WorldMapTutorialUI> {
public:
    Ref<Label> text;

    void Show(TutorialState::State s);
    void Hide();
    bool IsVisible() const { return visible_; }

private:
    void OnCreate() override;

    Routine SlideInHelper();
    Routine FinishTutorialHelper();
    void MoveToFirstPin(bool immediately);

    TutorialState::State currentState_ = TutorialState::State::BasicGameplay;
    Vec2 startPos_;
    bool visible_ = false;
};

}  // namespace velo
