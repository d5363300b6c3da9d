#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/formats/FormatError.h"

namespace velo {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

/// Takes little-endian values off the front of some bytes, which it does not own. Past their end it throws a
/// `FormatError`.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

    size_t Remaining() const { return rest_.size(); }

    std::string_view Take(size_t count) {
        if (count > rest_.size()) throw FormatError("the data ends too soon");
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    template <class Number>
    requires std::is_arithmetic_v<Number> Number Read() {
        Number number;
        std::memcpy(&number, Take(sizeof number).data(), sizeof number);
        return number;
    }

    /// A byte count in groups of seven bits, low group first, and then the bytes.
    std::string_view ReadString() {
        uint64_t length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const auto group = Read<uint8_t>();
            length |= static_cast<uint64_t>(group & 0x7F) << shift;
            if (group < 0x80) return Take(length);
        }
        throw FormatError("a string's length never ends");
    }

private:
    std::string_view rest_;
};

}  // namespace velo
