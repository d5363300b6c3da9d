#pragma once

#include <string_view>

#include "drive/Arguments.h"

namespace velo::drive {

class Driver;

struct Command {
    std::string_view name;  ///< One word or two.
    void (*run)(Driver&, Arguments&);
};

/// The command that the line begins with, whose name is taken from it.
const Command& TakeCommand(Arguments& line);

}  // namespace velo::drive
