#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "game/frame/Script.h"

namespace velo {

class ParentConstraint;
class Renderer;

/// The root of a helmet's model, which follows the head of a rider or a ragdoll without being its child.
class Helmet : public Script {
public:
    /// The scale of a helmet that has no parent. Under a player's scaled root it comes out the same size.
    static constexpr float kLooseScale = 0.655f;

    Ref<ParentConstraint> parentConstraint;
    std::vector<Ref<Renderer>> renderers;
    Vec3 localPos;  ///< These two are given to the anchor on the head.
    Vec3 localRot{180, 90, 0};

    void SetHeadBone(Object& helmetTrans, bool ragdoll);
    void SetVisibility(bool enabled);
    void SetColor(Color col);
    void SetEnabled(bool enabled) { Owner().SetActive(enabled); }

    const std::string& PrefabName() const { return prefabName_; }
    void SetPrefabName(std::string name) { prefabName_ = std::move(name); }

private:
    std::string prefabName_;
};

}  // namespace velo
