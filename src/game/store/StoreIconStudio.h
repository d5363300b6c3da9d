#pragma once

#include <deque>
#include <functional>
#include <set>

#include "game/frame/SingletonScript.h"
#include "game/scoring/StoreItemInfo.h"

namespace velo {

class Camera;
class Player;
class Renderer;

/// Photographs the real models of items for their icons, out of sight under the world, and adds each picture to the
/// icon table, where the store, the mystery box, the map and the new-items showcase find it. Without graphics it takes
/// none, and the table's drawn pictures stand in.
class StoreIconStudio : public SingletonScript<StoreIconStudio> {
public:
    Ref<Camera> camera;    ///< Off; it draws once for each picture.
    int iconSize = 192;    ///< Pixels.
    float margin = 1.08f;  ///< Of the tightest frame around what a picture shows.

    /// Each item at most once, one a frame, so that the rider has sat down; `done` runs after each picture. The latest
    /// request goes first, as it is what is on screen now.
    void Photograph(StoreItemList items, std::function<void()> done);

    /// Photographs items that are about to be shown, with the studio of this scene; nothing where there is none.
    static void Prepare(StoreItemList items, std::function<void()> done = {});

private:
    struct Request {
        StoreItemList items;
        std::function<void()> done;
    };

    void Pose(const StoreItemInfo& item);
    /// What the picture of an item of this type must hold whole.
    std::vector<Ref<Renderer>> Subject(StoreItemType type);
    std::vector<Ref<Renderer>> RiderRenderers();
    /// What is hidden while an item of this type is photographed, so that its picture shows a whole subject.
    std::vector<Ref<Renderer>> Unseen(StoreItemType type);
    void Frame(StoreItemType type);
    Player& Sitter();
    Routine PhotographHelper();

    Ref<Player> sitter_;
    std::set<std::string> taken_;
    std::deque<Request> requests_;
};

}  // namespace velo
