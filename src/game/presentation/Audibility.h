#pragma once

#include <bitset>

#include "game/frame/SingletonScript.h"

namespace velo {

/// The one writer of the listener's volume. The game is heard while the sound setting is on and nothing silences it.
class Audibility : public SingletonScript<Audibility> {
public:
    enum class Reason { Pause, Ad };

    /// A reason holds, across scene loads too, until it is taken back.
    static void Set(Reason reason, bool silenced);

private:
    void OnEnable() override;

    void SetSoundOn(bool on);
    void Apply() const;

    std::bitset<2> reasons_;
    bool soundOn_ = true;
};

}  // namespace velo
