#pragma once

#include <string>

#include "game/frame/Script.h"

namespace velo {

class TextMesh;

/// A 3D number that takes one second to count to each new amount.
class UICountingText : public Script {
public:
    Ref<TextMesh> text;
    std::string endText;  ///< Follows the number.

    int TargetAmount() const { return targetAmount_; }
    /// Zero is shown without counting.
    void SetAmount(int i, bool immediately);

private:
    void OnLateFrame() override;

    void Write(double amount);

    int targetAmount_ = 0;
    double visibleAmount_ = 0;  ///< A float could not hold every large amount.
    double speed_ = 0;
};

}  // namespace velo
