#pragma once

#include "game/frame/Script.h"

namespace velo {

/// A screen made of renderers and `UIButton`s. It begins hidden; its own object hears "ShowScreen" and "HideScreen".
class UIScreen : public Script {
public:
    virtual void Show();
    virtual void Hide();
    bool Visible() const { return visible_; }

    /// By the name of an active object.
    static Ref<UIScreen> Find(std::string_view name);

protected:
    void OnCreate() override { Hide(); }

    bool visible_ = false;

private:
    void SetShown(bool shown);
};

}  // namespace velo
