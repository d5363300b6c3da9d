#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "drive/Arguments.h"

namespace velo::drive {

class Driver;

using Value = nlohmann::ordered_json;

struct DumpField {
    std::string_view name;
    Value (*read)(const Driver&);
};

Value Dump(const Driver& driver);
bool IsField(std::string_view name);
Value Field(const Driver& driver, std::string_view name);

/// A script's FIELD OP VALUE.
class Comparison {
public:
    explicit Comparison(Arguments& arguments);
    Comparison(std::string field, std::string operation, std::string expected);

    static bool IsOperator(std::string_view word);

    /// Fails unless it holds now or within `seconds`.
    void Await(Driver& driver, float seconds) const;
    /// Fails unless it holds now.
    void Check(const Driver& driver) const;

private:
    bool HoldsFor(const Value& actual) const;

    std::string field_, operation_, expected_;
};

}  // namespace velo::drive
