#pragma once

#include <vector>

#include "game/frame/Script.h"

namespace velo {

/// Marks a thing that belongs to a `Section`.
class SectionItem : public Script {};

/// A hand-made stretch of a course.
class Section : public Script {
public:
    float length = 30;
    int difficulty = 0;

    std::vector<Ref<SectionItem>> GetChildren() { return Owner().GetAllInChildren<SectionItem>(); }

    void Clear() {
        while (!Owner().Children().empty()) {
            Object& child = *Owner().Children().back();
            child.SetActive(false);
            child.SetParent(nullptr);
            child.Destroy();
        }
    }
};

}  // namespace velo
