#pragma once

/// Diagnostics that are silent in every build. What must be seen goes to `Log`.
namespace velo::Debugx {

void Log(const auto&...) {}
void LogRed(const auto&...) {}
void LogError(const auto&...) {}

}  // namespace velo::Debugx
