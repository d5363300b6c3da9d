#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "game/frame/Script.h"

namespace velo {

class HighwaySegment;
class Renderer;

/// What tells one highway from another before it is built.
struct HighwayLook {
    int id = 0;  ///< The highway's number.
    std::string displayName;
    Color fogColor;
    float fogDensity = 0.0025f;
    Color skyLightColor;
    float skyLightIntensity = 1;
};

/// The resource "Highways/Highway (number)".
struct HighwayPrefab : HighwayLook {
    Template recipe;  ///< Has a `Highway` at its root.
};

/// An environment, and the chain of segments that is its road. It holds every type of segment four times and shows at
/// most three, so nothing is created while riding.
class Highway : public Script, public HighwayLook {
public:
    /// Where the first segment lies, turned half round.
    static constexpr Vec3 initialHighwayPos{0, 0, 31.24525f};

    explicit Highway(HighwayLook look) : HighwayLook(std::move(look)) {}

    Ref<Object> segmentsTransform;  ///< Its active children are the types of segment.

    /// Starts the chain afresh; with an empty name, on a random regular segment.
    void Show(std::string_view forceSegmentNamed);
    /// Lays a segment after the last one; with an empty name, a random one.
    HighwaySegment& SpawnSegment(std::string_view forceSegmentNamed);
    void CullToTwoSegments();

    /// The last segment of the chain, and where it ends. Empty before `Show`.
    Ref<HighwaySegment> CurrentSegment() const;
    Ref<Object> EndTransform() const;

    static constexpr float RoadHeight() { return 0; }
    std::string RandomSegmentName() const;
    /// A type of segment by its number, counted round; 0 is the regular one.
    std::string SegmentName(int index) const;
    /// Oldest first.
    const std::vector<Ref<HighwaySegment>>& VisibleSegmentsList() const { return visibleSegmentsList; }
    std::vector<std::string> GetVisibleSegmentNames() const;
    const std::vector<Ref<Renderer>>& RoadRenderers() const { return roadRenderers; }

    void ShowFinishLine(float zPos);
    // For a highway that is only looked at.
    void RemoveSigns();
    void RemoveColliders();

private:
    void OnCreate() override;
    void OnDestroy() override;

    /// A random hidden segment that `wanted` accepts; null when there is none.
    HighwaySegment* PickHidden(const std::function<bool(const HighwaySegment&)>& wanted) const;
    HighwaySegment& AvailableSegmentForName(std::string_view name) const;
    HighwaySegment& RandomSegment() const;
    void Lay(HighwaySegment& segment, const PreciseVec3& position, Quat rotation);

    std::vector<Ref<HighwaySegment>> segmentsList, visibleSegmentsList;
    std::vector<std::string> segmentNamesList;
    std::vector<Ref<Renderer>> roadRenderers;
    Ref<Object> finishLineSign;
};

}  // namespace velo
