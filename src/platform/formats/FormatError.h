#pragma once

#include <stdexcept>

namespace velo {

/// Bytes from a file or a peer are not what their format calls for.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace velo
