/*
 * Parses a binary stream of numbered records into a map from id to entry, then lets nodes walk
 * that map with a type check at each step. The parser runs once, inside the stream's constructor:
 * it checks the header, reads records up to the end mark, and only then checks the references,
 * since one may come before its target. A record nested in another is stored under its own id, and
 * its parent keeps just a reference. A node pairs the stream with one value and looks a reference
 * up when asked for text, members or elements.
 */
#include "platform/formats/NrbfReader.h"

#include <algorithm>
#include <cmath>

namespace velo::Nrbf {
namespace {

/// Of records written inside records. Writers put all but strings and value types after one another instead.
constexpr int kMaxDepth = 16;
// Member lists are sized from the declared count before anything of them is read, so the count
// needs a cap of its own.
constexpr size_t kMaxMembers = 64;

void Require(bool holds, const char* complaint) {
    if (!holds) throw FormatError(complaint);
}

/// Empty when the class is no list.
std::string_view ElementClass(std::string_view className) {
    // What follows the prefix looks like `Foo, library]]`, so the cut at the first comma or
    // bracket leaves `Foo`.
    if (!className.starts_with(kListPrefix)) return {};
    className.remove_prefix(kListPrefix.size());
    return className.substr(0, className.find_first_of(",]"));
}

template <class T>
T Take(const auto& value) {
    // Checked first so that a mismatch surfaces as a `FormatError` and not as the variant's own
    // exception.
    Require(std::holds_alternative<T>(value), "a value is of another type than expected");
    return std::get<T>(value);
}

}  // namespace

// Lives only as long as the stream's constructor runs. Being nested in `Stream`, it can fill the
// private tables directly, and what only parsing needs stays out of the stream.
class Stream::Parser {
public:
    Parser(Stream& stream, ByteReader& bytes, std::span<const std::string_view> allowed)
        : stream_(stream), bytes_(bytes), allowed_(allowed) {}

    void Run() {
        Require(bytes_.Read<RecordTag>() == static_cast<RecordTag>(RecordType::Header), "the header is missing");
        stream_.rootId_ = bytes_.Read<int32_t>();
        // The root counts as a reference, so a stream that lacks its root record is refused and
        // `Root` always has a target.
        referenced_.push_back(stream_.rootId_);
        bytes_.Read<int32_t>();  // The id of a remote call's headers.
        Require(bytes_.Read<int32_t>() == kMajorVersion && bytes_.Read<int32_t>() == kMinorVersion,
                "the format's version is unknown");

        for (RecordType type = NextRecord(); type != RecordType::End; type = NextRecord()) ReadEntry(type, 0);
        for (const int32_t id : referenced_) Require(stream_.entries_.contains(id), "a reference leads nowhere");
    }

private:
    using RecordTag = uint8_t;

    /// Library records may stand before any other. Classes are known by name alone, so they are passed over.
    RecordType NextRecord() {
        // Several libraries may follow one another, hence the loop. Their fields are read just to
        // reach the next tag.
        for (;;) {
            const auto type = static_cast<RecordType>(bytes_.Read<RecordTag>());
            if (type != RecordType::Library) return type;
            bytes_.Read<int32_t>();
            bytes_.ReadString();
        }
    }

    size_t ReadCount() {
        const auto count = bytes_.Read<int32_t>();
        // Cast to `size_t`, a count of -1 would become the largest length there is.
        Require(count >= 0, "a count is negative");
        return static_cast<size_t>(count);
    }

    // Nulls, tagged numbers and references become values at once. Any other tag starts a record
    // written in place: `ReadEntry` stores it one level deeper, and the parent gets a reference to
    // it.
    Value ReadValue(RecordType type, int depth) {
        switch (type) {
            case RecordType::Null: return {};
            case RecordType::PrimitiveWithType:
                return ReadPrimitive(static_cast<PrimitiveType>(bytes_.Read<uint8_t>()));
            case RecordType::Reference: return Reference{referenced_.emplace_back(bytes_.Read<int32_t>())};
            default: return ReadEntry(type, depth + 1);
        }
    }

    Value ReadPrimitive(PrimitiveType type) {
        switch (type) {
            case PrimitiveType::Int32: return bytes_.Read<int32_t>();
            case PrimitiveType::Single: return bytes_.Read<float>();
            case PrimitiveType::UInt16: return bytes_.Read<uint16_t>();
        }
        // The type is a byte cast without a check, so one that matches no case ends up here.
        throw FormatError("a number is of an unknown type");
    }

    Reference ReadEntry(RecordType type, int depth) {
        Require(depth <= kMaxDepth, "records are nested too deeply");
        const auto id = bytes_.Read<int32_t>();
        // The id is claimed before the body is read, so a record nested inside cannot take it too.
        // A map's elements stay where they are on insertion, which keeps `entry` valid while
        // nested records are added.
        const auto [place, isNew] = stream_.entries_.try_emplace(id);
        Require(isNew, "an id is used twice");
        Entry& entry = place->second;

        switch (type) {
            case RecordType::String: entry = {Entry::Kind::String, bytes_.ReadString()}; break;
            // The class is read as an argument, before `ReadInstance` starts, because its
            // description precedes the members' values in the stream.
            case RecordType::ClassWithId: ReadInstance(entry, EarlierClass(), depth); break;
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes: ReadInstance(entry, ReadClass(type), depth); break;
            case RecordType::Array: ReadElements(entry, ReadArrayShape(), depth); break;
            case RecordType::ObjectArray:
            case RecordType::StringArray: ReadElements(entry, ReadCount(), depth); break;
            default: throw FormatError("a record is of an unexpected type");
        }
        return {id};
    }

    // A class is named by the id of an earlier instance. Strings and arrays have no layout and are
    // refused, as is the record being started, whose layout is still null.
    const Class& EarlierClass() {
        const auto found = stream_.entries_.find(bytes_.Read<int32_t>());
        Require(found != stream_.entries_.end() && found->second.layout, "a class is used before it is declared");
        return *found->second.layout;
    }

    const Class& ReadClass(RecordType type) {
        // Entries keep pointers to these layouts. A deque does not move its elements when it grows
        // at the end; a vector would.
        Class& layout = stream_.classes_.emplace_back();
        layout.name = bytes_.ReadString();
        Require(IsAllowed(layout.name), "a class does not belong in this file");

        const size_t count = ReadCount();
        // Each member takes at least its type byte, so with 10 bytes left a count of 11 must be
        // false.
        Require(count <= std::min(kMaxMembers, bytes_.Remaining()), "a class has too many members");
        layout.members.resize(count);
        // The stream holds columns, not rows: all names, then all types, then the details of those
        // types that have some. The three loops cannot be merged.
        for (Member& member : layout.members) member.name = bytes_.ReadString();
        for (Member& member : layout.members) member.type = static_cast<BinaryType>(bytes_.Read<uint8_t>());
        for (Member& member : layout.members) ReadTypeDetail(member);
        if (type == RecordType::ClassWithMembersAndTypes) bytes_.Read<int32_t>();  // Its library.
        return layout;
    }

    // A list passes when its element class does: with `Foo` allowed, a list of `Foo` needs no
    // mention of its own.
    bool IsAllowed(std::string_view className) const {
        const std::string_view element = ElementClass(className);
        if (className == kBoxedInt32 || element == kStringClass) return true;
        return std::ranges::find(allowed_, element.empty() ? className : element) != allowed_.end();
    }

    void ReadTypeDetail(Member& member) {
        // The type decides how many bytes follow, so after an unknown one the parser could not
        // stay in step.
        Require(member.type <= BinaryType::StringArray, "a member is of an unknown type");
        if (member.type == BinaryType::Primitive) member.primitive = static_cast<PrimitiveType>(bytes_.Read<uint8_t>());
        if (member.type == BinaryType::SystemClass || member.type == BinaryType::Class) {
            member.className = bytes_.ReadString();
        }
        if (member.type == BinaryType::Class) bytes_.Read<int32_t>();  // Its library.
    }

    void ReadInstance(Entry& entry, const Class& layout, int depth) {
        // Set before the members are read, so that an instance nested in this one can already name
        // it as its class's earlier instance.
        entry = {.kind = Entry::Kind::Instance, .layout = &layout};
        // Values go in by member order, nulls included, because `operator[]` uses a member's
        // position as the index of its value. Numbers of a declared type come without a record
        // tag. A run of nulls is not accepted here and ends in `ReadEntry`'s throw.
        for (const Member& member : layout.members) {
            const bool inPlace = member.type == BinaryType::Primitive;
            entry.values.push_back(inPlace ? ReadPrimitive(member.primitive) : ReadValue(NextRecord(), depth));
        }
    }

    /// Gives the length.
    size_t ReadArrayShape() {
        constexpr uint8_t kPlainArray = 0;
        Require(bytes_.Read<uint8_t>() == kPlainArray && bytes_.Read<int32_t>() == 1, "an array is not a plain row");
        const size_t length = ReadCount();
        Member element{.type = static_cast<BinaryType>(bytes_.Read<uint8_t>())};
        ReadTypeDetail(element);
        // Such elements would have no tags, while `ReadElements` expects one before each element.
        Require(element.type != BinaryType::Primitive, "an array holds bare numbers");
        return length;
    }

    /// Nulls are only ever a list's spare room. They are counted and not stored, so a run of them costs nothing.
    void ReadElements(Entry& entry, size_t length, int depth) {
        entry.kind = Entry::Kind::Array;
        // `index` counts positions, nulls included, while `values` stops growing at the first
        // null. Elements A, B and a run of 2 fill a length of 4 and leave two values.
        for (size_t index = 0; index < length;) {
            const RecordType type = NextRecord();
            if (type == RecordType::ShortNullRun || type == RecordType::NullRun) {
                const size_t run = type == RecordType::NullRun ? ReadCount() : bytes_.Read<uint8_t>();
                // Written as a subtraction, which cannot wrap because `index` is below `length`
                // here.
                Require(run <= length - index, "a run of nulls is longer than its array");
                index += run;
                continue;
            }
            const Value value = ReadValue(type, depth);
            // The size equals `index` only while no null has come. In A, null, B the last is read
            // at index 2 with one value stored, so it is left out, though its record keeps its
            // entry.
            if (type != RecordType::Null && entry.values.size() == index) entry.values.push_back(value);
            ++index;
        }
    }

    Stream& stream_;
    ByteReader& bytes_;
    std::span<const std::string_view> allowed_;
    std::vector<int32_t> referenced_;
};

Stream::Stream(ByteReader& bytes, std::span<const std::string_view> classes) { Parser(*this, bytes, classes).Run(); }

Node Stream::Root() const { return {*this, Reference{rootId_}}; }

int32_t Node::AsInt32() const {
    const bool boxed = std::holds_alternative<Stream::Reference>(value_);
    // A boxed number is an instance with a single member of interest. It is unwrapped once; if
    // that member is no bare integer, `Take` throws.
    return Take<int32_t>(boxed ? As(kBoxedInt32)[kBoxedMember].value_ : value_);
}

uint16_t Node::AsUInt16() const { return Take<uint16_t>(value_); }

float Node::AsSingle() const {
    const auto number = Take<float>(value_);
    Require(std::isfinite(number), "a number is not finite");
    return number;
}

std::string_view Node::AsString() const { return Target(Stream::Entry::Kind::String).text; }

const Node& Node::As(std::string_view className) const {
    Require(ClassName() == className, "a record is of another class than expected");
    return *this;
}

std::vector<Node> Node::AsListOf(std::string_view className) const {
    Require(ElementClass(ClassName()) == className, "a record is not the list that was expected");
    // The stored items end at the first null, so the size check below also refuses a null within
    // the list: A, null with a size of 2 has just one item.
    const std::vector<Stream::Value>& items = (*this)["_items"].Target(Stream::Entry::Kind::Array).values;
    const int32_t size = (*this)["_size"].AsInt32();
    Require(size >= 0 && size <= std::ssize(items), "a list's size is beyond its items");

    std::vector<Node> elements;
    elements.reserve(size);
    for (const Stream::Value& item : std::span(items).first(size)) elements.push_back({*stream_, item});
    return elements;
}

Node Node::operator[](std::string_view member) const {
    const Stream::Entry& instance = Target(Stream::Entry::Kind::Instance);
    const std::vector<Stream::Member>& members = instance.layout->members;
    const auto found = std::ranges::find(members, member, &Stream::Member::name);
    Require(found != members.end(), "a member is missing");
    return {*stream_, instance.values[found - members.begin()]};
}

const Stream::Entry& Node::Target(Stream::Entry::Kind kind) const {
    // `at` finds every id, since the parser has checked all references. A value that is no
    // reference, null included, already fails in `Take`.
    const Stream::Entry& entry = stream_->entries_.at(Take<Stream::Reference>(value_).id);
    Require(entry.kind == kind, "a record is of another kind than expected");
    return entry;
}

}  // namespace velo::Nrbf
