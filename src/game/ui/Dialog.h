#pragma once

#include <vector>

#include "game/frame/Script.h"
#include "game/ui/DialogBindings.h"

namespace velo {

class Label;
class RectTransform;

/// A panel on the canvas that drops in over everything else, and is destroyed when it is hidden.
class Dialog : public Script {
public:
    Ref<Label> headerText, bodyText;
    std::vector<Ref<Label>> buttonText;
    Ref<RectTransform> groupRectTransform;  ///< What slides in, and stays a little askew.

    virtual void Show();
    virtual void Hide();
    bool IsVisible() const { return visible_; }

    /// Buttons count from 0. The handler takes the `Dialog&`, and closes it with `Hide`.
    void SetEvent(int buttonNum, Object& target, std::string messageName) {
        buttonEventsDict_.Bind(buttonNum, target, std::move(messageName));
    }
    void Button1Pressed() { buttonEventsDict_.Press(0, *this); }
    void Button2Pressed() { buttonEventsDict_.Press(1, *this); }

protected:
    bool visible_ = false;

private:
    void SetShown(bool shown);
    Routine SlideInHelper();

    DialogBindings<int> buttonEventsDict_;
};

}  // namespace velo
