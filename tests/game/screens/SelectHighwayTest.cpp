/*
 * Taps through the highway picker and compares the chosen ID with the icons' saturation and the
 * checkmark's parent. SetUp must tap SHOW before it looks the screen up. Both tests then read the
 * icons through that one reference.
 */
#include "engine/render/MeshRenderer.h"
#include "game/screens/SelectHighwayScreen.h"
#include "game/world/HighwayManager.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

class SelectHighway : public GameFixture {
protected:
    void SetUp() override {
        Start("Highway Picker");
        Do("tap text \"SHOW\"\nwait 1.5");
        screen = World::Current().FindFirst<SelectHighwayScreen>();
    }

    std::vector<float> Saturations() const {
        std::vector<float> values;
        for (MeshRenderer* icon : screen->iconTransforms) values.push_back(icon->OwnMaterial().GetFloat("_Saturation"));
        return values;
    }

    Ref<SelectHighwayScreen> screen;
};

TEST_F(SelectHighway, AnIconPicksItsHighwayAndAloneKeepsItsColour) {
    const int first = HighwayManager::i()->CurrentHighwayID();
    // IDs count from 1000 and icons from 0: ID 1003 minus 1000 gives the icon at index 3.
    EXPECT_EQ(Saturations()[static_cast<size_t>(first - 1000)], 1);

    Do("tap object \"Highway 4\"\nwait 0.2");
    EXPECT_EQ(HighwayManager::i()->CurrentHighwayID(), 1003);
    EXPECT_THAT(Saturations(), testing::ElementsAre(0, 0, 0, 1));
    EXPECT_EQ(screen->checkmarkTransform->Parent(), &screen->iconTransforms[3]->Owner());
}

TEST_F(SelectHighway, AButtonNamedForNoHighwayPicksNothing) {
    Do("tap object \"Highway 2\"\nwait 0.2");
    // Renaming the fourth icon gives the tap a button that matches no highway; the earlier choice,
    // 1001, has to stand.
    screen->iconTransforms[3]->Owner().SetName("Highway 9");
    Do("tap object \"Highway 9\"\nwait 0.2");
    EXPECT_EQ(HighwayManager::i()->CurrentHighwayID(), 1001);
    EXPECT_THAT(Saturations(), testing::ElementsAre(0, 1, 0, 0));
}

}  // namespace
}  // namespace velo
