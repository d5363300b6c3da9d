#pragma once

#include <exception>
#include <typeinfo>

namespace velo {

void LogFailure(const std::type_info& where, const std::exception& failure);

/// Runs one handler of `owner`. An exception ends that handler alone, with an error line that names the owner's class.
template <class Owner, class Handler>
void Guarded(const Owner& owner, Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& failure) {
        LogFailure(typeid(owner), failure);
    }
}

}  // namespace velo
