#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"
#include "game/frame/Script.h"
#include "game/presentation/AudioCrumb.h"

namespace velo {

class Camera;
class Renderer;

/// A button made of renderers and a collider, pressed by a ray from a camera. It begins hidden, and does nothing until
/// it is shown. Those under it hear "ShowButton", "HideButton" and, after every release, "ClickedButton".
class UIButton : public Script {
public:
    // Normal, pressed and disabled, as far as each list goes.
    std::vector<TexturePtr> textures;  ///< For its own renderer.
    std::vector<Color> colors;         ///< For every renderer at or under it.

    /// A click sends `messageName` here, with the button, and then plays `buttonCrumb`.
    Ref<Object> target;
    std::string messageName;
    AudioCrumb buttonCrumb;
    /// For a button on a panel that does no more than activate its children.
    bool showOnEnable = false;

    virtual void Show();
    virtual void Hide(bool immediately);
    bool Visible() const { return visible_; }

    /// Also changes the look.
    virtual void SetAcceptsInput(bool accept);
    /// Leaves the look as it is.
    void SetAcceptsInputOnly(bool accept);
    bool AcceptsInput() const { return acceptsInput_; }
    /// A press that began now would be followed.
    bool Listening() const { return listening_ && RoutineRunning("HandleInput"); }

    /// The one tagged "UICamera", unless another is set before the start.
    Ref<Camera> RaycastCamera() const { return raycastCamera_; }
    void SetRaycastCamera(Ref<Camera> camera) { raycastCamera_ = camera; }

    // By the name of an active object.
    static void Show(std::string_view name);
    static void Hide(std::string_view name);
    static Ref<UIButton> Find(std::string_view name);

    static void ShowRecursively(Object& root, bool enabled);
    /// The nearest object with a collider on that layer at a pixel, or null.
    static Object* ObjectAt(const Camera& camera, Vec2 pixel, int layer);

protected:
    // A subclass that overrides these calls them.
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    virtual Routine HandleInput();
    virtual void InputDown();
    /// `finished`: the press ended on the button, which makes it a click.
    virtual void InputUp(bool finished);

    /// Follows each press that begins on the button, until it ends or is given up.
    Routine AwaitPresses();
    /// Calls `InputDown` or `InputUp` for one frame of a press. False gives the press up.
    virtual bool FollowPress(bool over, Vec2 travel);

    Ref<Renderer> rend_;
    bool clicking_ = false;
    bool visible_ = false;

private:
    enum Look : size_t { kNormal, kPressed, kDisabled };

    void SetLook(Look look);
    void RestartInput();
    bool UnderPointer() const;

    Ref<Camera> raycastCamera_;
    bool acceptsInput_ = true;
    bool listening_ = false;
};

}  // namespace velo
