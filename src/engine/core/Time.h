#pragma once

#include <cstdint>

namespace velo {

/// The clocks of the main loop, in seconds. The world advances them; the scale and the step outlast scene loads.
class Time {
public:
    /// Scaled time that this frame covers; inside a fixed step, that step's length.
    static float Delta() { return state_.inStep ? state_.runningStep : state_.delta; }
    static float UnscaledDelta() { return state_.unscaledDelta; }
    /// `Delta` averaged over the last few frames.
    static float SmoothDelta() { return state_.inStep ? state_.runningStep : state_.smoothDelta * state_.scale; }

    /// Scaled time since the start; inside a fixed step, the time that the step reaches.
    static float Now() { return static_cast<float>(PreciseNow()); }
    static double PreciseNow() { return state_.inStep ? state_.steppedTime : state_.time; }
    static float SinceSceneLoad() { return static_cast<float>(PreciseNow() - state_.sceneLoadTime); }
    /// Unscaled time since the start, as of the beginning of this frame.
    static float Real() { return static_cast<float>(state_.realTime); }
    static double PreciseReal() { return state_.realTime; }
    static uint64_t Frame() { return state_.frame; }

    static float Scale() { return state_.scale; }
    static void SetScale(float scale) { state_.scale = scale; }
    /// The length of a fixed step, in scaled time.
    static float Step() { return state_.step; }
    static void SetStep(float seconds) { state_.step = seconds; }
    static bool InStep() { return state_.inStep; }
    /// While set, the time that long frames lose is made up by the frames after them, none longer than the longest
    /// frame, so that the world keeps to the real clock: a match's two games place their traffic on a shared clock.
    static void SetKeepsUp(bool keepsUp) {
        state_.keepsUp = keepsUp;
        state_.owed = 0;
    }

private:
    friend class World;

    struct State {
        double time = 0, steppedTime = 0, realTime = 0, sceneLoadTime = 0;
        float delta = 0, unscaledDelta = 0, smoothDelta = 0;
        float scale = 1, step = 0.02f, runningStep = 0.02f;
        float owed = 0;  ///< Real seconds that long frames lost and the world has yet to make up.
        uint64_t frame = 0;
        bool inStep = false, keepsUp = false;
    };

    static void BeginFrame(float realSeconds);
    /// False when the steps have caught up with the frame.
    static bool BeginStep();
    static void EndStep() { state_.inStep = false; }
    /// How far the frame is into the next step, in 0..1.
    static float StepFraction();

    static State state_;
};

}  // namespace velo
