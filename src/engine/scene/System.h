#pragma once

namespace velo {

/// A part of the engine that works on all its components at once, at fixed moments of the frame. Systems are called in
/// the order in which they were added to the world, and outlive every object.
class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    /// Before the starts and steps: input.
    virtual void BeginFrame() {}
    /// In each fixed step, after the step handlers: simulation, then contacts.
    virtual void Simulate(float /*step*/) {}
    /// After the steps, before the frame handlers: pointer events of the canvas.
    virtual void BeforeFrameHandlers() {}
    /// After the routines, before the late handlers: animation, IK, constraints.
    virtual void Animate() {}
    /// After the late handlers and destroys, drawn or not: layout, particles, sound.
    virtual void FinishFrame() {}
    /// The old scene's objects are gone and the new one is about to be built.
    virtual void BeginScene() {}
};

}  // namespace velo
