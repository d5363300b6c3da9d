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
    /// Where the banner stands once it has slid in, in canvas units from its anchor.
    Vec2 RestingPosition() const { return startPos_; }

    /// Brings the map camera to the pin of the overlay at that place in its list.
    void MoveToPin(size_t index, bool immediately);

private:
    void OnCreate() override;

    Routine SlideInHelper();
    Routine FinishTutorialHelper();

    TutorialState::State currentState_ = TutorialState::State::BasicGameplay;
    Vec2 startPos_;
    bool visible_ = false;
};

}  // namespace velo
