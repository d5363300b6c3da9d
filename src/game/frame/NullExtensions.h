#pragma once

#include <iterator>

namespace velo::NullExtensions {

/// For a text or a list, which unlike a pointer or an optional one cannot be absent, ask `empty()`.
bool IsNullOrEmpty(const auto& maybeList) { return !maybeList || std::empty(*maybeList); }

}  // namespace velo::NullExtensions
