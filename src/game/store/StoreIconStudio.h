#pragma once

#include <functional>
#include <set>

#include "game/frame/Script.h"
#include "game/scoring/StoreItemInfo.h"

namespace velo {

class Camera;
class Player;

/// Photographs the real models of items for the store's icons, out of sight under the world, and adds each picture to
/// the icon table, where the store, the mystery box and the map find it. Without graphics it takes none, and the
/// table's drawn pictures stand in.
class StoreIconStudio : public Script {
public:
    Ref<Camera> camera;  ///< Off; it draws once for each picture.
    int iconSize = 192;  ///< Pixels.

    /// Each item at most once, one a frame, so that the rider has sat down; `done` runs after each picture. Engines
    /// keep the drawn pictures that go by their place in a bike's list.
    void Photograph(StoreItemList items, std::function<void()> done);

private:
    void Pose(const StoreItemInfo& item);
    Player& Sitter();
    Routine PhotographHelper(StoreItemList items, std::function<void()> done);

    Ref<Player> sitter_;
    std::set<std::string> taken_;
};

}  // namespace velo
