#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace velo {

/// Keeps a listener on an event until it is reset or destroyed. It may outlive the event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<bool> listening) : listening_(std::move(listening)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&& other) noexcept {
        Reset();
        listening_ = std::move(other.listening_);
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (listening_) *std::exchange(listening_, nullptr) = false;
    }

private:
    std::shared_ptr<bool> listening_;
};

/// Calls its listeners at once, in the order they joined. A listener may raise the event again. One that leaves during
/// a dispatch is not called any more; one that joins hears the next. Components join through `Component::Listen`.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Subscription Subscribe(Callback callback) {
        const std::shared_ptr<Listener> listener = Add(std::move(callback));
        return Subscription({listener, &listener->listening});
    }

    /// Listens for as long as the event exists: for content that wires a widget to its screen.
    void Connect(Callback callback) { Add(std::move(callback)); }

    void Clear() {
        if (!listeners_) return;
        for (const auto& listener : *listeners_) listener->listening = false;
        listeners_.reset();
    }

    void Raise(Args... args) const {
        const auto snapshot = listeners_;
        if (!snapshot) return;
        for (const auto& listener : *snapshot) {
            if (listener->listening) listener->callback(args...);
        }
    }

private:
    struct Listener {
        Callback callback;
        bool listening = true;
    };
    using List = std::vector<std::shared_ptr<Listener>>;

    /// The list is replaced, never edited, so a dispatch walks its own without copying it.
    std::shared_ptr<Listener> Add(Callback callback) {
        auto list = listeners_ ? std::make_shared<List>(*listeners_) : std::make_shared<List>();
        std::erase_if(*list, [](const auto& listener) { return !listener->listening; });
        list->push_back(std::make_shared<Listener>(Listener{std::move(callback)}));
        listeners_ = list;
        return list->back();
    }

    std::shared_ptr<const List> listeners_;
};

}  // namespace velo
