#pragma once

#include <span>
#include <vector>

#include "engine/math/Shapes.h"

namespace velo {

/// A pin as the view that the map opens on weighs it: its head and captions, as fractions of the screen, and how much
/// it matters that they stand whole on the screen and clear of the interface.
struct FramedPin {
    enum class Role {
        Focus,    ///< What the view is chosen for: wholly on the screen, clear of the interface.
        Fixed,    ///< Wholly on the screen and clear, or wholly off it: a path's step stays where its region has it.
        Movable,  ///< The same, but a goal on its own goes to another point afterwards, so the view does not weigh it.
    };
    std::vector<Rect> parts;
    /// What takes a finger beyond the parts: nothing is drawn at its rim, so it needs no margin from the interface, but
    /// it keeps out of what the bars take and is off the screen whenever the pin is.
    std::vector<Rect> reach;
    Role role = Role::Fixed;
};

/// What stands over the map, as fractions of the screen.
struct MapCovers {
    std::vector<Rect> shown;  ///< The bars and the banners, which heads and captions keep a margin from.
    std::vector<Rect> taken;  ///< Round the bars' controls, where they take every tap: a touch area keeps out of it.
};

/// What a view gets wrong, the worst first, then how far it lies from the one wanted, in pixels.
struct ViewFaults {
    int focus = 0, fixed = 0;
    float distance = 0;

    auto operator<=>(const ViewFaults&) const = default;
};

/// The parts of a pin that a view moved by `shift` would cut at an edge of the screen or put under the interface,
/// keeping `margin` from both, and its reach cut at an edge or run into what the bars take; none when the whole pin
/// stands off the screen, unless it is one to focus on.
int FaultsOf(const FramedPin& pin, const MapCovers& covers, Vec2 shift, Vec2 margin);

/// The faults of a view that moves the picture of every pin by `shift`, as fractions of the screen.
ViewFaults FaultsOf(std::span<const FramedPin> pins, const MapCovers& covers, Vec2 shift, Vec2 margin);

}  // namespace velo
