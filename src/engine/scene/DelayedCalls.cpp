#include "engine/scene/DelayedCalls.h"

#include "engine/core/Time.h"
#include "platform/system/Log.h"

namespace velo {

void DelayedCalls::Add(Component& target, std::string message, float delay, float period) {
    calls_.push_back({target, std::move(message), Time::PreciseNow() + delay, period});
}

void DelayedCalls::Cancel(const Component& target, std::optional<std::string_view> message) {
    for (Call& call : calls_) {
        if (call.target == &target && (!message || call.message == *message)) call.target = nullptr;
    }
}

bool DelayedCalls::Pending(const Component& target, std::string_view message) const {
    return std::ranges::any_of(calls_,
                               [&](const Call& call) { return call.target == &target && call.message == message; });
}

void DelayedCalls::RunDue() {
    // By index: a call may ask for others, which wait for the next frame.
    for (size_t index = 0, count = calls_.size(); index < count; ++index) {
        Call& call = calls_[index];
        Component* target = call.target;
        if (!target || Time::PreciseNow() < call.time) continue;
        // Its own, as the call may ask for others, which move the list. One that is done gives its name up.
        const std::string message = call.period > 0 ? call.message : std::move(call.message);
        call.time += call.period;
        if (call.period <= 0) call.target = nullptr;
        if (!target->Receive(message, {}))
            Log::Error("{} has no delayed call \"{}\"", TypeName(typeid(*target)), message);
    }
    std::erase_if(calls_, [](const Call& call) { return !call.target; });
}

}  // namespace velo
