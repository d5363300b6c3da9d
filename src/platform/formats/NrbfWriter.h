#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velo::Nrbf {

struct Field;

/// An instance of one of the game's classes. Those of one class all have the same fields, of the same types.
struct Instance {
    std::string_view className;
    std::vector<Field> fields;
};

struct InstanceList {
    std::string_view className;
    std::vector<Instance> items;
};

using StringList = std::vector<std::string>;

/// The C++ type is the wire type.
using Value = std::variant<int32_t, uint16_t, float, std::string, Instance, InstanceList, StringList>;

struct Field {
    std::string_view name;
    Value value;
};

/// One whole stream. Of bare numbers only an `int32_t` can be its root.
std::string Write(const Value& root);

}  // namespace velo::Nrbf
