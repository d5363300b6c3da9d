#pragma once

#include <string>

#include "game/frame/Script.h"

namespace velo {

class AudioSource;
class Label;

/// A number on the canvas that tallies up to each higher amount, to the sound of its object's audio source if it has
/// one. A lower amount is shown at once.
class UICountingText2 : public Script {
public:
    Ref<Label> text;
    std::string endText;     ///< Follows the number.
    int shortTallyGap = 10;  ///< The widest rise that tallies in 0.75 s; a wider one takes 3 s. Gas caps use 50.

    int TargetAmount() const { return targetAmount_; }
    void SetAmount(int i, bool immediately);

private:
    void OnCreate() override;
    void OnLateFrame() override;

    void Write(int amount);

    Ref<AudioSource> tallySource_;
    int targetAmount_ = 0, visibleAmount_ = 0, tallyStartAmount_ = 0;
    float tallyTime_ = 0, tallyLength_ = 0;
};

}  // namespace velo
