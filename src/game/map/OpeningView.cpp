#include "game/map/OpeningView.h"

#include "game/map/PinScreenRects.h"

namespace velo {

int FaultsOf(const FramedPin& pin, const MapCovers& covers, Vec2 shift, Vec2 margin) {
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
        for (const Rect& shown : covers.shown) faults += static_cast<int>(Overlap(moved, shown));
    }
    // A finger's reach needs no margin: nothing is drawn at its rim. But a finger that the bars' controls take, or
    // that slips from one onto it, would not know which it pressed.
    for (const Rect& part : pin.reach) {
        const Rect moved{part.position + shift, part.size};
        faults += static_cast<int>(!whole(moved));
        for (const Rect& taken : covers.taken) faults += static_cast<int>(Overlap(moved, taken));
    }
    return faults;
}

ViewFaults FaultsOf(std::span<const FramedPin> pins, const MapCovers& covers, Vec2 shift, Vec2 margin) {
    ViewFaults faults;
    for (const FramedPin& pin : pins) {
        if (pin.role == FramedPin::Role::Focus) faults.focus += FaultsOf(pin, covers, shift, margin);
        if (pin.role == FramedPin::Role::Fixed) faults.fixed += FaultsOf(pin, covers, shift, margin);
    }
    return faults;
}

}  // namespace velo
