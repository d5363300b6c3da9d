#pragma once

#include <map>
#include <string>

#include "engine/scene/Object.h"
#include "platform/system/Log.h"

namespace velo {

/// Which message each button of a dialog sends, and to whom.
template <class Key>
class DialogBindings {
public:
    void Bind(const Key& button, Object& target, std::string messageName) {
        events_[button] = {target, std::move(messageName)};
    }

    /// The message carries the dialog.
    void Press(const Key& button, Component& dialog) const {
        const auto found = events_.find(button);
        if (found == events_.end()) return Log::Info("No event setup for button: {}", button);
        // A copy: the handler may bind the button anew.
        const ButtonEvent event = found->second;
        event.target->Send(event.messageName, Ref<Component>(dialog));
    }

private:
    struct ButtonEvent {
        Ref<Object> target;
        std::string messageName;
    };

    std::map<Key, ButtonEvent> events_;
};

}  // namespace velo
