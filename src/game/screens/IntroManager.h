#pragma once

#include "game/frame/SingletonScript.h"
#include "game/presentation/AudioCrumb.h"

namespace velo {

/// Runs the splash before the title: a motorcycle glides to and fro, and its rider says a line.
class IntroManager : public SingletonScript<IntroManager> {
public:
    Ref<Object> motorcycleTransform;
    AudioCrumb introCrumb;

private:
    void OnStart() override { StartRoutine(IntroHelper()); }

    Routine IntroHelper();
    Routine MotorcycleHelper();
};

}  // namespace velo
