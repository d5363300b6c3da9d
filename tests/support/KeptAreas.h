#pragma once

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "engine/scene/Object.h"
#include "engine/ui/CanvasSystem.h"

namespace velo {

/// What the canvases keep of their graphics' areas, beside what a fresh look at every graphic finds: the two agree
/// unless something of the interface changed without the canvas noticing. Gives each difference as a line.
inline std::vector<std::string> KeptAreasBesideAFreshLook() {
    const auto key = [](const GraphicArea& area) {
        return std::tuple(area.graphic, area.box.position.x, area.box.position.y, area.box.size.x, area.box.size.y,
                          area.fade);
    };
    const auto line = [](const char* which, const GraphicArea& area) {
        return fmt::format("{} \"{}\" at {:.1f},{:.1f} size {:.1f}x{:.1f} faded to {:.2f}", which,
                           area.graphic->Owner().Name(), area.box.position.x, area.box.position.y, area.box.size.x,
                           area.box.size.y, area.fade);
    };
    std::vector<GraphicArea> kept, fresh;
    CanvasSystem::Current().Areas(kept);
    for (const PlacedGraphic& placed : CanvasSystem::Current().Graphics()) {
        fresh.push_back(
            {placed.graphic, placed.state.Covered(placed.graphic->Frame().LocalRect()), placed.state.tint.a});
    }
    const auto order = [&](const GraphicArea& a, const GraphicArea& b) { return key(a) < key(b); };
    std::ranges::sort(kept, order);
    std::ranges::sort(fresh, order);
    std::vector<GraphicArea> stale, missed;
    std::ranges::set_difference(kept, fresh, std::back_inserter(stale), order);
    std::ranges::set_difference(fresh, kept, std::back_inserter(missed), order);
    std::vector<std::string> lines;
    for (const GraphicArea& area : stale) lines.push_back(line("kept, but not there:", area));
    for (const GraphicArea& area : missed) lines.push_back(line("there, but not kept:", area));
    return lines;
}

}  // namespace velo
