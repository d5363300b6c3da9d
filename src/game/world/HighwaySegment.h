#pragma once

#include <vector>

#include "game/frame/Script.h"

namespace velo {

class Highway;
class RoadPath;
class Spawner;

enum class HighwaySegmentType { Regular = 0, Alternate = 1 };

/// One length of road with its roadside. It is hidden until the highway lays it.
class HighwaySegment : public Script {
public:
    static constexpr float Width() { return 28; }

    HighwaySegmentType type = HighwaySegmentType::Regular;  ///< Regular ones are laid more often.
    Ref<Object> end;                                        ///< Where the next segment attaches.
    Ref<Spawner> spawner;
    Ref<Object> overpassSign, overpassLane;  ///< Optional, and shown by chance.
    Ref<Object> signsTransform;              ///< Optional: the parent of the roadside signs.
    std::vector<Template> roadsideSignPrefabs;
    float signsYOffset = 0;
    Ref<RoadPath> leftLanePath, rightLanePath;  ///< The middles of the two main lanes, for riders without a player.
    Ref<Highway> highway;

    bool Visible() const { return visible_; }
    void Show();
    void Hide();
    void RemoveSigns();

private:
    void OnCreate() override;

    void SetVisible(bool visible);
    void PlaceSigns();

    std::vector<Ref<Object>> roadSignsPool;
    bool visible_ = false;
};

}  // namespace velo
