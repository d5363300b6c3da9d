#pragma once

#include "game/frame/SingletonScript.h"

namespace velo {

enum class VersionStatus { Unknown = 0, Latest = 1, Previous = 2 };

// TODO(#8): compare this build's version with the remote configuration's, and raise the event.
class UpdateManager : public SingletonScript<UpdateManager> {
public:
    static inline Event<VersionStatus> checkedVersionEvent;
};

}  // namespace velo
