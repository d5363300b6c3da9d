#include "game/map/OpeningView.h"

#include "game/map/PinScreenRects.h"

namespace velo {
namespace {

Rect Grown(const Rect& rect, Vec2 margin) { return {rect.position - margin, rect.size + 2.0f * margin}; }

}  // namespace

int FaultsOf(const FramedPin& pin, std::span<const Rect> interface, Vec2 shift, Vec2 margin) {
    const Rect screen{{0, 0}, {1, 1}};
    bool seen = pin.role == FramedPin::Role::Focus;
    for (const Rect& part : pin.parts) seen = seen || Overlap(Rect{part.position + shift, part.size}, screen);
    if (!seen) return 0;
    int faults = 0;
    for (const Rect& part : pin.parts) {
        const Rect moved = Grown(Rect{part.position + shift, part.size}, margin);
        const bool whole = glm::all(glm::greaterThanEqual(moved.Min(), screen.Min())) &&
                           glm::all(glm::lessThanEqual(moved.Max(), screen.Max()));
        faults += static_cast<int>(!whole);
        for (const Rect& shown : interface) faults += static_cast<int>(Overlap(moved, shown));
    }
    return faults;
}

ViewFaults FaultsOf(std::span<const FramedPin> pins, std::span<const Rect> interface, Vec2 shift, Vec2 margin) {
    ViewFaults faults;
    for (const FramedPin& pin : pins) {
        const int count = FaultsOf(pin, interface, shift, margin);
        switch (pin.role) {
            case FramedPin::Role::Focus: faults.focus += count; break;
            case FramedPin::Role::Fixed: faults.fixed += count; break;
            case FramedPin::Role::Movable: faults.movable += count; break;
        }
    }
    return faults;
}

}  // namespace velo
