#pragma once

#include <string>
#include <string_view>

/// The keys, salts, addresses and links of this installation: the texts of the shipped "Settings.json", each of which a
/// file of that name in the data folder may replace. They are read once for each data folder. Main thread only.
namespace velo::Config {

/// By group and name: "links.storePage". One that the shipped file lacks is a defect, and throws.
std::string Text(std::string_view name);

}  // namespace velo::Config
