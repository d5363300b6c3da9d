/*
 * Turns a component's enabled flag, its object's activity and its destruction into handler calls.
 * Refresh is where they meet: it works out whether the component should be live, compares that
 * with live_, and runs create, enable or disable for the difference, so calling it again without a
 * change does nothing. Routines are listed here but started through the world's scheduler, while
 * delayed calls go to the world's list and come back through Receive.
 */
#include "engine/scene/Component.h"

#include "engine/core/Guarded.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/World.h"
#include "platform/system/Log.h"

namespace velo {

Component::~Component() { StopAllRoutines(); }

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // Before OnCreate only the flag is stored, and the first Refresh on an active object reads it:
    // a component disabled by then gets OnCreate but no OnEnable.
    if (created_) Refresh();
}

void Component::Destroy() {
    if (!std::exchange(destroying_, true)) World::Current().doomedComponents_.emplace_back(this);
}

void Component::Refresh() {
    if (!created_) {
        if (!owner_->ActiveInHierarchy() || destroyed_) return;
        created_ = true;
        Guarded(*this, [this] { OnCreate(); });
    }
    const bool live = enabled_ && !destroyed_ && owner_->ActiveInHierarchy();
    if (live == live_) return;
    // Stored before the handlers run, so a nested Refresh sees the new state: SetEnabled(false)
    // inside OnEnable runs OnDisable at once instead of returning early.
    live_ = live;
    owner_->NoteChange();
    if (live) {
        World::Current().Enlist(*this);
        Guarded(*this, [this] { OnEnable(); });
    } else {
        untilDisabled_.clear();
        Guarded(*this, [this] { OnDisable(); });
    }
}

void Component::RunStart() {
    if (started_ || !live_) return;
    started_ = true;
    World::Current().Enlist(*this);
    Guarded(*this, [this] { OnStart(); });
}

void Component::RunDestroy() {
    if (std::exchange(destroyed_, true)) return;
    destroying_ = true;
    StopAllRoutines();
    // With destroyed_ already set, this can only switch off: a live component gets OnDisable
    // before OnDestroy, and one never created gets neither.
    Refresh();
    untilDestroyed_.clear();
    if (created_) Guarded(*this, [this] { OnDestroy(); });
}

RoutineHandle Component::StartRoutine(std::string name, Routine routine) {
    if (!owner_->ActiveInHierarchy() || destroyed_) {
        Log::Info("\"{}\" is inactive and does not run the routine \"{}\"", owner_->Name(), name);
        return {};
    }
    std::erase_if(routines_, [](const auto& task) { return task->ended; });
    Scheduler& scheduler = World::Current().scheduler_;
    // Listed before it runs, so that it can stop itself by name.
    const auto task = routines_.emplace_back(scheduler.Add(std::move(name), std::move(routine), typeid(*this)));
    scheduler.Resume(*task);
    return RoutineHandle(task);
}

void Component::StopRoutine(std::string_view name) {
    for (const auto& task : routines_) {
        if (task->name == name) task->End();
    }
}

void Component::StopAllRoutines() {
    for (const auto& task : routines_) task->End();
}

bool Component::RoutineRunning(std::string_view name) const {
    return std::ranges::any_of(routines_, [name](const auto& task) { return !task->ended && task->name == name; });
}

void Component::CallAfter(std::string message, float seconds) { CallRepeating(std::move(message), seconds, 0); }

void Component::CallRepeating(std::string message, float firstAfter, float period) {
    World::Current().delayedCalls_.Add(*this, std::move(message), firstAfter, period);
}

void Component::CancelCall(std::string_view message) { World::Current().delayedCalls_.Cancel(*this, message); }

void Component::CancelAllCalls() { World::Current().delayedCalls_.Cancel(*this, std::nullopt); }

bool Component::CallPending(std::string_view message) const {
    return World::Current().delayedCalls_.Pending(*this, message);
}

bool Component::Receive(std::string_view message, const std::any& argument) {
    // The latest answer wins, so a subclass can take a message over.
    const auto answer = std::find_if(answers_.rbegin(), answers_.rend(),
                                     [message](const auto& entry) { return entry.first == message; });
    if (answer == answers_.rend()) return false;
    // The handler is copied, so one that calls Answer and makes answers_ grow does not destroy
    // itself while running.
    Guarded(*this, [this, &argument, handler = answer->second] { handler(*this, argument); });
    return true;
}

}  // namespace velo
