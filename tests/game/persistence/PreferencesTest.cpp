/*
 * Checks that preferences, time stamps and settings last through a restart, and what a reader gets
 * when a stored value is missing or fails its check. Most cases write through a manager, call
 * Restart() and read back through the same static calls or singleton. CloudPrefs and PlayerPrefsx
 * share their keys, which lets a test change a value behind the back of its check. The Config test
 * stands apart: it uses no fixture and lays a settings file into a temporary data folder.
 */
#include "game/persistence/CloudPrefs.h"
#include "game/persistence/DeviceManager.h"
#include "game/persistence/SettingsManager.h"
#include "game/persistence/TimestampManager.h"
#include "platform/system/Config.h"
#include "support/PlayerDataFixture.h"

namespace velo {
namespace {

using namespace testing;
using PlayerPreferences = PlayerDataFixture;

TEST_F(PlayerPreferences, ACheckedValueThatWasTamperedWithReadsAsTheDefault) {
    PlayerPrefsx::SetInt("Best", -5);
    PlayerPrefsx::SetString("Name", "Ann");
    PlayerPrefsx::SetStringArray("Mixed", {"1", "x", "-3"});
    Restart();
    // The check is stored under the key's name with "check" added. Its exact text is pinned
    // because computing it in another way would make values stored earlier fail and read as
    // defaults.
    EXPECT_EQ(Preferences::Current().GetString("Bestcheck"), "3cc5932fa55995941e5a35651e3aa806");
    EXPECT_EQ(PlayerPrefsx::GetInt("Best", 7), -5);
    EXPECT_EQ(PlayerPrefsx::GetString("Name"), "Ann");
    // An item that is no number is logged and left out, so the result can be shorter than the
    // stored array.
    EXPECT_THAT(PlayerPrefsx::GetIntArray("Mixed"), ElementsAre(1, -3));
    EXPECT_THAT(log.Lines(), testing::Contains("failed to parse: x for: Mixed"));

    // These writes leave the check entries as they were. The stored 6 then no longer matches its
    // check, and the checked reader gives the caller's default of 7, neither 6 nor the earlier -5.
    CloudPrefs::SetInt("Best", 6);
    CloudPrefs::SetString("Name", "Eve");
    EXPECT_EQ(PlayerPrefsx::GetInt("Best", 7), 7);
    EXPECT_EQ(CloudPrefs::GetStringX("Name", "nobody"), "nobody");
    // Without a default to fall back on, the stored text is returned even though its check fails.
    EXPECT_EQ(CloudPrefs::GetStringX("Name"), "Eve");

    PlayerPrefsx::DeleteKey("Best");
    EXPECT_FALSE(PlayerPrefsx::HasKey("Best") || PlayerPrefsx::HasKey("Bestcheck"));
}

TEST_F(PlayerPreferences, StampsOutlastARestartUnlessClearedOrNoLongerADate) {
    TimestampManager::i()->StampTime("Boost Reward");
    TimestampManager::i()->StampTime("Ahead", Clock::LocalNow().AddSeconds(7200));
    TimestampManager::i()->StampTime("Cleared");
    TimestampManager::i()->ClearStamp("Cleared");
    Clock::Advance(90.5);
    Restart();
    // The half second shows how fractions are treated: 90.5 reads as 90, while 90.5 - 7200 =
    // -7109.5 reads as -7110 and is not cut toward zero.
    EXPECT_EQ(TimestampManager::i()->SecondsSinceStamp("Boost Reward"), 90);
    EXPECT_EQ(TimestampManager::i()->SecondsSinceStamp("Ahead"), -7110);
    EXPECT_EQ(TimestampManager::i()->SecondsSinceStamp("Cleared"), -1);

    // A part that fails its check is taken from the present, and February has no 31st.
    TimestampManager::i()->StampTime("Odd", *DateTime::Parse("2027-01-31 08:00:00"));
    // Only the month is overwritten, so it fails its check and the clock's month replaces it. Day
    // 31 with February is no date, and the stamp then reads as -1, like one that was cleared.
    Preferences::Current().SetInt("LastMonthOdd", 5);
    Clock::Set(DateTime::Parse("2027-02-10 12:00:00"));
    Restart();
    EXPECT_EQ(TimestampManager::i()->SecondsSinceStamp("Odd"), -1);
}

TEST_F(PlayerPreferences, SettingsLastAndAnnounceOnlyChanges) {
    std::vector<std::pair<bool, bool>> heard;
    // The listener also records what UseAudio() says during the call. The pair (false, true) shows
    // that the event carries the new value while the manager still reports the old one.
    const Subscription listening = SettingsManager::audioChangedEvent.Subscribe(
        [&](bool on) { heard.emplace_back(on, SettingsManager::i()->UseAudio()); });
    SettingsManager::i()->SetAudio(true);
    SettingsManager::i()->SetAudio(false);
    EXPECT_THAT(heard, ElementsAre(Pair(false, true)));

    // Stamped before the settings change, since the stamp must be gone at the end; a restart alone
    // keeps stamps.
    TimestampManager::i()->StampTime("TouchControlsShow");
    SettingsManager::i()->SetAccelerometerInput(false);
    SettingsManager::i()->SetTurnSensitivity(1.7f);
    Restart();
    const SettingsManager& settings = *SettingsManager::i();
    EXPECT_FALSE(settings.UseAudio() || settings.UseAccelerometerInput());
    EXPECT_TRUE(settings.UseCloudSave() && settings.UseNotifications());
    // With a sensitivity of 1.7 an input of 10 gives 12.5 and not 17, so the sensitivity is not
    // used as a plain factor.
    EXPECT_EQ(settings.ModifyTurnInput(10), 12.5f);
    EXPECT_EQ(TimestampManager::i()->SecondsSinceStamp("TouchControlsShow"), -1);
    EXPECT_THAT(DeviceManager::i()->GetDetailedVersionStr(), MatchesRegex(R"(v[0-9.]+ \([0-9?]+\))"));
}

TEST(Config, AFileInTheDataFolderReplacesSingleSettings) {
    // The first file sets one known text setting, which is taken; its number for the salt and its
    // unknown names change nothing. The second cannot be parsed, so the built-in values stand.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"cipher": {"saveKey": "11112222", "salt": 5, "typo": "x"}, "stray": 1})", "11112222"},
        {"{ not JSON", "73920581"},
    };
    for (const auto& [overrides, saveKey] : cases) {
        const TemporaryFolder folder;
        const DataFolder data(folder.Location());
        WriteFileAtomically(folder.Location() / "Settings.json", overrides);
        EXPECT_EQ(Config::Text("cipher.saveKey"), saveKey);
        EXPECT_EQ(Config::Text("cipher.salt"), "VelostrandSa1t");
        // A name that only the override file has stays unknown, and asking for it throws.
        EXPECT_ANY_THROW(Config::Text("cipher.typo"));
    }
}

}  // namespace
}  // namespace velo
