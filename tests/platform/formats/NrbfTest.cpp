/*
 * Hand-builds small record streams and feeds them to the reader, checking that a list yields its
 * declared count and that malformed records raise `FormatError` with a telling message. `Bytes`
 * joins the parts of a record, `ListOfStrings` and `Link` build opening records on it, and
 * `StreamOf` puts the header and the end around them. Both tests enter the reader through
 * `ReadList`.
 */
#include <gmock/gmock.h>

#include "platform/formats/ByteWriter.h"
#include "platform/formats/NrbfReader.h"

namespace velo::Nrbf {
namespace {

using enum RecordType;

constexpr std::string_view kClasses[] = {"Link"};

/// Enumerators become one byte, numbers four, texts a counted string; a `std::string` is put in as it is.
std::string Bytes(auto... parts) {
    ByteWriter out;
    // The pack is taken by value, so string literals decay to pointers and reach the `WriteString`
    // branch with their count in front, while a `std::string` is appended raw.
    const auto put = [&out]<class T>(T part) {
        if constexpr (std::is_enum_v<T>) out.Write(static_cast<uint8_t>(part));
        if constexpr (std::is_arithmetic_v<T>) out.Write(part);
        if constexpr (std::is_pointer_v<T>) out.WriteString(part);
        if constexpr (std::is_class_v<T>) out.bytes += part;
    };
    (put(parts), ...);
    return out.bytes;
}

// The header names object 1 as the root, so the records passed in must define id 1.
std::string StreamOf(const std::string& records) { return Bytes(Header, 1, -1, 1, 0, records, End); }

// `size` goes into `_size` alone, so it can disagree with the array. `array` has to begin with the
// array's length, as its record type and id 2 are already written.
std::string ListOfStrings(int size, const std::string& array) {
    return Bytes(SystemClassWithMembersAndTypes, 1, "System.Collections.Generic.List`1[[System.String, any]]", 2,
                 "_items", "_size", BinaryType::StringArray, BinaryType::Primitive, PrimitiveType::Int32, Reference, 2,
                 size, StringArray, 2, array);
}

// Ends before the value of `next`, which the caller must append.
std::string Link(const char* className) {
    return Bytes(ClassWithMembersAndTypes, 1, className, 1, "next", BinaryType::Object, 2);
}

size_t ReadList(const std::string& records) {
    const std::string bytes = StreamOf(records);
    ByteReader reader(bytes);
    return Stream(reader, kClasses).Root().AsListOf(kStringClass).size();
}

TEST(Nrbf, AListsSpareRoomCostsNothingHoweverLarge) {
    // The string fills one slot and the run the other INT32_MAX - 1, so the array is exactly full
    // while the list counts one item.
    EXPECT_EQ(ReadList(ListOfStrings(1, Bytes(INT32_MAX, String, 3, "a", NullRun, INT32_MAX - 1))), 1u);
}

TEST(Nrbf, NothingThatIsDeclaredIsBelieved) {
    std::string nested = Link("Link");
    // Each record borrows the layout of object 1 and becomes the `next` of the one before, which
    // nests 99,999 objects until a `Null` closes the chain.
    for (int id = 2; id < 100'000; ++id) nested += Bytes(ClassWithId, id, 1);

    const std::pair<std::string, const char*> cases[] = {
        {ListOfStrings(2, Bytes(1, String, 3, "a")), "size is beyond"},
        {ListOfStrings(-1, Bytes(0)), "size is beyond"},
        {ListOfStrings(INT32_MAX, Bytes(INT32_MAX, NullRun, INT32_MAX)), "size is beyond"},
        {ListOfStrings(1, Bytes(2, Null, String, 3, "a")), "size is beyond"},
        {ListOfStrings(0, Bytes(1, NullRun, 2)), "run of nulls"},
        {ListOfStrings(0, Bytes(1, Reference, 99)), "leads nowhere"},
        {ListOfStrings(0, Bytes(1, String, 2, "a")), "used twice"},
        {Bytes(String, 1, std::string("\xFF\xFF\xFF\xFF\x07")), "ends too soon"},
        {Bytes(ClassWithMembersAndTypes, 1, "Link", INT32_MAX), "too many members"},
        {Bytes(ClassWithId, 1, 1), "before it is declared"},
        {Link("System.Diagnostics.Process") + Bytes(Null), "does not belong"},
        {nested + Bytes(Null), "too deeply"},
    };
    for (const auto& hostile : cases) {
        EXPECT_THAT([&] { ReadList(hostile.first); },
                    testing::ThrowsMessage<FormatError>(testing::HasSubstr(hostile.second)));
    }
}

}  // namespace
}  // namespace velo::Nrbf
