/*
 * Issues the slot and generation pairs by which a reference tells whether its target still lives,
 * and makes type names readable for errors.
 */
#include "engine/core/Ref.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <cxxabi.h>

#include "engine/core/Strings.h"

namespace velo {

Referable::Referable() {
    if (freeSlots_.empty()) {
        freeSlots_.push_back(static_cast<uint32_t>(generations_.size()));
        // Generations start at 1, because 0 marks an empty reference.
        generations_.push_back(1);
    }
    life_ = {freeSlots_.back(), generations_[freeSlots_.back()]};
    freeSlots_.pop_back();
}

Referable::~Referable() {
    // Outdates existing references before the slot is reused: one holding slot 3, generation 1
    // fails once the slot reads 2.
    ++generations_[life_.slot];
    freeSlots_.push_back(life_.slot);
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return Replace(Replace(name ? name.get() : type.name(), "velo::", ""), "::", ".");
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    throw std::logic_error("followed an empty reference to " + Replace(TypeName(pointerType), "*", ""));
}

}  // namespace velo
