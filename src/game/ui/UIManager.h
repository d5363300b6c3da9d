#pragma once

#include "game/frame/SingletonScript.h"
#include "game/presentation/AudioCrumb.h"

namespace velo {

/// The sounds that the screens share.
// TODO(#4): the others, and their clips.
class UIManager : public SingletonScript<UIManager> {
public:
    AudioCrumb buyCrumb;
};

}  // namespace velo
