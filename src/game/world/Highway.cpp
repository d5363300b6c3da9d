/*
 * Builds a stock of road segments once, then makes an endless road by moving hidden ones to the
 * end of the visible chain. `Show` must come first, because `SpawnSegment` attaches to the end of
 * the last segment. The visible list runs from oldest to newest: laying appends at the back and
 * culling takes from the front. While a level is being recorded, the name of each segment laid is
 * saved.
 */
#include "game/world/Highway.h"

#include "engine/core/Strings.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Lighting.h"
#include "engine/render/Renderer.h"
#include "game/frame/Utilityx.h"
#include "game/replay/SavedLevelManager.h"
#include "game/world/HighwayManager.h"
#include "game/world/HighwaySegment.h"
#include "platform/system/Log.h"

namespace velo {
namespace {

// With the original this makes four of a type, so even when three of one type are visible a fourth
// is free to be laid.
constexpr int kCopiesOfEachType = 3;

bool IsRegular(const HighwaySegment& segment) { return segment.type == HighwaySegmentType::Regular; }

// Asks `Exists` first, so that the instance is used only where there is one.
bool Recording() { return SavedLevelManager::Exists() && SavedLevelManager::i()->IsRecording(); }

}  // namespace

void Highway::OnCreate() {
    for (Object* original : Utilityx::GetChildren(*segmentsTransform)) {
        if (!original->ActiveSelf()) continue;
        segmentNamesList.push_back(original->Name());
        segmentsList.push_back(original->Get<HighwaySegment>());
        for (int count = 0; count < kCopiesOfEachType; ++count) {
            Object& copy = Instantiate(original->AsTemplate(), segmentsTransform);
            // Copies must bear the name of their original, because `AvailableSegmentForName` finds
            // segments by name.
            Utilityx::RemoveClone(copy);
            segmentsList.push_back(copy.Get<HighwaySegment>());
        }
    }
    for (HighwaySegment* segment : segmentsList) segment->highway = this;
    visibleSegmentsList.reserve(kCopiesOfEachType + 1);

    Owner().Visit([this](const Object& object) {
        if (object.Tag() == "Road") roadRenderers.push_back(object.Get<Renderer>());
    });
    finishLineSign = Instantiate(HighwayManager::i()->finishLineSignPrefab);
    finishLineSign->SetActive(false);
}

void Highway::OnDestroy() {
    // The sign was created without a parent, so it has to be destroyed separately.
    if (finishLineSign) finishLineSign->Destroy();
}

// Counts the eligible segments, draws how many to pass over, then walks the list again. With A, C
// and D eligible and a draw of 1, A is passed over and C returned. `skip` goes down only for
// eligible segments, since the check comes first.
HighwaySegment* Highway::PickHidden(const std::function<bool(const HighwaySegment&)>& wanted) const {
    const auto eligible = [&wanted](const HighwaySegment* segment) { return !segment->Visible() && wanted(*segment); };
    const auto count = static_cast<int>(std::ranges::count_if(segmentsList, eligible));
    int skip = Random().Int(0, count);
    for (HighwaySegment* segment : segmentsList) {
        if (eligible(segment) && skip-- == 0) return segment;
    }
    return nullptr;
}

HighwaySegment& Highway::AvailableSegmentForName(std::string_view name) const {
    const auto named = [name](const HighwaySegment& segment) { return EqualsIgnoreCase(segment.Owner().Name(), name); };
    if (HighwaySegment* segment = PickHidden(named)) return *segment;
    // A name from a level that this highway does not know. Never take the segment from under the rider for it.
    const auto hidden = std::ranges::find_if_not(segmentsList, &HighwaySegment::Visible);
    // The front of the chain is reached only when nothing is hidden, so the visible list cannot be
    // empty then unless there are no segments at all.
    return hidden != segmentsList.end() ? **hidden : *visibleSegmentsList.front();
}

HighwaySegment& Highway::RandomSegment() const {
    // Half the draws insist on a regular segment and the rest take any hidden one. With all hidden
    // and one type in five regular, a regular one comes up 0.5 + 0.5 × 0.2 = 60% of the time.
    HighwaySegment* segment = Random().Int(0, 2) == 1 ? PickHidden(IsRegular) : nullptr;
    if (!segment) segment = PickHidden([](const HighwaySegment&) { return true; });
    return segment ? *segment : *visibleSegmentsList.front();
}

void Highway::Lay(HighwaySegment& segment, const PreciseVec3& position, Quat rotation) {
    // Only a chain that is never culled runs out of hidden segments, and then it gives up its oldest.
    std::erase(visibleSegmentsList, &segment);
    // The place must be set before `Show`, which spaces the roadside signs between the segment's
    // own position and its end.
    segment.Owner().SetPrecisePosition(position);
    segment.Owner().SetRotation(rotation);
    segment.Show();
    visibleSegmentsList.emplace_back(segment);
}

void Highway::Show(std::string_view forceSegmentNamed) {
    Lighting::Current().fogColor = fogColor;
    Lighting::Current().fogDensity = fogDensity;
    // Everything is hidden before the pick, so that the whole stock is eligible.
    for (HighwaySegment* segment : segmentsList) segment->Hide();
    visibleSegmentsList.clear();

    HighwaySegment* first = forceSegmentNamed.empty() ? PickHidden(IsRegular) : nullptr;
    // Also reached when no regular segment exists; the lookup then settles for a hidden one.
    if (!first) first = &AvailableSegmentForName(forceSegmentNamed);
    // Exactly half a turn: the rounding in `Euler(0, 180, 0)` would bend a long chain off the lanes.
    Lay(*first, segmentsTransform->TransformPoint(initialHighwayPos), segmentsTransform->Rotation() * Quat{0, kUp});
    // Saves the name of the segment actually laid, which differs from the one asked for when the
    // lookup fell back.
    if (Recording()) SavedLevelManager::i()->SaveFirstSection(id, first->Owner().Name());
}

HighwaySegment& Highway::SpawnSegment(std::string_view forceSegmentNamed) {
    HighwaySegment& segment = forceSegmentNamed.empty() ? RandomSegment() : AvailableSegmentForName(forceSegmentNamed);
    // Read before `Lay` changes the chain, while the last segment is still the one to attach to.
    const Object& end = *EndTransform();
    Lay(segment, PreciseVec3(end.PrecisePosition()), end.Rotation());
    if (Recording()) SavedLevelManager::i()->SaveSection(segment.Owner().Name());
    return segment;
}

void Highway::CullToTwoSegments() {
    // Leaves the two newest, so that the segment laid next makes three.
    while (visibleSegmentsList.size() > 2) {
        visibleSegmentsList.front()->Hide();
        visibleSegmentsList.erase(visibleSegmentsList.begin());
    }
}

Ref<HighwaySegment> Highway::CurrentSegment() const {
    if (!visibleSegmentsList.empty()) return visibleSegmentsList.back();
    Log::Info("can't get segment, no visible segments");
    return nullptr;
}

Ref<Object> Highway::EndTransform() const {
    if (!visibleSegmentsList.empty()) return visibleSegmentsList.back()->end;
    Log::Info("can't get end, no visible segments");
    return nullptr;
}

std::string Highway::RandomSegmentName() const { return Random().Pick(segmentNamesList); }

std::string Highway::SegmentName(int index) const {
    if (segmentNamesList.empty()) return {};
    const auto count = static_cast<int>(segmentNamesList.size());
    // The second remainder brings negative numbers into range: with four types, 9 gives 1 and -1
    // gives 3. The list has one name per type, not one per copy.
    return segmentNamesList[static_cast<size_t>(((index % count) + count) % count)];
}

std::vector<std::string> Highway::GetVisibleSegmentNames() const {
    std::vector<std::string> names;
    for (const HighwaySegment* segment : visibleSegmentsList) names.push_back(segment->Owner().Name());
    return names;
}

void Highway::ShowFinishLine(float zPos) {
    finishLineSign->SetPosition({0, 0, zPos});
    finishLineSign->SetActive(true);
}

void Highway::RemoveSigns() {
    // Each segment empties its pool, so later showings place no roadside signs.
    for (HighwaySegment* segment : segmentsList) segment->RemoveSigns();
}

void Highway::RemoveColliders() {
    for (Collider* collider : segmentsTransform->GetAllInChildren<Collider>(Search::IncludeInactive)) {
        // Takes away the whole object that carries the collider, not just the component.
        collider->Owner().Destroy();
    }
}

}  // namespace velo
