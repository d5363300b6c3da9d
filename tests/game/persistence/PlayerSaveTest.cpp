/*
 * Pins down the stored form of the player's save and of the small texts inside it: challenges,
 * paths, events and loadouts. Records are written to JSON and read back through both readers, the
 * one for the file and the one for the database. The setters are checked through the keys they
 * mark as changed, because a partial cloud update carries nothing else. Dates are worked out from
 * the fixture's clock, which starts at noon on Monday, 4 January 2027.
 */
#include <nlohmann/json.hpp>

#include "game/persistence/ChallengeSave.h"
#include "game/persistence/Cloud.h"
#include "game/persistence/EventSave.h"
#include "game/rider/ConfiguredItem.h"
#include "support/PlayerDataFixture.h"

namespace velo {
namespace {

using namespace testing;
using CVN::Cloud;
using SaveRecord = PlayerDataFixture;

TEST_F(SaveRecord, AFreshOneHasItsStoredForm) {
    // The text is compared as a whole, so the order of the keys counts too. Some unset texts are
    // stored as null and others as "", and `boosts` is a text with two decimals. Empty lists such
    // as `unlockedItems` are left out.
    EXPECT_EQ(PlayerSave().GetJson(),
              R"({"messagingToken":null,"creationTime":"2027-01-04 12:00:00","saveVersion":210,"gameVersion":220,)"
              R"("secondsPlayed":-1,"lastUpdateTimeUTC":"2000-01-01 00:00:00","lastBundleVersion":null,)"
              R"("lastDeviceName":null,"lastOSName":null,"gasCaps":0,"boosts":"3.00","engineParts":0,"keys":0,)"
              R"("unlockLevel":0,"selectedCharacter":"","selectedMotorcycle":"","lastChallengeUpdateTime":null,)"
              R"("challengeMultiRunProgress":0,"currentChallengePaths":"","currentEvents":"","lastEvent":null,)"
              R"("playerVersusSkill":0,"playerVersusWins":0,"playerVersusLosses":0,"mapRewardBoxProgress":0})");
}

TEST_F(SaveRecord, EveryStoredKeySurvivesBothReaders) {
    // Nearly every value differs from the others, so two keys mixed up by a reader would show. The
    // thousands separator in `boosts` and the empty item in "h,,i" have to come back unchanged.
    const std::string full =
        R"({"messagingToken":"t","creationTime":"2026-02-03 04:05:06","saveVersion":210,"gameVersion":220,)"
        R"("gameCenterId":"a","gameCenterTeamId":"b","googlePlayId":"c","gangId":"d","secondsPlayed":1,)"
        R"("lastUpdateTimeUTC":"2026-03-04 05:06:07","lastBundleVersion":"e","lastDeviceName":"f","lastOSName":"g",)"
        R"("gasCaps":2,"boosts":"1,234.50","engineParts":3,"keys":4,"unlockedItems":"h,,i","unlockLevel":5,)"
        R"("selectedCharacter":"j","selectedMotorcycle":"k","lastChallengeUpdateTime":"2026-04-05 06:07:08",)"
        R"("challengeMultiRunProgress":6,"currentChallenges":{"0":"l"},"completedChallenges":{"0":"n","1":"m"},)"
        R"("currentChallengePaths":{"0":"o"},"currentEvents":{"0":"p"},"lastEvent":"q","playerVersusSkill":7,)"
        R"("playerVersusWins":8,"playerVersusLosses":9,"mapRewardBoxProgress":10})";
    PlayerSave fromFile, fromDatabase;
    fromFile.SetFromJson(full);
    fromDatabase.SetFromDataSnapshot(ParseJson(full));
    EXPECT_EQ(fromFile.GetJson(), full);
    EXPECT_EQ(fromDatabase.GetJson(), full);

    // The readers differ on an empty text for a list: the file's keeps the challenges it had, the
    // database's clears them. A null inside an array is skipped.
    const Json lists = ParseJson(R"({"currentChallenges": "", "currentEvents": ["x", null, "y"]})");
    fromFile.SetFromDictionary(lists);
    fromDatabase.SetFromDataSnapshot(lists);
    EXPECT_THAT(fromFile.CurrentChallenges(), ElementsAre("l"));
    EXPECT_THAT(fromDatabase.CurrentChallenges(), IsEmpty());
    EXPECT_THAT(fromDatabase.CurrentEvents(), ElementsAre("x", "y"));
}

TEST_F(SaveRecord, ASetterMarksEveryKeyThatItChangesAndNoChangeMarksNothing) {
    // The entries run in this order on one save, so `RemoveEvent` finds what `SetEvents` put in,
    // and the checks after the loop see the sum of them all.
    void (*const changes[])(PlayerSave&) = {
        [](PlayerSave& save) { save.UnlockItem("Hog"); },
        [](PlayerSave& save) { save.SetUnlockLevel(60, 50); },
        [](PlayerSave& save) { save.SetCharacter("a", "b", "c", "d", "e", "f", "g"); },
        [](PlayerSave& save) { save.SetKeys(1), save.SetEngineParts(2), save.SetBoosts(0.5f); },
        [](PlayerSave& save) { save.SetPlayerVersusSkill(3, true), save.SetPlayerVersusSkill(2, false); },
        [](PlayerSave& save) { save.SetMultiRunChallengeProgress(4); },
        [](PlayerSave& save) { save.CompleteChallenge("a", ChallengeType::Regular); },
        [](PlayerSave& save) { save.SetChallenges({"b;0;1:Keys;7"}); },
        [](PlayerSave& save) { save.CompleteChallengePathChallenge("Challenge Path 19", -1); },
        [](PlayerSave& save) { save.SetEvents({"e;1;2027-02-01;"}); },
        [](PlayerSave& save) { save.RemoveEvent("e"); },
    };
    for (const auto change : changes) {
        Save().ClearDirty();
        // Stands for the cloud's copy. It receives just the marked changes and must then equal the
        // whole save; a setter that changed a key without marking it would leave the old value
        // here.
        Json cloud = Save().GetDictValues();
        // Time has to move on, or a changed time stamp would equal the old one and go unnoticed if
        // it were not marked.
        Clock::Advance(1);
        change(Save());
        EXPECT_TRUE(Save().IsDirty());
        cloud.update(ParseJson(Save().GetChangesJson()));
        const Json local = Save().GetDictValues();
        for (const auto& [key, value] : local.items()) EXPECT_EQ(cloud[key], value) << key;
    }
    // The second argument caps the level: 60 with a limit of 50 gives 50.
    EXPECT_EQ(Save().UnlockLevel(), 50);
    EXPECT_FALSE(Save().CompletedChallenge("a"));
    // One win and one loss come from the two skill changes. The last event is still known after
    // the event itself was removed.
    EXPECT_THAT(std::tuple(Save().PlayerVersusWins(), Save().PlayerVersusLosses(), Save().LastEvent()),
                FieldsAre(1, 1, "e"));

    // Setting what is already set, or completing a challenge on an unknown path, must not cause a
    // cloud write.
    Save().ClearDirty();
    Save().UnlockItem("Hog");
    Save().SetCharacter("a", "b", "c", "d", "e", "f", "g");
    Save().CompleteChallengePathChallenge("No Such Path", -1);
    EXPECT_FALSE(Save().IsDirty());
}

TEST_F(SaveRecord, PathsAdvanceToTheirEndAndNoFurther) {
    Save().SetChallengePaths({"X;0;;a,b;1,2,t", "junk", "Y;0;;a;1,t"});
    Save().CompleteChallengePathChallenge("X", 1);
    Save().CompleteChallengePathChallenge("X", -1);
    // The second field is the position. It stops at 2, the number of challenges in "a,b", and the
    // entry that is no path is left alone.
    EXPECT_THAT(Save().CurrentChallengePaths(), ElementsAre("X;2;;a,b;1,2,t", "junk", "Y;0;;a;1,t"));
    Save().RemoveChallengePath("X");
    // Removing a path turns "junk" into an empty text, which keeps its place in the list.
    EXPECT_THAT(Save().CurrentChallengePaths(), ElementsAre("", "Y;0;;a;1,t"));
}

TEST_F(SaveRecord, TheWeekEndsOnTheNextSunday) {
    // From Monday noon to the start of Sunday the 10th is five and a half days. Asked for Monday
    // on a Monday, `NextDate` gives the one a week later.
    EXPECT_EQ(PlayerSave::WeeklyLeaderboardTimeLeft(), 5.5 * 24 * 3600);
    EXPECT_EQ(PlayerSave::NextDate(DayOfWeek::Monday).ToString(), "2027-01-11 00:00:00");
}

TEST_F(SaveRecord, SavedTextsWriteBackOnlyWhenValid) {
    EXPECT_EQ(ChallengeSave("k;15;1:Keys;-7").ToString(), "k;15;1:Keys;-7");
    for (const char* text : {"", "k;15;1:Keys", "k;15;;7"}) EXPECT_EQ(ChallengeSave(text).ToString(), "") << text;
    EXPECT_EQ(ChallengePathSave("P;1;;;r,t").ToString(), "P;1;;;r,t");
    // The position may run from 0 to the number of challenges, so 2 is too far for the single "a".
    // The last field needs one entry more than there are challenges, and the name must not be
    // empty.
    for (const char* text : {"P;2;;a;r,t", "P;-1;;a;r,t", "P;0;;a;r", ";0;;a;r,t"}) {
        EXPECT_EQ(ChallengePathSave(text).ToString(), "") << text;
    }
    // The fourth field may be left out when reading, but is written back as an empty one.
    EXPECT_EQ(EventSave("e;3;2027-02-01").ToString(), "e;3;2027-02-01;");
    EXPECT_EQ(EventSave("e;3;soon").ToString(), "");

    // No expiry means that the path stays open. At the very second of its expiry it is still
    // valid, and one second later it has expired.
    for (const auto& [expiry, expired] :
         {std::pair("", false), {"0", true}, {"2027-01-04 12:00:00", false}, {"2027-01-04 11:59:59", true}}) {
        EXPECT_EQ(ChallengePathSave(fmt::format("P;0;{};a;r,t", expiry)).HasExpired(), expired) << expiry;
    }
}

TEST_F(SaveRecord, LoadoutTextsKeepTheirEmptyParts) {
    // The number is the count of parts after the colon: "Hog:" has one, which is empty. With two
    // colons the text is not split at all and is taken whole as the primary item.
    for (const auto& [text, primary, parts] : {std::tuple("Hog", "Hog", 0),
                                               {"Hog:", "Hog", 1},
                                               {"Hog:,,V8", "Hog", 3},
                                               {"a:b:c", "a:b:c", 0},
                                               {":x", "", 1}}) {
        const ConfiguredItem item(text);
        EXPECT_THAT(std::tuple(item.GetPrimaryItem(), item.SecondaryItemCount(), item.ToString()),
                    FieldsAre(primary, parts, text));
        // The index is one past the last part and gives an empty text.
        EXPECT_EQ(item.GetSecondaryItem(parts), "");
    }
}

TEST_F(SaveRecord, LooseValuesNeverThrow) {
    // Texts are trimmed and may carry a plus sign or capitals. A fraction or a number beyond 32
    // bits gives the integer 0, a number too large for a float gives 0, and the number 1 does not
    // count as true.
    const std::tuple<const char*, int, float, bool> cases[] = {
        {"null", 0, 0, false},        {R"(" +12 ")", 12, 12, false},  {"5.0", 5, 5, false},
        {R"("1.5")", 0, 1.5f, false}, {"3000000000", 0, 3e9f, false}, {"1e300", 0, 0, false},
        {R"("NaN")", 0, 0, false},    {R"(" TRUE")", 0, 0, true},     {"true", 0, 0, true},
        {"1", 1, 1, false},           {"[1]", 0, 0, false},
    };
    for (const auto& [text, integer, number, flag] : cases) {
        const Json value = ParseJson(text);
        EXPECT_THAT(std::tuple(Cloud::ParseInt(value), Cloud::ParseFloat(value), Cloud::ParseBool(value)),
                    FieldsAre(integer, number, flag))
            << text;
    }
    // The same number that is too large for `ParseInt` fits here.
    EXPECT_EQ(Cloud::ParseInt64(ParseJson("3000000000")), 3'000'000'000);
}

}  // namespace
}  // namespace velo
