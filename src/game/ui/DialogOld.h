#pragma once

#include <vector>

#include "game/frame/Script.h"
#include "game/ui/DialogBindings.h"
#include "game/ui/UIButton.h"

namespace velo {

class TextMesh;

/// A dialog made of renderers and `DialogButton`s. It shows itself when it starts, and the main canvas takes no touches
/// while it is enabled. It is built facing the interface camera, without a turn of its own.
class DialogOld : public Script {
public:
    Ref<TextMesh> titleText, bodyText;
    std::vector<Ref<TextMesh>> buttonText;

    DialogOld() { Answer("ButtonPressed", &DialogOld::ButtonPressed); }

    virtual void Show();
    /// Destroys it.
    void Close();
    bool IsVisible() const { return visible_; }

    /// By the name of the button's object. The handler takes the `DialogOld&`.
    void SetEvent(const std::string& buttonName, Object& target, std::string messageName) {
        buttonEventsDict_.Bind(buttonName, target, std::move(messageName));
    }
    void ButtonPressed(UIButton& button);

protected:
    // A subclass that overrides these calls them.
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    Routine SlideInHelper();

    DialogBindings<std::string> buttonEventsDict_;
    bool visible_ = false;
};

}  // namespace velo
