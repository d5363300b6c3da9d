#pragma once

#include <vector>

#include "game/frame/SingletonScript.h"

namespace velo {

struct HighwayBackground {
    int id = 0;  ///< A highway's number.
    std::vector<Ref<Object>> transforms;
};

/// Carries the far backdrop along with the camera, and shows the pieces of the highway that was built last.
class Backgrounds : public SingletonScript<Backgrounds> {
public:
    static constexpr float kLead = 400;  ///< How far ahead of the camera this object stays.

    std::vector<HighwayBackground> highwayBackgrounds;

private:
    void OnEnable() override;
    void OnStep() override;
};

}  // namespace velo
