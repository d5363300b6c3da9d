/*
 * Copies the vertices of a Bezier path into a line renderer once, at the start, and sets up how
 * the line looks. Show and Hide then only switch and colour that line.
 */
#include "game/map/ChallengePathDrawer.h"

#include "engine/animation/BezierPath.h"
#include "engine/render/LineRenderer.h"

namespace velo {

void ChallengePathDrawer::OnStart() {
    if (!lineRenderer) lineRenderer = &Owner().GetOrAdd<LineRenderer>();
    const Ref<BezierPath> path = Owner().Get<BezierPath>();
    LineRenderer& line = *lineRenderer;
    // An assigned renderer may already hold points, and without a path the line stays empty.
    line.points.clear();
    // The curve is in the path's own space, which the map may have moved and scaled.
    if (path) {
        for (const Vec3& vertex : path->Vertices()) line.points.push_back(Owner().TransformPoint(vertex));
    }
    // Goes with the transformed points above: in local space the object's transform would count
    // twice.
    line.worldSpace = true;
    line.startColor = line.endColor = viewColor;
    if (challengePathMat) line.SetSharedMaterial(challengePathMat);
    line.castShadows = false;
    line.flat = true;
    line.tileLength = 2;
    line.startWidth = line.endWidth = width;
}

void ChallengePathDrawer::Show() {
    // Before OnStart there may be no renderer yet.
    if (!lineRenderer) return;
    lineRenderer->SetEnabled(true);
    lineRenderer->startColor = lineRenderer->endColor = kWhite;
}

void ChallengePathDrawer::Hide() {
    if (lineRenderer) lineRenderer->SetEnabled(false);
}

}  // namespace velo
