#pragma once

#include "engine/render/Texture.h"
#include "game/frame/Script.h"
#include "game/store/CurrencyType.h"

namespace velo {

class AudioSource;
class ParticleSystem;
class UIParticleSystem;

/// A burst of currency icons, or of an item's picture, where something was won. It follows the object that it marks.
class CurrencyParticles : public Script {
public:
    Ref<ParticleSystem> particles;
    Ref<AudioSource> audioSource;  ///< Loops while the burst plays.
    Ref<UIParticleSystem> uiParticleSystem;
    float itemSize = 120;  ///< Canvas units across an item's picture, large enough to make out what was won.

    /// Seconds that it plays, -1 for a single icon; nothing but the move for no amount.
    float PlayAt(Object& followTrans, CurrencyType type, int currencyAmount);
    float PlayAt(Object& followTrans, TexturePtr itemTexture);
    float PlayAt(Object& followTrans, TexturePtr texture, float playSeconds);
    void Stop();
    bool Visible() const { return visible_; }

    /// Amount 1 is one icon; otherwise a tenth of a second each, within these bounds.
    static float PlaySecondsFor(int currencyAmount);

private:
    void OnCreate() override;
    void OnStart() override { Stop(); }
    void OnLateFrame() override;
    Routine PlayHelper(float playSeconds);

    Ref<Object> followTransform_;
    bool visible_ = false;
    float currencySizeMin_ = 0, currencySizeMax_ = 0;
};

}  // namespace velo
