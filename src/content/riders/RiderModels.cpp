/*
 * Registers what is needed to build each rider as a mounted figure and as a ragdoll, and equips a
 * scene to throw ragdolls and leave blood splats. RegisterRiderModels hands factories and
 * templates to the registries under names made from the rider's key. Both kinds of figure get
 * body, hair and outfit through AddSkin, which asks Resources for the meshes and the outfit by
 * those same names, so registration has to come before a figure is built.
 */
#include "content/riders/RiderModels.h"

#include <utility>

#include <fmt/format.h>

#include "content/kit/Solids.h"
#include "content/rider/Roster.h"
#include "content/riders/Figure.h"
#include "content/riders/Moves.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParentConstraint.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "engine/math/Random.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/frame/PhysicsManager.h"
#include "game/rider/BloodManager.h"
#include "game/rider/BloodSplat.h"
#include "game/rider/Character.h"
#include "game/rider/CharacterAnimator.h"
#include "game/rider/CharacterIK.h"
#include "game/rider/FirstPersonHand.h"
#include "game/rider/Ragdoll.h"
#include "game/rider/RagdollManager.h"

namespace velo {
namespace {

struct FigureMeshes {
    MeshPtr body, hair;
};

/// `Model` is a `Character` or a `Ragdoll`.
template <class Model>
void AddSkin(Model& model, const RiderLook& look, const std::vector<Ref<Object>>& bones) {
    const auto meshes = Resources::Require<FigureMeshes>(look.key);
    const auto record = *std::ranges::find(RiderRoster(), look.key, &CharacterInfo::name);
    // A new figure starts in the default outfit of the roster's record, and uses the material held
    // by that outfit rather than one of its own.
    const auto outfit = Resources::Require<OutfitInfo>(OutfitInfo::kFolder + record->defaultOutfit);
    Object& body = bones.front()->Parent()->AddChild("Body");
    auto& skin = body.Add<SkinnedMeshRenderer>(meshes->body, outfit->material);
    skin.SetBones(bones);
    model.bodyRenderers = {skin};
    Object& hair = bones[static_cast<int>(HumanBone::Head)]->AddChild("Hair", kHeadCenter);
    model.hairRenderer = hair.Add<MeshRenderer>(meshes->hair, MakeMaterial("Lit"));
}

void BuildHand(Object& root) {
    root.Add<FirstPersonHand>();
    root.Add<ParentConstraint>();
    root.Add<MeshRenderer>(ForearmMesh(), MakeMaterial("Lit")).castShadows = false;
}

void BuildRider(Object& root, const RiderLook& look) {
    auto& character = root.Add<Character>();
    character.id = look.key;
    character.firstPersonHandPrefab = {"Hand", BuildHand};
    // The skeleton goes under the pivots here, while a ragdoll's goes straight under its root.
    // AddSkin works for both because it asks the first bone for its parent.
    AddSkin(character, look, AddSkeleton(AddPivots(root)));
    // One controller, made for the first rider built, serves the riders that follow, whatever
    // their look.
    static const SharedController unmounted = RiderController({});
    root.Add<Animator>(unmounted);
    root.Add<CharacterIK>();
    root.Add<CharacterAnimator>();
}

void BuildRagdoll(Object& root, const RiderLook& look) {
    root.SetLayer(PhysicsManager::Ragdoll);
    auto& ragdoll = root.Add<Ragdoll>();
    ragdoll.characterID = look.key;
    static const SharedController flailing = RagdollController();
    // Off, so that the joints take their limits from the rest pose.
    root.Add<Animator>(flailing).SetEnabled(false);
    const std::vector<Ref<Object>> bones = AddSkeleton(root);
    AddSkin(ragdoll, look, bones);
    // Comes last because it needs the finished skeleton, still in its rest pose.
    AddRagdollBones(root, bones);
}

/// A splat's mesh and paint, shared by every splat.
const std::pair<MeshPtr, MaterialPtr>& SplatLook() {
    static const std::pair<MeshPtr, MaterialPtr> look = [] {
        Outline edge = Oval(Vec2{0.7f}, 18);
        RandomSequence random(7);
        // Pulls each point of the oval towards the centre, to between 0.55 and 1 of its distance,
        // which makes the edge ragged. The seed is fixed, so the blot has the same shape in every
        // session.
        for (Vec2& point : edge) point *= random.Float(0.55f, 1);
        MaterialPtr red = MakeMaterial("Lit", Rgb(0xC41E24));
        // Set before the material is moved into the pair, after which `red` is empty. Splats share
        // this material, so a change to its state shows on all of them.
        red->state.decal = true;
        return std::pair{Plate(Rounded(edge, 0.04f)).Flip().Finish(), std::move(red)};
    }();
    return look;
}

void BuildSplat(Object& root) {
    const auto& [mesh, red] = SplatLook();
    root.Add<MeshRenderer>(mesh, red).castShadows = false;
    root.Add<BloodSplat>();
}

}  // namespace

void RegisterRiderModels() {
    for (const RiderLook& look : RiderLooks()) {
        // Capturing `look` by reference is sound because it refers to an element of the static
        // table in RiderLooks(), not to a copy that ends with the loop.
        Resources::Register<FigureMeshes>(look.key, [&look] {
            return std::make_shared<FigureMeshes>(FigureMeshes{BodyMesh(look), HairMesh(look)});
        });
        RegisterTemplate("Prefabs/" + look.key, [&look](Object& root) { BuildRider(root, look); });
        RegisterTemplate("Ragdolls/" + look.key + " Ragdoll", [&look](Object& root) { BuildRagdoll(root, look); });
        const auto record = *std::ranges::find(RiderRoster(), look.key, &CharacterInfo::name);
        // The record's names and the look's outfits are paired by position: the third name takes
        // outfits.at(2). The capture is evaluated here, during registration, so a record with more
        // names than the look has outfits throws at once and not when the outfit is first wanted.
        for (size_t index = 0; const std::string& key : record->outfits) {
            Resources::Register<OutfitInfo>(
                OutfitInfo::kFolder + key, [key, &look, &outfit = look.outfits.at(index++)] {
                    return std::make_shared<OutfitInfo>(
                        OutfitInfo{key, look.key, 0, MakeMaterial("Lit", kWhite, OutfitPicture(outfit))});
                });
        }
    }
    RegisterHelmets();
}

void AddRagdollManagers(Scene& scene) {
    const auto sound = [](const char* name) { return AudioClip::Named(fmt::format("ragdoll/{}", name)); };
    auto& manager = scene.AddWith<RagdollManager>("Ragdoll Manager");
    // Each thud is listed twice and each slam once, so a pick at even odds gives a thud two times
    // in three.
    manager.hitClips = {sound("thud-1"), sound("thud-2"), sound("thud-1"),
                        sound("thud-2"), sound("slam-1"), sound("slam-2")};
    manager.carHitClips = {sound("panel-1"), sound("panel-2")};
    manager.constructionHitClips = {sound("barrier"), sound("slam-1")};
    manager.boneBreakClip = sound("crack");
    manager.slidingClip = sound("scrape");
    manager.boneMaterial = MakeMaterial("Transparent", Rgb(0xFF3B2E, 0.75f));
    // Without the depth test the bones are drawn over the body that encloses them.
    manager.boneMaterial->state.depthTest = false;
    // The first splat falls in the middle of a crash: its paint is made with the scene, so that the renderer has
    // met its way of drawing, a decal, before the run starts rather than in the crash's first frames.
    SplatLook();
    scene.AddWith<BloodManager>("Blood Manager").bloodPrefab = {"Splat", BuildSplat};
}

}  // namespace velo
