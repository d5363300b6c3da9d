#pragma once

#include <string>
#include <utility>
#include <vector>

/// The analytics service. On the desktop nothing leaves the machine: each event is a line of JSON in "analytics.jsonl"
/// of the data folder, which keeps its newest lines within `kMaxBytes`. Main thread only.
namespace velo::Analytics {

constexpr size_t kMaxBytes = size_t{1} << 20;

using Parameters = std::vector<std::pair<std::string, std::string>>;

void LogEvent(const std::string& name, const Parameters& parameters = {});
void SetCurrentScreen(const std::string& name);
/// The names of the events of this process, oldest first, for tests.
const std::vector<std::string>& Recent();

}  // namespace velo::Analytics
