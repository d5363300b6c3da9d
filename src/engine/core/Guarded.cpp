/*
 * Logs a failed handler's exception as one error line, led by the readable class name.
 */
#include "engine/core/Guarded.h"

#include "engine/core/Ref.h"
#include "platform/system/Log.h"

namespace velo {

void LogFailure(const std::type_info& where, const std::exception& failure) {
    Log::Error("{}: {}", TypeName(where), failure.what());
}

}  // namespace velo
