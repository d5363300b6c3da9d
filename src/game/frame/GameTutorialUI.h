#pragma once

#include <array>
#include <vector>

#include "game/frame/GameType.h"
#include "game/frame/SingletonScript.h"
#include "game/frame/TutorialSection.h"

namespace velo {

class CanvasImage;
class Label;
class RectTransform;
class TutorialDeviceTilt;
class CanvasGroup;

/// The tutorial's lesson panels, and the header with the lesson's words that slides down from the top and back. The
/// header rests under the HUD's top row, and fades as it moves away from there, so that on its way it is never read
/// over the score or the buttons.
class GameTutorialUI : public SingletonScript<GameTutorialUI> {
public:
    static constexpr float kSlideSeconds = 0.62f;  ///< Real time.
    static constexpr float kSlideHeight = 300;     ///< Canvas units above its resting place.

    std::array<Ref<Object>, kTutorialSectionCount> screenTransforms;  ///< One panel for each section.
    Ref<RectTransform> upperRect;
    Ref<CanvasGroup> upperGroup;  ///< Fades the header. May be empty.
    Ref<Label> topText;
    std::vector<Ref<CanvasImage>> brakeImages, boostImages;  ///< Grey while the rider brakes, or boosts.
    std::vector<Ref<Object>> speedUpText;                    ///< For a rider who brakes too long.
    Ref<TutorialDeviceTilt> tutorialDeviceTilt;

    void Show(TutorialSection section);
    void Hide(bool immediately);
    void HideHeader(bool immediately);
    TutorialSection CurrentSection() const { return tutorialSection_; }
    bool IsVisible() const { return visible_; }

    static std::string_view HeaderText(TutorialSection section);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void endGameEvent(GameType gt, EndGameType endType);

    void StartHeaderRoutines();
    Routine SlideInHeader();
    Routine SlideOutHeader();
    Routine HideAfterEndHelper();
    void PlaceHeader(float raised);

    TutorialSection tutorialSection_ = TutorialSection::TiltMovement;
    bool visible_ = false;
    Vec3 startPos_;
    bool slideInEffect_ = false, slideOutEffect_ = false, slideOutEffectHideAll_ = false;
};

}  // namespace velo
