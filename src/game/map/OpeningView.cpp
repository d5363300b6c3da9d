#include "game/map/OpeningView.h"

#include "game/map/PinScreenRects.h"

namespace velo {
namespace {

Rect Grown(const Rect& rect, Vec2 margin) { return {rect.position - margin, rect.size + 2.0f * margin}; }

}  // namespace

int FaultsOf(const FramedPin& pin, std::span<const Rect> interface, Vec2 shift, Vec2 margin) {
    const Rect screen{{0, 0}, {1, 1}};
    bool seen = pin.role == FramedPin::Role::Focus;
    // One that a bob of its head would bring onto the screen counts as on it.
    for (const auto* rects : {&pin.parts, &pin.reach}) {
        for (const Rect& part : *rects)
            seen = seen || Overlap(Grown(Rect{part.position + shift, part.size}, margin), screen);
    }
    if (!seen) return 0;
    const auto whole = [&](const Rect& moved) {
        return glm::all(glm::greaterThanEqual(moved.Min(), screen.Min())) &&
               glm::all(glm::lessThanEqual(moved.Max(), screen.Max()));
    };
    int faults = 0;
    for (const Rect& part : pin.parts) {
        const Rect moved = Grown(Rect{part.position + shift, part.size}, margin);
        faults += static_cast<int>(!whole(moved));
        for (const Rect& shown : interface) faults += static_cast<int>(Overlap(moved, shown));
    }
    // A finger's reach needs no margin: nothing is drawn at its rim.
    for (const Rect& part : pin.reach) faults += static_cast<int>(!whole(Rect{part.position + shift, part.size}));
    return faults;
}

ViewFaults FaultsOf(std::span<const FramedPin> pins, std::span<const Rect> interface, Vec2 shift, Vec2 margin) {
    ViewFaults faults;
    for (const FramedPin& pin : pins) {
        if (pin.role == FramedPin::Role::Focus) faults.focus += FaultsOf(pin, interface, shift, margin);
        if (pin.role == FramedPin::Role::Fixed) faults.fixed += FaultsOf(pin, interface, shift, margin);
    }
    return faults;
}

}  // namespace velo
