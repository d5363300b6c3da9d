#pragma once

#include <vector>

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Volume.h"
#include "game/frame/Script.h"

namespace velo {

class Collider;
class Renderer;

/// Draws see-through every vehicle, hazard or barrier that a riding rider is in, and not at all one that a camera is
/// in, from a moment before either comes into it until a moment after it has left, so that no picture shows the inside
/// of a vehicle or a rider sunk in one. A respawned rider rides through traffic for a while, and the camera behind it
/// goes along. The rider stays in sight through what it is in; from inside, a vehicle would only be a flat slab.
class SeeThroughTraffic : public Script {
public:
    /// The layers of what is solid in traffic: what is on them is judged by its colliders.
    static LayerMask Layers();

    /// The opacity of a vehicle with a rider in it, through which the player sees the rider ride.
    static constexpr float kSeeThrough = 0.3f;
    /// The opacity of a vehicle with a camera in it, or in which a camera is about to be: all that it would show is a
    /// flat slab of its inside, so none of it is drawn, nor its shadow. Also that of what stands in a camera's way.
    static constexpr float kHidden = 0;
    /// Seconds before a camera or a rider would come into a vehicle, at the speed at which they near each other, at
    /// which it begins to fade. It has faded wholly by the time they meet, however few frames that takes.
    static constexpr float kWarning = 0.15f;
    /// Seconds in which it turns opaque again, from hidden, once they are clear of it.
    static constexpr float kFadeBack = 0.4f;

    /// What the queries of a frame may take of the last physics step's boxes: nothing on the road has gone further
    /// since, between where that step left it and where it is drawn.
    static AfterStep SinceLastStep();

    /// Draws `vehicle` at most at `opacity` in this frame, and fades it back in the frames after. Asked before this
    /// component's late frame, it counts for this frame.
    void FadeTowards(Object& vehicle, float opacity);

private:
    /// Once every camera and rider stands where it is drawn.
    int Order() const override;
    void OnDisable() override;
    void OnLateFrame() override;

    /// Something that must not be seen inside a vehicle, as it is drawn in this frame.
    struct Subject {
        Volume shape;
        Vec3 velocity;  ///< Units a second.
        /// False for a rider that can crash: it only keeps see-through what it is still in.
        bool entering = true;
        float inside = kSeeThrough;  ///< The opacity of what it is in.

        /// Where what it may be in or come into soon can be: what is further stays as it is.
        Bounds Lookout() const;
    };
    /// A vehicle that is see-through, or turning opaque again.
    struct Faded {
        Ref<Object> vehicle;
        std::vector<Ref<Renderer>> renderers;
        float opacity = 1;
        float target = 1;  ///< For this frame: the least asked for since the last.
    };
    /// Where an object was drawn in the last frame.
    struct Track {
        int id;
        PreciseVec3 position;
    };

    void FindSubjects();
    /// Fades the vehicle of `collider` as far as the subject is in it or near to coming into it.
    void Judge(const Subject& subject, const Collider& collider);
    void AddSubject(const Object& object, const Volume& shape, bool entering = true);
    bool SeeThrough(const Object& vehicle) const;
    static void Apply(Faded& faded);

    std::vector<Subject> subjects_;
    std::vector<Track> tracks_, lastTracks_;
    std::vector<Faded> faded_;
};

}  // namespace velo
