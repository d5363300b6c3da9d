#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Zip archives, in memory.
namespace velo::Zip {

struct Entry {
    std::string name;  ///< As the archive has it, which may be any path at all.
    std::string bytes;
};

/// Compresses with Deflate.
std::string Pack(const std::vector<Entry>& entries);

/// Throws a `FormatError` when the archive is damaged, or its entries come to more than `maxBytes`.
std::vector<Entry> Unpack(std::string_view bytes, size_t maxBytes);

}  // namespace velo::Zip
