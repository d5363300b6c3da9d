/*
 * Shared ground for the physics tests: a world with a physics system, helpers that put boxes, cars
 * and a road into it, and a component that keeps a record of contacts. A test adds a recorder to
 * an object, calls Step, and then compares what Take returns.
 */
#pragma once

#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsSystem.h"
#include "support/WorldFixture.h"

namespace velo {

/// Writes down what its object is told, as "enter Car".
class ContactRecorder : public Component {
public:
    // Empties the record as well, so the next call returns only what came after. The velocity and
    // contact of the last hit stay.
    std::vector<std::string> Take() { return std::exchange(events_, {}); }

    Vec3 relativeVelocity;
    ContactPoint contact;
    std::function<void()> onExit;

private:
    void OnCollision(const Collision& collision) override {
        Note("hit ", collision.other);
        relativeVelocity = collision.relativeVelocity;
        contact = collision.contacts.front();
    }
    void OnTriggerEnter(Collider& other) override { Note("enter ", other); }
    void OnTriggerStay(Collider& other) override { Note("stay ", other); }
    void OnTriggerExit(Collider& other) override {
        Note("exit ", other);
        // Called after the note is written, so the exit is on record even if the callback switches
        // the collider off.
        if (onExit) onExit();
    }
    void Note(const char* what, const Collider& other) { events_.push_back(what + other.Owner().Name()); }

    std::vector<std::string> events_;
};

class PhysicsFixture : public WorldFixture {
protected:
    // At this distance neighbouring float values are 1/128, about 0.008, apart, so small errors in
    // position show up here.
    static constexpr float kFarDownTheRoad = 100'000;

    void Step(int count = 1) {
        // Each tick is exactly one step long, so the count is the number of physics steps.
        for (int step = 0; step < count; ++step) world.Tick(Time::Step());
    }

    static Object& AddBox(std::string name, Vec3 position, Vec3 size) {
        Object& object = NewObject(std::move(name));
        object.SetPosition(position);
        object.Add<BoxCollider>(size);
        return object;
    }

    /// A placed body, as traffic is.
    static Object& AddCar(Vec3 position) {
        Object& car = AddBox("Car", position, {2.6f, 2, 6});
        // With its height frozen the car does not fall, even in tests that have no road.
        car.Add<Rigidbody>().constraints = Freeze::PositionY | Freeze::Rotation;
        return car;
    }

    static void AddRoad() { NewObject("Road").Add<PlaneCollider>(); }

    PhysicsSystem& physics = world.AddSystem<PhysicsSystem>();
};

}  // namespace velo
