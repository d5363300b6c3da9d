#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace velo {

class Collider;
class Object;
struct Collision;

/// Kinds of component that the engine picks out of many in every frame. Their base class marks them, which is cheaper
/// to read than a cast, as a cast compares the names of types.
enum class Family : uint8_t { Canvas = 1, CanvasElement = 2, Graphic = 4 };

/// One behaviour or ability of an object. The engine calls the handlers; a class overrides those that it needs.
///
/// A constructor sets fields and names the messages that the class answers. It has no object yet, and a template sets
/// fields after it, so everything else waits for `OnCreate`.
class Component : public Referable {
public:
    virtual ~Component();

    Object& Owner() const { return *owner_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object: between `OnEnable` and `OnDisable`.
    bool ActiveAndEnabled() const { return live_; }

    /// Removes the component from its object at the end of the frame.
    void Destroy();
    bool Destroying() const { return destroying_; }

    /// Whether its class is of that family, and so can be cast to it statically.
    bool InFamily(Family family) const { return (families_ & static_cast<uint8_t>(family)) != 0; }

    /// Runs the routine up to its first wait. It ends with its object's deactivation, but not with `SetEnabled(false)`.
    /// On an inactive object nothing runs. Names need not be unique.
    RoutineHandle StartRoutine(std::string name, Routine routine);
    RoutineHandle StartRoutine(Routine routine) { return StartRoutine({}, std::move(routine)); }
    /// Stops every routine of that name. One that is executing runs on to its next wait.
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    bool RoutineRunning(std::string_view name) const;

    /// Delivers one of this component's messages after `seconds` of scaled time, even if it is inactive by then.
    void CallAfter(std::string message, float seconds);
    void CallRepeating(std::string message, float firstAfter, float period);
    void CancelCall(std::string_view message);
    void CancelAllCalls();
    bool CallPending(std::string_view message) const;

    /// Runs the handler of that name; false when there is none. See `Object::Send`.
    bool Receive(std::string_view message, const std::any& argument);

protected:
    Component() = default;
    /// For the constructor of a family's base class.
    void Join(Family family) { families_ |= static_cast<uint8_t>(family); }

    /// Names a method as the handler of a message or delayed call. It takes nothing, a reference to a component, or the
    /// value that is sent.
    template <class T, class... Argument>
    void Answer(std::string_view message, void (T::*method)(Argument...)) {
        // The method alone is held, which is small enough for the handler to be copied without the heap.
        answers_.emplace_back(message, [method](Component& self, [[maybe_unused]] const std::any& argument) {
            (static_cast<T&>(self).*method)(Unpack<Argument>(argument)...);
        });
    }

    /// Listens with a method or a function until the component is disabled. Call it from `OnEnable`.
    template <class... Args, class Handler>
    void Listen(Event<Args...>& event, Handler handler) {
        untilDisabled_.push_back(event.Subscribe(Bind(handler)));
    }

    /// Call it from `OnCreate` or `OnStart`.
    template <class... Args, class Handler>
    void ListenUntilDestroyed(Event<Args...>& event, Handler handler) {
        untilDestroyed_.push_back(event.Subscribe(Bind(handler)));
    }

    /// Lower goes first: among a scene's creates, and among step, frame and late handlers. Constant for a class.
    virtual int Order() const { return 0; }

    /// Once, when the object is first active, whether or not the component is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first step or frame in which the component is enabled.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after an `OnCreate`.
    virtual void OnDestroy() {}
    /// After `Object::SetParent`, whether or not the object is active.
    virtual void OnParentChanged(bool /*keptWorldPose*/) {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

public:
    // Physics calls these on every component of an active object, enabled or not.
    virtual void OnCollision(const Collision&) {}
    /// In every step after the first in which two solid colliders still touch.
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

private:
    friend class HandlerList;
    friend class Object;
    friend class Scene;
    friend class World;

    enum Phase : uint8_t { kStep = 1, kFrame = 2, kLateFrame = 4 };

    // A class that does not override one of these is called once, and then left off that phase's list.
    virtual void OnStep() { unhandled_ |= kStep; }
    virtual void OnFrame() { unhandled_ |= kFrame; }
    /// After every `OnFrame`, the routines and the animation.
    virtual void OnLateFrame() { unhandled_ |= kLateFrame; }

    /// Runs whichever of create, enable and disable the three switches now call for.
    void Refresh();
    void RunStart();
    void RunDestroy();

    template <class Argument>
    static decltype(auto) Unpack(const std::any& argument) {
        using Value = std::remove_cvref_t<Argument>;
        if constexpr (std::is_base_of_v<Component, Value>) {
            return dynamic_cast<Value&>(*std::any_cast<Ref<Component>>(argument));
        } else {
            return std::any_cast<const Value&>(argument);
        }
    }

    template <class T, class... Params>
    auto Bind(void (T::*method)(Params...)) {
        return [self = static_cast<T*>(this), method](Params... params) { (self->*method)(params...); };
    }
    static auto Bind(auto function) { return function; }

    Object* owner_ = nullptr;
    std::vector<std::shared_ptr<RoutineTask>> routines_;
    std::vector<std::pair<std::string, std::function<void(Component&, const std::any&)>>> answers_;
    std::vector<Subscription> untilDisabled_, untilDestroyed_;
    uint8_t unhandled_ = 0;  ///< Phases without a handler.
    uint8_t listed_ = 0;     ///< Phases whose lists hold this component.
    uint8_t families_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool destroying_ = false;
    bool destroyed_ = false;
};

}  // namespace velo
