#pragma once

#include "engine/render/Camera.h"
#include "game/frame/SingletonScript.h"

namespace velo {

/// Holds the orthographic camera that draws the interface made of renderers.
class UICamera : public SingletonScript<UICamera> {
public:
    Ref<Camera> cam;

    /// The camera of the object tagged "UICamera"; empty in a scene without one.
    static Ref<Camera> Tagged() {
        const Ref<Object> object = World::Current().FindWithTag("UICamera");
        return object ? object->Get<Camera>() : nullptr;
    }

    void Show() { cam->SetEnabled(true); }
    void Hide() { cam->SetEnabled(false); }

private:
    void OnCreate() override { cam = GetComponent<Camera>(); }
};

}  // namespace velo
