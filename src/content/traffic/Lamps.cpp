/*
 * Models glowing lamps and ground shadows as flat panels whose soft edges come from small
 * generated textures. A lit lamp keeps its halos in slot 0 and its lens in slot 1, the order of
 * the two materials in AddLamp, so the one function's mesh is meant for the other.
 */
#include "content/traffic/Lamps.h"

#include "content/kit/Solids.h"
#include "engine/scene/Object.h"

namespace velo {
namespace {

/// Blended rather than added, which would wash out against a sunlit road.
MaterialPtr HaloMaterial() {
    const auto falloff = [](Vec2 uv) {
        // Clear from half a width out, so the panel's corners never show; at uv (0.75, 0.5) the
        // alpha is 0.5 to the power 1.6, about 0.33.
        return kWhite.WithAlpha(std::pow(Clamp01(1 - 2 * Distance(uv, Vec2{0.5f})), 1.6f));
    };
    return MakeMaterial("Transparent", kWhite, Texture::FromFunction(64, 64, falloff));
}

MaterialPtr BlobMaterial() {
    const auto falloff = [](Vec2 uv) {
        const Vec2 in = 1.f - glm::abs(uv * 2.f - 1.f);
        return kWhite.WithAlpha(SmoothStep(0, 1, in.x / 0.45f) * SmoothStep(0, 1, in.y / 0.25f));
    };
    MaterialPtr material = MakeMaterial("Transparent", Rgb(0x080A14, 0.6f), Texture::FromFunction(32, 32, falloff));
    material->state.decal = true;
    return material;
}

}  // namespace

Shape Halo(Vec2 size, Color color) { return Panel(size).Paint(color); }

Shape LitLamp(Shape lens, Color color, Vec2 haloSize, const std::vector<Vec3>& centers) {
    lens.Paint(Lerp(color, kWhite, 0.55f)).Slot(1);
    for (const Vec3& center : centers) {
        lens += (Halo(haloSize, color) + Halo(haloSize * 0.4f, Lerp(color, kWhite, 0.8f))).Move(center);
    }
    return lens;
}

MeshRenderer& AddLamp(Object& parent, std::string name, MeshPtr mesh, Vec3 position) {
    static const std::vector materials{HaloMaterial(), MakeMaterial("Unlit")};
    auto& lamp = parent.AddChild(std::move(name), position).Add<MeshRenderer>(std::move(mesh), materials);
    lamp.castShadows = false;
    return lamp;
}

MeshRenderer& AddBlobShadow(Object& parent, Vec2 size) {
    static const MeshPtr patch = Panel({1, 1}).TurnX(90).Finish();
    static const MaterialPtr material = BlobMaterial();
    Object& object = parent.AddChild("Shadow", {0, 0.05f, 0});
    // The patch is 1 by 1, so its scale is its size: it reaches 0.45 past each side and 0.5 past
    // each end, where it fades.
    object.SetLocalScale({size.x + 0.9f, 1, size.y + 1});
    auto& shadow = object.Add<MeshRenderer>(patch, material);
    shadow.sortingOrder = -1;
    return shadow;
}

void LetFade(Object& root) {
    for (const Renderer* renderer : root.GetAllInChildren<Renderer>(Search::IncludeInactive)) {
        // These materials are shared, so whatever else draws with them is made ready as well.
        for (const MaterialPtr& material : renderer->SharedMaterials()) {
            if (material) material->LetFade();
        }
    }
}

}  // namespace velo
