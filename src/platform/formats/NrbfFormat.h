#pragma once

#include <cstdint>
#include <string_view>

/// The published MS-NRBF format, in which saves, levels and ghosts are stored: as much of it as their records need.
namespace velo::Nrbf {

enum class RecordType : uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    Array = 7,
    PrimitiveWithType = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    ShortNullRun = 13,
    NullRun = 14,
    ObjectArray = 16,
    StringArray = 17,
};

/// What a member or an array's element is declared as.
enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
};

enum class PrimitiveType : uint8_t { Int32 = 8, Single = 11, UInt16 = 14 };

inline constexpr int32_t kMajorVersion = 1, kMinorVersion = 0;

/// An integer that is a stream's root stands in this class, as its one member.
inline constexpr std::string_view kBoxedInt32 = "System.Int32", kBoxedMember = "m_value";
inline constexpr std::string_view kStringClass = "System.String";
/// A list's class is this, its element's class, a comma, that one's library, and "]]".
inline constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[";

}  // namespace velo::Nrbf
