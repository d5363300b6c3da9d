#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace velo {

/// The messages that components have asked to be sent later.
class DelayedCalls {
public:
    DelayedCalls() { calls_.reserve(64); }  // So that a run's busiest moment takes nothing from the heap.

    /// With a `period` of 0 the call is made once.
    void Add(Component& target, std::string message, float delay, float period);
    /// Without a message, all of the target's calls.
    void Cancel(const Component& target, std::optional<std::string_view> message);
    bool Pending(const Component& target, std::string_view message) const;

    void RunDue();

private:
    struct Call {
        Ref<Component> target;  ///< Empty once the call is over.
        std::string message;
        double time;
        float period;
    };

    std::vector<Call> calls_;
};

}  // namespace velo
