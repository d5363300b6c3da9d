/*
 * Appends numbers to a string as they lie in memory, and texts behind a byte count of variable
 * length.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace velo {

/// Writes what `ByteReader` reads.
struct ByteWriter {
    std::string bytes;

    template <class Number>
    requires std::is_arithmetic_v<Number>
    void Write(Number number) { bytes.append(reinterpret_cast<const char*>(&number), sizeof number); }

    void WriteString(std::string_view text) {
        size_t length = text.size();
        // The top bit says that another group follows: 300 is written as 0xAC, 0x02.
        for (; length >= 0x80; length >>= 7) Write(static_cast<uint8_t>(length | 0x80));
        Write(static_cast<uint8_t>(length));
        bytes += text;
    }
};

}  // namespace velo
