#pragma once

#include <deque>
#include <map>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/formats/ByteReader.h"
#include "platform/formats/NrbfFormat.h"

namespace velo::Nrbf {

class Node;

/// One stream, read from bytes that nobody vouches for and that must outlast it. Nothing is ever built from a class's
/// name, and no declared length is believed: memory grows only with the bytes that are really there.
class Stream {
public:
    struct Member {
        std::string_view name;
        BinaryType type = BinaryType::Object;
        PrimitiveType primitive{};
        std::string_view className;
    };
    struct Class {
        std::string_view name;
        std::vector<Member> members;
    };

    /// Reads up to and including the end record. It may hold strings, integers, the `classes` and lists of those;
    /// anything else, and any reference that leads nowhere, throws a `FormatError`.
    Stream(ByteReader& bytes, std::span<const std::string_view> classes);
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    Node Root() const;
    /// As the stream declares them.
    const std::deque<Class>& Classes() const { return classes_; }

private:
    friend class Node;
    class Parser;

    struct Reference {
        int32_t id;
    };
    using Value = std::variant<std::monostate, int32_t, uint16_t, float, Reference>;

    struct Entry {
        enum class Kind { String, Instance, Array };

        Kind kind;
        std::string_view text;
        const Class* layout = nullptr;
        std::vector<Value> values;  ///< An instance's members; an array's elements before its first null.
    };

    std::deque<Class> classes_;
    std::map<int32_t, Entry> entries_;
    int32_t rootId_ = 0;
};

/// A value inside a `Stream`, which must outlast it. Taking it for what it is not throws a `FormatError`.
class Node {
public:
    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }

    /// Boxed or not.
    int32_t AsInt32() const;
    uint16_t AsUInt16() const;
    /// Only a finite one.
    float AsSingle() const;
    std::string_view AsString() const;
    /// This, having checked that it is an instance of the class.
    const Node& As(std::string_view className) const;
    /// The elements of a list of that class, none of them null.
    std::vector<Node> AsListOf(std::string_view className) const;

    Node operator[](std::string_view member) const;

private:
    friend class Stream;

    Node(const Stream& stream, Stream::Value value) : stream_(&stream), value_(value) {}

    const Stream::Entry& Target(Stream::Entry::Kind kind) const;
    std::string_view ClassName() const { return Target(Stream::Entry::Kind::Instance).layout->name; }

    const Stream* stream_;
    Stream::Value value_;
};

}  // namespace velo::Nrbf
