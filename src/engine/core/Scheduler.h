#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Routine.h"

namespace velo {

/// One started routine, with all the routines that run as parts of it.
struct RoutineTask {
    std::string name;
    const std::type_info* ownerType = nullptr;
    Routine routine;
    std::coroutine_handle<> resumePoint;

    Wait::For waitingFor = Wait::For::ScaledTime;
    double wakeTime = 0;
    uint64_t wakeFrame = 0;
    std::shared_ptr<RoutineTask> awaited;

    bool executing = false;
    bool ended = false;

    /// Frees the routine at once, unless it is executing: then it runs on to its next wait.
    void End();
};

/// Resumes routines when their waits are over, in the order in which they were started.
class Scheduler {
public:
    /// Takes a routine on. The caller gives it its first `Resume`.
    std::shared_ptr<RoutineTask> Add(std::string name, Routine routine, const std::type_info& ownerType);
    void Resume(RoutineTask& task);

    void ResumeForFrame();
    /// For `Wait::For::Step` and `Wait::For::EndOfFrame`.
    void ResumeWaitingFor(Wait::For moment);

private:
    template <class Predicate>
    void ResumeIf(Predicate due);

    std::vector<std::shared_ptr<RoutineTask>> tasks_;
};

}  // namespace velo
