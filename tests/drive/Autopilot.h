#pragma once

#include <deque>

#include "drive/Arguments.h"
#include "drive/RoadAhead.h"

namespace velo::drive {

class Driver;

/// Rides the local rider as a player would: it looks at the traffic, picks a line, and sends input.
class Autopilot {
public:
    enum class Mode {
        Safe,
        Close,  ///< Shaves past by each of the three scoring bands in turn.
        Crash,
        Keys,  ///< As `Safe`, but with the arrow keys alone, each pressed a quarter of a second after it was decided.
    };

    /// The driver's command: `autopilot off|safe|close|crash|keys`.
    static void Command(Driver& driver, Arguments& arguments);

    Autopilot(Driver& driver, Mode mode) : driver_(&driver), mode_(mode) {}

    /// Before each frame.
    void operator()();

private:
    /// The rider's motion across the road.
    struct Drift {
        float x, velocity;
        float authority;  ///< The acceleration of full steering.

        /// The steering, in -1..1, that settles on a line. A higher `eagerness` gets there sooner.
        float SteeringFor(float line, float eagerness) const;
        void Advance(float steering, float seconds);
    };

    /// Heads for one line and, after so many ticks, for another.
    struct Plan {
        float line, laterLine;
        int ticks = 0;
    };

    float Eagerness() const { return mode_ == Mode::Keys ? 1.6f : 4.5f; }
    /// `lead` is how many seconds from now `drift` applies.
    void ChooseLine(const Player& rider, const Drift& drift, float lead);
    void AimAtVehicle(const std::vector<Obstacle>& ahead, const Drift& drift);
    float CostOf(const Plan& plan, const std::vector<Obstacle>& ahead, Drift drift, float lead) const;
    void RideByTilt(const Player& rider, const Drift& drift);
    void RideByKeys(const Player& rider, Drift drift);

    Driver* driver_;
    Mode mode_;
    float line_ = 0;        ///< The x that it is heading for.
    bool boxedIn_ = false;  ///< No line is free.
    bool braking_ = false;
    int frames_ = 0;
    int closeCalls_ = 0, lastScore_ = 0;
    std::deque<int> decidedKeys_;  ///< One for each coming frame: -1 for left, 1 for right.
};

}  // namespace velo::drive
