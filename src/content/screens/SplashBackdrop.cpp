/*
 * Sets up a flat view for a splash: a camera, a picture and streaks in front of it. Sizes and
 * speeds are multiples of `halfHeight`, so the view looks the same at any scale.
 */
#include "content/screens/SplashBackdrop.h"

#include "content/style/Flat3D.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "game/frame/PhysicsManager.h"

namespace velo {

using namespace style;

void AddSplashBackdrop(Scene& scene, float halfHeight) {
    Object& eye = scene.Add("Camera", {0, 0, -100});
    eye.SetTag("MainCamera");
    eye.Add<AudioListener>();
    auto& camera = eye.Add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = halfHeight;
    camera.backgroundColor = kInk;
    // Sees every layer but this one.
    camera.cullingMask = ~MaskOf(PhysicsManager::CVNUI);
    camera.atmosphere = false;

    // The camera sees 2 half-heights, so 2.3 leaves a margin, and 5.4 covers screens up to 2.7
    // times as wide as high.
    AddQuad(scene.Add("Backdrop"), "Picture", {0, 0, 200}, Vec2{5.4f, 2.3f} * halfHeight, "ui/backdrop");

    Object& source = scene.Add("Streaks", {-3 * halfHeight, 0, 100});
    source.SetLocalEuler({0, 90, 0});
    auto& streaks = source.Add<ParticleSystem>();
    streaks.material = MakeMaterial("Transparent");
    streaks.shape = ParticleSystem::Shape::Box;
    streaks.boxSize = {0, 2 * halfHeight, 0};
    streaks.prewarm = true;
    streaks.rate = 36;
    streaks.lifetime = 2;
    // Over their 2 seconds even the slowest travel 6 half-heights, from -3 to 3, past the
    // picture's edge at 2.7.
    streaks.speed = {3 * halfHeight, 6 * halfHeight};
    streaks.size = {0.004f * halfHeight, 0.014f * halfHeight};
    streaks.stretch = 0.16f;
    streaks.colors = {kWhite.WithAlpha(0.1f), kWhite.WithAlpha(0.2f), kBoost.WithAlpha(0.3f), kAccent.WithAlpha(0.5f)};
}

}  // namespace velo
