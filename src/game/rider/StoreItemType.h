#pragma once

namespace velo {

/// Stored as these numbers.
enum class StoreItemType {
    Character = 0,
    Outfit = 1,
    Helmet = 2,
    Motorcycle = 3,
    PaintJob = 4,
    Engine = 5,
    Wheels = 6,
    Other = 7,
};

}  // namespace velo
