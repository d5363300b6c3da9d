#pragma once

#include <string>
#include <string_view>

#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "platform/formats/ByteReader.h"
#include "platform/formats/ByteWriter.h"

namespace velo {

/// The body of a match packet, being written or read. Numbers are little-endian with no padding, a bool is one byte,
/// a vector or rotation is its floats in order (x, y, z, w), and a string is its UTF-8 byte count in groups of seven
/// bits and then the bytes. Nothing says which value follows: they are read in the order they were written.
class ByteStream {
public:
    static constexpr size_t kDefaultMemoryStreamSize = 256;

    /// For writing.
    ByteStream() { writer_.bytes.reserve(kDefaultMemoryStreamSize); }
    /// For reading a received body, which must outlive the stream.
    explicit ByteStream(std::string_view bytes) : reader_(bytes) {}

    void Serialize(bool value) { writer_.Write<uint8_t>(value ? 1 : 0); }
    void Serialize(int value) { writer_.Write<int32_t>(value); }
    void Serialize(float value) { writer_.Write(value); }
    void Serialize(Vec3 value);
    void Serialize(Quat value);
    void Serialize(std::string_view value) { writer_.WriteString(value); }
    void Serialize(const char* value) { Serialize(std::string_view(value)); }

    // Past the end of the body these throw a `FormatError`.
    void Deserialize(bool& value) { value = reader_.Read<uint8_t>() != 0; }
    void Deserialize(int& value) { value = reader_.Read<int32_t>(); }
    void Deserialize(float& value) { value = reader_.Read<float>(); }
    void Deserialize(Vec3& value);
    void Deserialize(Quat& value);
    void Deserialize(std::string& value) { value = reader_.ReadString(); }

    /// What has been written so far.
    const std::string& Bytes() const { return writer_.bytes; }
    /// How much of a received body is still unread.
    size_t Remaining() const { return reader_.Remaining(); }

private:
    ByteWriter writer_;
    ByteReader reader_{std::string_view()};
};

}  // namespace velo
