#pragma once

#include "game/frame/Script.h"

namespace velo {

/// Ends the run when the local rider enters it.
class EventTrigger : public Script {
public:
    enum class Type { CourseFinished = 0 };

    Type type = Type::CourseFinished;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace velo
