/*
 * Keeps one phase's components sorted and calls them, while newcomers wait in joining_, so a
 * handler that adds a component does not disturb the running loop.
 */
#include "engine/scene/HandlerList.h"

#include "engine/core/Guarded.h"

namespace velo {

void HandlerList::Add(Component& component) {
    if ((component.listed_ | component.unhandled_) & phase_) return;
    component.listed_ |= phase_;
    joining_.push_back({component, component.Order()});
}

void HandlerList::Run() {
    for (const Entry& entry : joining_) {
        // Goes behind equals: order 0 joining orders 0, 0, 5 lands at index 2.
        entries_.insert(std::ranges::upper_bound(entries_, entry.order, {}, &Entry::order), entry);
    }
    joining_.clear();

    size_t kept = 0;
    for (const Entry& entry : entries_) {
        Component* component = entry.component;
        if (!component) continue;
        if (!component->live_ || (component->unhandled_ & phase_)) {
            // Clearing the bit lets Add take the component again.
            component->listed_ &= static_cast<uint8_t>(~phase_);
            continue;
        }
        entries_[kept++] = entry;
        Guarded(*component, [&] { (component->*handler_)(); });
    }
    entries_.resize(kept);
}

}  // namespace velo
