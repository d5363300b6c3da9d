/*
 * Serializes a tree of values into the record format that the reader takes. `Run` writes the
 * header and the root; whenever a record contains an instance or a list, it writes a reference
 * with a fresh id and queues the work of writing that record. The queue is then emptied, with
 * records adding more work as they go, and the end mark closes the stream. Queued work points into
 * the caller's tree, which must therefore stay unchanged until `Run` returns.
 */
#include "platform/formats/NrbfWriter.h"

#include <functional>
#include <map>
#include <queue>
#include <utility>

#include <fmt/format.h>

#include "platform/formats/ByteWriter.h"
#include "platform/formats/NrbfFormat.h"

namespace velo::Nrbf {
namespace {

constexpr std::string_view kGameLibrary = "Velostrand, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
// Both ids are taken even when no library record is written, so the counter for other records
// starts at 3.
constexpr int32_t kRootId = 1, kLibraryId = 2;

// `primitive` matters only for the primitive kind, and an empty `className` means that the kind
// carries no name.
struct Type {
    BinaryType kind;
    PrimitiveType primitive{};
    std::string className;
};

using Members = std::vector<std::pair<std::string_view, Type>>;

// The element `Foo` of a library `Lib` gives the prefix followed by `Foo, Lib]]`, which the
// reader's `ElementClass` takes apart again.
std::string ListClass(std::string_view element, std::string_view library) {
    return fmt::format("{}{}, {}]]", kListPrefix, element, library);
}

// The overloads cover each alternative of `Value`, as `std::visit` demands. For numbers just the
// C++ type counts, not the value.
Type TypeOf(int32_t) { return {BinaryType::Primitive, PrimitiveType::Int32}; }
Type TypeOf(uint16_t) { return {BinaryType::Primitive, PrimitiveType::UInt16}; }
Type TypeOf(float) { return {BinaryType::Primitive, PrimitiveType::Single}; }
Type TypeOf(const std::string&) { return {BinaryType::String}; }
Type TypeOf(const Instance& instance) { return {BinaryType::Class, {}, std::string(instance.className)}; }
Type TypeOf(const InstanceList& list) { return {BinaryType::SystemClass, {}, ListClass(list.className, kGameLibrary)}; }
Type TypeOf(const StringList&) { return {BinaryType::SystemClass, {}, ListClass(kStringClass, kSystemLibrary)}; }

/// Writes breadth first: a record holds its numbers and strings, and refers to the other records, which follow it.
class Writer {
public:
    std::string Run(const Value& root) {
        Put(RecordType::Header);
        for (const int32_t field : {kRootId, -1, kMajorVersion, kMinorVersion}) out_.Write(field);
        // Other roots contain no class of the game's library, so nothing in them would name its
        // id.
        if (std::holds_alternative<Instance>(root) || std::holds_alternative<InstanceList>(root)) {
            Put(RecordType::Library, kLibraryId);
            out_.WriteString(kGameLibrary);
        }
        std::visit([this](const auto& value) { PutRecord(kRootId, value); }, root);
        // The task at the front stays queued while it runs, and may push others behind itself.
        // Popping it first would destroy the function during its own call.
        for (; !waiting_.empty(); waiting_.pop()) waiting_.front()();
        Put(RecordType::End);
        return std::move(out_.bytes);
    }

private:
    template <class Tag>
    requires std::is_enum_v<Tag>
    void Put(Tag tag) { out_.Write(static_cast<uint8_t>(tag)); }

    void Put(RecordType type, int32_t id) {
        Put(type);
        out_.Write(id);
    }

    void PutCount(size_t count) { out_.Write(static_cast<int32_t>(count)); }

    // The id is fixed now and the record follows later. With a list of two instances as root, the
    // list is 1, its array 3 and the instances 4 and 5.
    void PutReference(std::function<void(int32_t)> putRecord) {
        const int32_t id = nextId_++;
        Put(RecordType::Reference, id);
        waiting_.push([id, putRecord = std::move(putRecord)] { putRecord(id); });
    }

    template <class T>
    void PutValue(const T& value) {
        // The three forms must match the declared member types: a bare number has no tag, a string
        // is a full record in place with its own id, and anything else is a reference. `value` is
        // captured by address, so it must be part of the tree and not a temporary.
        if constexpr (std::is_arithmetic_v<T>) {
            out_.Write(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            PutRecord(nextId_++, value);
        } else {
            PutReference([this, &value](int32_t id) { PutRecord(id, value); });
        }
    }

    void PutTypeDetail(const Type& type) {
        if (type.kind == BinaryType::Primitive) Put(type.primitive);
        if (!type.className.empty()) out_.WriteString(type.className);
        if (type.kind == BinaryType::Class) out_.Write(kLibraryId);
    }

    /// Declares the class at its first instance; later ones name that instance.
    void PutClass(int32_t id, const Type& type, const std::function<Members()>& listMembers) {
        // Keyed by class name. For a later instance `listMembers` is not called at all, so its
        // fields must agree with the first one's in order and type, or its values would be read
        // wrongly.
        const auto [first, isNew] = firstInstances_.try_emplace(type.className, id);
        if (!isNew) {
            Put(RecordType::ClassWithId, id);
            return out_.Write(first->second);
        }
        const bool ours = type.kind == BinaryType::Class;
        const Members members = listMembers();
        Put(ours ? RecordType::ClassWithMembersAndTypes : RecordType::SystemClassWithMembersAndTypes, id);
        out_.WriteString(type.className);
        PutCount(members.size());
        // Names, types and details are written as separate columns, in the order in which the
        // reader's `ReadClass` takes them.
        for (const auto& member : members) out_.WriteString(member.first);
        for (const auto& member : members) Put(member.second.kind);
        for (const auto& member : members) PutTypeDetail(member.second);
        if (ours) out_.Write(kLibraryId);
    }

    template <class Number>
    requires std::is_arithmetic_v<Number>
    void PutRecord(int32_t id, Number number) {
        // Tested at run time because `std::visit` needs this to compile for every number type.
        // Numbers inside records go through `PutValue`, so only a bare root gets here.
        if (!std::is_same_v<Number, int32_t>) throw std::logic_error("only an Int32 can be boxed");
        PutClass(id, {BinaryType::SystemClass, {}, std::string(kBoxedInt32)}, [number] {
            return Members{{kBoxedMember, TypeOf(number)}};
        });
        out_.Write(number);
    }

    void PutRecord(int32_t id, const std::string& text) {
        Put(RecordType::String, id);
        out_.WriteString(text);
    }

    void PutRecord(int32_t id, const Instance& instance) {
        PutClass(id, TypeOf(instance), [&instance] {
            Members members;
            for (const Field& field : instance.fields) {
                members.emplace_back(field.name,
                                     std::visit([](const auto& value) { return TypeOf(value); }, field.value));
            }
            return members;
        });
        for (const Field& field : instance.fields)
            std::visit([this](const auto& value) { PutValue(value); }, field.value);
    }

    void PutRecord(int32_t id, const InstanceList& list) {
        const Type items{BinaryType::Class, {}, fmt::format("{}[]", list.className)};
        // Runs later, from the queue, so it may capture the list but no local such as `items`.
        PutList(id, TypeOf(list), items, list.items.size(), [this, &list](int32_t arrayId) {
            constexpr uint8_t kPlainArray = 0;
            constexpr int32_t kRank = 1;
            Put(RecordType::Array, arrayId);
            // The constants' types set the width: one byte for the shape, then four for the rank,
            // as the reader expects.
            out_.Write(kPlainArray);
            out_.Write(kRank);
            PutCount(list.items.size());
            Put(BinaryType::Class);
            PutTypeDetail({BinaryType::Class, {}, std::string(list.className)});
            for (const Instance& item : list.items) PutValue(item);
        });
    }

    void PutRecord(int32_t id, const StringList& list) {
        // This record has only an id and a count before its elements, with no shape or element
        // type. The strings follow in place.
        PutList(id, TypeOf(list), {BinaryType::StringArray}, list.size(), [this, &list](int32_t arrayId) {
            Put(RecordType::StringArray, arrayId);
            PutCount(list.size());
            for (const std::string& item : list) PutValue(item);
        });
    }

    void PutList(int32_t id, const Type& type, const Type& items, size_t size, std::function<void(int32_t)> putArray) {
        // `items` may be a temporary of the caller's. Capturing it by reference works because
        // `PutClass` calls this before it returns and does not keep it. The values below must
        // follow the order of these names.
        PutClass(id, type, [&items] {
            return Members{{"_items", items}, {"_size", TypeOf(0)}, {"_version", TypeOf(0)}};
        });
        PutReference(std::move(putArray));
        PutCount(size);
        PutCount(size);  // The version counts a list's changes: one for each element that was added.
    }

    ByteWriter out_;
    int32_t nextId_ = kLibraryId + 1;
    std::map<std::string, int32_t> firstInstances_;
    std::queue<std::function<void()>> waiting_;
};

}  // namespace

// Each call needs a new writer, since `Run` moves the bytes out and the ids and known classes
// belong to one stream.
std::string Write(const Value& root) { return Writer().Run(root); }

}  // namespace velo::Nrbf
