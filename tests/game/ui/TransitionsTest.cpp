/*
 * Runs motion components on plain quads and checks what they leave behind when they finish, are
 * replaced midway or are disabled. The fixture supplies a quad at a known place and tells whether
 * it is back at rest. The cases also fix which motions go on during a pause and which wait for it.
 */
#include "content/style/Flat3D.h"
#include "game/frame/PauseManager.h"
#include "game/ui/BerpIn.h"
#include "game/ui/BerpTo.h"
#include "game/ui/FadeColor.h"
#include "game/ui/FadeIn.h"
#include "game/ui/FadeInFromSide.h"
#include "game/ui/FadeOut.h"
#include "game/ui/Jitter.h"
#include "game/ui/Pulse.h"
#include "game/ui/RotateIn.h"
#include "game/ui/SlideIn.h"
#include "game/ui/SlideOut.h"
#include "game/ui/SwayRotation.h"
#include "support/WorldFixture.h"

namespace velo {
namespace {

class Transitions : public WorldFixture {
protected:
    static constexpr Vec3 kPlace{1, 2, 3};

    static Object& NewQuad() { return style::AddQuad(NewObject("Holder"), "Quad", kPlace, {1, 1}, {}).Owner(); }

    // Scale and colour must match exactly, so a motion has to write the rest value itself at its
    // end rather than stop close to it.
    static bool AtRest(Object& quad) {
        return Distance(quad.LocalPosition(), kPlace) < 1e-5f && quad.LocalScale() == kOne &&
               Angle(quad.Rotation(), Quat{}) < 0.1f && quad.Get<Renderer>()->OwnMaterial().MainColor() == kWhite;
    }
};

TEST_F(Transitions, EachKeepsItsOwnTimeAndTheRestValueWhenItIsReplaced) {
    const struct {
        const char* name;
        bool realTime;
        void (*start)(Object&);
    } cases[] = {
        {"BerpIn", true, [](Object& quad) { BerpIn::BerpInTransform(quad, 1, 0.1f); }},
        {"RotateIn", true,
         [](Object& quad) {
             RotateIn::RotateInTransform(quad, 1, {0, 0, 90});
         }},
        {"SlideIn", false, [](Object& quad) { SlideIn::SlideInTransform(quad, 1, kUp); }},
        {"SlideOut", true, [](Object& quad) { SlideOut::SlideOutTransform(quad, 1, kUp); }},
        {"FadeColor", true, [](Object& quad) { FadeColor::FadeTransform(quad, 1, kBlack, kWhite); }},
        {"FadeIn", true, [](Object& quad) { FadeIn::FadeInTransform(quad, 1); }},
        {"FadeOut", false, [](Object& quad) { FadeOut::FadeOutTransform(quad, 1); }},
    };
    for (const auto& [name, realTime, start] : cases) {
        SCOPED_TRACE(name);
        Object& quad = NewQuad();
        start(quad);
        RunFor(0.1f);
        EXPECT_FALSE(AtRest(quad));
        // By now the quad is off its rest state, so a restart that took the present state for the
        // rest value would end wrongly.
        start(quad);
        Time::SetScale(PauseManager::kPausedTimeScale);
        RunFor(1.1f);
        // After 1.1 seconds at the paused scale the one-second motions on real time have removed
        // themselves; the others are still attached and finish once the scale is 1 again.
        EXPECT_EQ(!quad.Get<Transition>(), realTime);
        Time::SetScale(1);
        RunFor(1.1f);
        EXPECT_TRUE(AtRest(quad));
        EXPECT_EQ(quad.Get<Renderer>()->Enabled(), std::string_view(name) != "FadeOut");
    }
}

TEST_F(Transitions, ANewTargetSizeIsApproachedFromWhereTheLastHadGot) {
    Object& quad = NewQuad();
    BerpTo::BerpToTransform(quad, 1, kZero);
    RunFor(0.1f);
    const Vec3 midway = quad.LocalScale();
    BerpTo::BerpToTransform(quad, 1, Vec3{2});
    RunFrames(1);
    EXPECT_THAT(quad.LocalScale(), IsNear(midway, 1e-4f));
    RunFor(1.1f);
    EXPECT_EQ(quad.LocalScale(), Vec3{2});
}

TEST_F(Transitions, ActiveChildrenAreStaggered) {
    Object& group = NewObject("Group");
    for (const bool active : {true, true, false, true}) group.AddChild("Item").SetActive(active);
    const auto lengths = [&group] {
        std::vector<float> found;
        for (const BerpIn* berp : group.GetAllInChildren<BerpIn>(Search::IncludeInactive))
            found.push_back(berp->length);
        return found;
    };
    BerpIn::BerpInChildren(group, 0.5f, 0, 0.25f);
    // Each active child takes 0.25 longer than the one before; the inactive third gets no BerpIn
    // and uses up no step.
    EXPECT_THAT(lengths(), testing::ElementsAre(0.5f, 0.75f, 1));
    BerpIn::ReverseBerpInChildren(group, 0.5f, 0, 0.25f);
    RunFrames(1);
    EXPECT_THAT(lengths(), testing::ElementsAre(1, 0.75f, 0.5f));
}

TEST_F(Transitions, AMotionThatIsDisabledPutsItsObjectBack) {
    // The list is built before the loop starts, so all four motions run together and are checked
    // after 0.3, 0.6, 0.9 and 1.2 seconds.
    for (Component* motion :
         std::initializer_list<Component*>{&NewQuad().Add<Jitter>(), &NewQuad().Add<Pulse>(),
                                           &NewQuad().Add<SwayRotation>(), &NewQuad().Add<FadeInFromSide>()}) {
        RunFor(0.3f);
        EXPECT_FALSE(AtRest(motion->Owner())) << TypeName(typeid(*motion));
        motion->SetEnabled(false);
        // No frame runs in between, so disabling itself has to restore the object.
        EXPECT_TRUE(AtRest(motion->Owner())) << TypeName(typeid(*motion));
    }
}

}  // namespace
}  // namespace velo
