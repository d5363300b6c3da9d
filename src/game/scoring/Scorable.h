#pragma once

#include <vector>

#include "game/frame/Script.h"

namespace velo {

/// On every car, hazard and roadblock: tells the challenges what was passed closely, once for each showing.
class Scorable : public Script {
public:
    /// Arms it again, and with it every collider under it.
    void Reset();
    /// Reports the pass and switches those colliders off.
    void Score();
    bool Scored() const { return scored_; }

private:
    void OnCreate() override;
    void OnTriggerExit(Collider& other) override;

    void ReportKind() const;

    /// Close calls on semi trucks in a row, over all runs.
    static inline int semiTruckPassCount = 0;

    std::vector<Ref<Collider>> colliders_;
    bool scored_ = false;
};

/// On a child with a collider of its own: passes that collider's close call to the `Scorable` above it.
class ScorableChild : public Script {
    void OnTriggerExit(Collider& other) override;
};

}  // namespace velo
