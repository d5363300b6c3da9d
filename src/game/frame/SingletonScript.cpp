/*
 * Words the error for a singleton look-up that found no active instance, or more than one.
 */
#include "game/frame/SingletonScript.h"

#include "platform/system/Log.h"

namespace velo {

void LogSingletonMiss(const std::type_info& manager, int count) {
    if (count == 0) {
        Log::Error("There is no {} in this scene!", TypeName(manager));
    } else {
        Log::Error("More than one {} is in the scene!", TypeName(manager));
    }
}

}  // namespace velo
