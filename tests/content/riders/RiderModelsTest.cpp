/*
 * Builds riders, bikes and ragdolls from their templates in a bare yard with a road, and checks
 * them as they move. The fixture sets up the managers and the ground that the tests rely on, and
 * each test then instantiates what it needs and lets game time run before it measures.
 */
#include "content/frame/PersistentRoots.h"
#include "content/rider/Roster.h"
#include "content/riders/RiderModels.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/frame/PhysicsManager.h"
#include "game/rider/Bike.h"
#include "game/rider/Character.h"
#include "game/rider/CharacterIK.h"
#include "game/rider/CharacterManager.h"
#include "game/rider/Ragdoll.h"
#include "game/rider/RagdollJoint.h"
#include "game/scoring/StoreInfoManager.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

class RiderModels : public GameFixture {
protected:
    // The managers and the road must be in place before a test builds anything. The short run at
    // the end gives them time to start.
    RiderModels() {
        Start("Empty");
        World::Current().LoadSceneNow("Yard", [](Scene& scene) {
            AddPersistentRoots(scene);
            AddRagdollManagers(scene);
            scene.AddWith<PlaneCollider>("Road").Owner().SetLayer(PhysicsManager::Road);
        });
        RunFor(0.1f);
    }
};

TEST_F(RiderModels, EveryCatalogueItemHasItsModelOrRecord) {
    ASSERT_GT(StoreInfoManager::i()->GetStoreItems().size(), 100u);
    for (const StoreItem& item : StoreInfoManager::i()->GetStoreItems()) {
        SCOPED_TRACE(item->key);
        if (item->type == StoreItemType::Helmet) {
            // Compares two truths, so it fails both when a helmet has no template and when
            // NoHelmet has one.
            EXPECT_EQ(bool(LoadTemplate("Helmets/" + item->key)), item->key != "NoHelmet");
            continue;
        }
        const StoreItem parent = CharacterManager::i()->GetItemParent(item);
        ASSERT_TRUE(parent);
        // A part's key begins with its parent's key, and the parent is what has the model.
        EXPECT_TRUE(item->key.starts_with(parent->key));
        EXPECT_TRUE(LoadTemplate("Prefabs/" + parent->key));
        if (item->type == StoreItemType::Character) {
            EXPECT_TRUE(CharacterManager::i()->CharacterRagdoll(item->key));
        }
    }
}

TEST_F(RiderModels, HandsAndFeetReachTheirGripsOnEveryBike) {
    for (const auto& record : BikeRoster()) {
        SCOPED_TRACE(record->name);
        auto& bike = Instantiate<Bike>(LoadTemplate("Prefabs/" + record->prefabName));
        auto& rider = Instantiate<Character>(LoadTemplate("Prefabs/SpeedJunkie"));
        // The rider takes the pose set that belongs to this bike, and then the bike's grips as
        // targets for its hands and feet.
        rider.SetAnimatorController(bike.playerController);
        rider.CharacterIK()->SetBikeIKTargets(bike);
        for (const float lean : {0.f, -1.f, 1.f}) {
            bike.Animator()->SetFloat("Lean", lean);
            // Both get the same lean, since the rider's limbs have to follow grips that move with
            // the bike.
            rider.Animator()->SetFloat("Lean", lean);
            RunFor(0.1f);
            for (const auto& [bone, grip] : {std::pair{HumanBone::LeftHand, bike.LeftHandIKTarget()},
                                             {HumanBone::RightHand, bike.RightHandIKTarget()},
                                             {HumanBone::LeftFoot, bike.LeftFootIKTarget()},
                                             {HumanBone::RightFoot, bike.RightFootIKTarget()}}) {
                EXPECT_LT(Distance(rider.Animator()->Bone(bone)->Position(), grip->Position()), 0.03f)
                    << BoneName(bone) << " at lean " << lean;
            }
        }
    }
}

TEST_F(RiderModels, AThrownRagdollStaysWholeAboveTheRoadAndComesToRestEachTime) {
    auto& ragdoll = Instantiate<Ragdoll>(LoadTemplate("Ragdolls/Hellcat Ragdoll"));
    const auto joints = ragdoll.Owner().GetAllInChildren<RagdollJoint>();
    ASSERT_EQ(joints.size(), 15u);
    // The same ragdoll is thrown three times, so whatever one crash leaves behind must not spoil
    // the next.
    for (int round = 0; round < 3; ++round) {
        ragdoll.Owner().SetPose(kZero, Euler(0, 180, 0));
        // The pose and the speed are set before Crash, so that each round begins alike.
        ragdoll.startVel = {0, 7, 40};
        ragdoll.Crash();
        // 150 looks of 0.1 seconds make 15 seconds for it to come to rest. The joints are checked
        // at every look, so one that sinks or tears off for a moment fails too.
        for (int look = 0; look < 150; ++look) {
            RunFor(0.1f);
            for (const RagdollJoint* joint : joints) {
                ASSERT_GT(joint->Owner().Position().y, -0.1f);
                ASSERT_LT(Distance(joint->Owner().Position(), ragdoll.body->Owner().Position()), 1.5f);
            }
        }
        EXPECT_FALSE(ragdoll.Animating());
        // It starts at 0 along the road, so it must have travelled more than 50 before it lies
        // still.
        EXPECT_GT(ragdoll.body->Position().z, 50);
        EXPECT_LT(Length(ragdoll.body->velocity), 0.2f);
    }
    EXPECT_FALSE(ragdoll.BrokenBoneNames().empty());
}

}  // namespace
}  // namespace velo
