/*
 * Feeds JSON text to the remote settings and checks how each value reads as text, whole number and
 * fraction, whatever the case of its key. LoadFromJson tells by its result whether there was
 * anything to use.
 */
#include "game/persistence/RemoteDebugSettingsManager.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

class RemoteDebugSettings : public GameFixture {
protected:
    void SetUp() override { Start("Title"); }
    static RemoteDebugSettingsManager& Manager() { return *RemoteDebugSettingsManager::i(); }
};

TEST_F(RemoteDebugSettings, ReadsEachValueThreeWaysAndFindsKeysInAnyCase) {
    EXPECT_THAT(Manager().jsonURL, testing::EndsWith("/RemoteDebugSettings.json?alt=media&token="
                                                     "3f1c2a9e-7b4d-4e8a-9c61-2d5f0b8e7a34"));
    ASSERT_TRUE(Manager().LoadFromJson(R"({"Gravity": "9.5", "Lanes": 4, "Name": "fast"})"));
    // Loading alone does not switch this on; the reads below do, so the check has to come before
    // them.
    EXPECT_FALSE(Manager().Enabled());
    EXPECT_EQ(Manager().GetSetting("gravity"), "9.5");
    // "9.5" is no whole number and reads as 0, not as 9.
    EXPECT_EQ(Manager().GetSettingI("gravity"), 0);
    EXPECT_FLOAT_EQ(Manager().GetSettingF("GRAVITY"), 9.5f);
    EXPECT_EQ(Manager().GetSettingI("lanes"), 4);
    EXPECT_EQ(Manager().GetSetting("missing"), "");
    EXPECT_TRUE(Manager().Enabled());
}

TEST_F(RemoteDebugSettings, KeepsItsSettingsWhenGivenNothingToLoad) {
    ASSERT_TRUE(Manager().LoadFromJson(R"({"Lanes": 4})"));
    // An empty object counts as nothing to load, so it cannot be used to clear the settings.
    for (const char* json : {"", "{}", "[1, 2]", "not json"}) EXPECT_FALSE(Manager().LoadFromJson(json)) << json;
    EXPECT_EQ(Manager().GetSettingI("Lanes"), 4);
    EXPECT_EQ(Manager().Settings().size(), 1u);
}

}  // namespace
}  // namespace velo
