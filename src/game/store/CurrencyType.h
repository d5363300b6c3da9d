#pragma once

namespace velo {

/// Stored as these numbers.
enum class CurrencyType { GasCaps = 0, Boosts = 1, Keys = 2, EngineParts = 3 };

}  // namespace velo
