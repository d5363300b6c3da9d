/*
 * Runs coroutines from one list of tasks. A routine that awaits a Wait or a RoutineHandle is
 * suspended, with the frame to continue and the reason stored in its RoutineTask, and passes over
 * the list resume the tasks whose reason is met. Resume also finishes a task: it logs a failure,
 * frees the coroutine and wakes the tasks that awaited it.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Guarded.h"
#include "engine/core/Time.h"

namespace velo {
namespace {

RoutineTask& Suspend(Routine::Frame waiter, Wait::For what) {
    RoutineTask& task = *waiter.promise().task;
    task.resumePoint = waiter;
    task.waitingFor = what;
    return task;
}

bool IsDueThisFrame(const RoutineTask& task) {
    switch (task.waitingFor) {
        case Wait::For::ScaledTime: return Time::Frame() >= task.wakeFrame && Time::PreciseNow() >= task.wakeTime;
        case Wait::For::RealTime: return Time::Frame() >= task.wakeFrame && Time::PreciseReal() >= task.wakeTime;
        // Finds the waiters of a routine that was stopped while suspended, since End itself wakes
        // nobody.
        case Wait::For::OtherRoutine: return task.awaited->ended;
        default: return false;
    }
}

}  // namespace

void Wait::await_suspend(Routine::Frame waiter) const {
    RoutineTask& task = Suspend(waiter, what);
    task.wakeTime = (what == For::RealTime ? Time::PreciseReal() : Time::PreciseNow()) + seconds;
    // Even a wait of 0 seconds lasts until the next frame: begun in frame 7, it is due in frame 8
    // at the earliest.
    task.wakeFrame = Time::Frame() + 1;
}

bool RoutineHandle::Running() const { return task_ && !task_->ended; }

void RoutineHandle::Stop() const {
    if (task_) task_->End();
}

void RoutineHandle::await_suspend(Routine::Frame waiter) const {
    Suspend(waiter, Wait::For::OtherRoutine).awaited = task_;
}

void RoutineTask::End() {
    ended = true;
    // A coroutine must not be destroyed while it runs. Resume calls End again once it has
    // suspended.
    if (executing) return;
    awaited.reset();
    routine = {};
}

std::shared_ptr<RoutineTask> Scheduler::Add(std::string name, Routine routine, const std::type_info& ownerType) {
    auto task = std::allocate_shared<RoutineTask>(PoolAllocator<RoutineTask>());
    task->name = std::move(name);
    task->ownerType = &ownerType;
    task->resumePoint = routine.frame_;
    // Suspend finds the task through this pointer, so it has to be set before the first Resume.
    routine.frame_.promise().task = task.get();
    task->routine = std::move(routine);
    tasks_.push_back(task);
    return task;
}

// The count is taken once, so routines started during a pass are not visited by it. Ended tasks
// keep their slots until ResumeForFrame erases them, which keeps the indexes valid in nested
// passes.
template <class Predicate>
void Scheduler::ResumeIf(Predicate due) {
    // By index: a resumed routine may start others.
    for (size_t index = 0, count = tasks_.size(); index < count; ++index) {
        RoutineTask& task = *tasks_[index];
        if (!task.ended && !task.executing && due(task)) Resume(task);
    }
}

void Scheduler::ResumeForFrame() {
    ResumeIf(IsDueThisFrame);
    std::erase_if(tasks_, [](const auto& task) { return task->ended; });
}

void Scheduler::ResumeWaitingFor(Wait::For moment) {
    ResumeIf([moment](const RoutineTask& task) { return task.waitingFor == moment; });
}

void Scheduler::Resume(RoutineTask& task) {
    task.awaited.reset();
    task.executing = true;
    task.resumePoint.resume();
    task.executing = false;

    const Routine::Frame frame = task.routine.frame_;
    // Goes on for a routine that ran to its end, and for one that was stopped while it was
    // executing.
    if (!frame.done() && !task.ended) return;
    try {
        if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
    } catch (const std::exception& failure) {
        LogFailure(*task.ownerType, failure);
    }
    task.End();
    ResumeIf([&task](const RoutineTask& waiter) { return waiter.awaited.get() == &task; });
}

}  // namespace velo
