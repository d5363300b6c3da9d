#pragma once

#include "game/frame/SingletonScript.h"

namespace velo {

/// Leaves the news up for six seconds, and goes on to the scene "Intro".
class WhatsNewManager : public SingletonScript<WhatsNewManager> {
    void OnCreate() override;
    void OnStart() override { StartRoutine(ShowHelper()); }

    Routine ShowHelper();
};

}  // namespace velo
