#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace velo {

/// The components that one phase of the frame calls, by `Order` and then by when they joined.
class HandlerList {
public:
    HandlerList(uint8_t phase, void (Component::*handler)()) : phase_(phase), handler_(handler) {}

    /// Takes effect with the next `Run`. A component leaves by itself once it is disabled.
    void Add(Component& component);
    void Run();

private:
    struct Entry {
        Ref<Component> component;
        int order;
    };

    uint8_t phase_;
    void (Component::*handler_)();
    std::vector<Entry> entries_, joining_;
};

}  // namespace velo
