#pragma once

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "platform/window/Window.h"
#include "support/WorldFixture.h"

namespace velo {

/// A base of its own, so that the context is made before the world and outlives it.
struct OffscreenWindow {
    Window window{{.size = {320, 180}, .offscreen = true}};
};

/// A world that draws off screen, with a camera at the origin that clears to black.
class DrawingFixture : protected OffscreenWindow, public WorldFixture {
protected:
    DrawingFixture() {
        Screen::SetSize(window.Size().width, window.Size().height);
        renderSystem.StartGraphics();
    }

    Image Picture() {
        renderSystem.Draw();
        return renderSystem.ReadScreen();
    }

    /// The colour where a point of the world is drawn.
    Vec3 SeenAt(Vec3 point) {
        const Vec3 pixel = camera.WorldToScreenPoint(point);
        return ColorAt(Picture(), pixel);
    }

    static Vec3 ColorAt(const Image& image, Vec2 pixel) {
        const Color color = image.At(FloorToInt(pixel.x), FloorToInt(pixel.y));
        return {color.r, color.g, color.b};
    }

    RenderSystem& renderSystem = world.AddSystem<RenderSystem>();
    Camera& camera = NewObject("Camera").Add<Camera>();
};

MATCHER_P(Shows, color, "") { return Distance(arg, Vec3{color.r, color.g, color.b}) < 0.03f; }

}  // namespace velo
