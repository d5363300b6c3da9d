#pragma once

#include <concepts>
#include <vector>

#include "game/frame/Script.h"

namespace velo {

/// Animates one property of its object, once, and removes itself. Each kind takes the object's rest value when it is
/// enabled, and leaves it in a known state when it is disabled.
class Transition : public Script {
public:
    float length = 1;  ///< Seconds.

protected:
    /// Adds a `T` in place of the one that is running. Null for an inactive object.
    template <std::derived_from<Transition> T>
    static T* Replace(Object& object, float seconds) {
        if (!object.ActiveInHierarchy()) return nullptr;
        if (Transition* old = object.Get<T>()) old->GiveWay();
        T& added = object.Add<T>();
        added.length = seconds;
        return &added;
    }

    /// Calls `start(child, seconds, values...)` for each child. Each that gives a transition makes the next `offset`
    /// longer.
    static void Stagger(const std::vector<Object*>& children, float seconds, float offset, auto start, auto... values) {
        for (Object* child : children) {
            if (start(*child, seconds, values...)) seconds += offset;
        }
    }
    static std::vector<Object*> Reversed(const std::vector<Object*>& children) {
        return {children.rbegin(), children.rend()};
    }

    /// `t` runs from 0 to just under 1.
    virtual void Apply(float t) = 0;
    virtual void Finish() {}
    /// Leaves the object as its successor should find it.
    virtual void Interrupt() { Finish(); }
    /// The real time of this frame, unless the kind slows with the game.
    virtual float Elapsed() const { return Time::UnscaledDelta(); }
    virtual Routine Animate();

private:
    void OnStart() override;
    void OnDisable() override { replaced_ ? Interrupt() : Finish(); }

    void GiveWay();

    bool replaced_ = false;
};

}  // namespace velo
