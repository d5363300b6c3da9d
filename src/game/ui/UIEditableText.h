#pragma once

#include <string>

#include "game/frame/Script.h"

namespace velo {

class Camera;

/// A 3D text with a collider, which the player edits after pressing it.
class UIEditableText : public Script {
public:
    static constexpr size_t kMaxLength = 15;

    /// Is sent `messageName` with the text, a `std::string`, when an edit ends.
    Ref<Object> target;
    std::string messageName;

    bool Editable() const { return editable_; }
    /// Switching it off drops an edit that is under way, without the message.
    void SetEditable(bool editable);
    Ref<Camera> RaycastCamera() const { return raycastCamera_; }
    void SetRaycastCamera(Ref<Camera> camera) { raycastCamera_ = camera; }

    virtual void Show();
    virtual void Hide();
    /// Opens the keyboard.
    void InputUp(bool finished);

private:
    void OnCreate() override;
    void OnDisable() override { CloseKeyboard(); }

    void SetShown(bool shown);
    void SetListening(bool listening);
    void CloseKeyboard();
    Routine HandleInput();
    Routine KeyboardHelper();

    Ref<Camera> raycastCamera_;
    bool editable_ = true;
    bool inputtingText_ = false;
};

}  // namespace velo
