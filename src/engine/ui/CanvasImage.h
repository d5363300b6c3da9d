#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace velo {

/// A sprite stretched over a rectangle (see `SliceSprite`), or plain colour without one.
class CanvasImage : public Graphic {
public:
    /// The direction in which a partly filled image grows. The round ones begin at twelve o'clock.
    enum class Fill { Rightwards, Leftwards, Upwards, Downwards, Clockwise, Anticlockwise };

    const SpritePtr& Sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite);
    /// Shows the whole sprite in its own shape, as large as fits.
    void SetKeepAspect(bool keep);

    void SetFill(Fill fill);
    float FillAmount() const { return fillAmount_; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount);

    TexturePtr Picture() const override { return sprite_ ? sprite_->Picture() : nullptr; }

private:
    void Build(std::vector<GraphicVertex>& quads, const Rect& area) override;
    void BuildSlices(std::vector<GraphicVertex>& quads, const Rect& area) const;
    void BuildSector(std::vector<GraphicVertex>& quads, const Rect& area) const;
    Rect FilledPart(const Rect& area) const;

    SpritePtr sprite_;
    Fill fill_ = Fill::Rightwards;
    float fillAmount_ = 1;
    bool keepAspect_ = false;
};

}  // namespace velo
