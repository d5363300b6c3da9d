/*
 * Checks that the player's record is written whole or not at all, that a file which cannot be read
 * is kept, and that the format matches a file from another writer. The tests save through
 * PlayerDataManager, load the record again and compare the gas caps, which stand for the whole
 * record. Writes are disturbed by links in the place of the temporary file, by size limits and by
 * killing a forked child at its system calls. The last test covers the encryption on its own.
 */
#include <csignal>

#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/frame/TutorialState.h"
#include "game/persistence/Encryptx.h"
#include "game/store/BoostManager.h"
#include "platform/formats/Cipher.h"
#include "platform/formats/FormatError.h"
#include "platform/formats/NrbfReader.h"
#include "platform/formats/NrbfWriter.h"
#include "support/PlayerDataFixture.h"

namespace velo {
namespace {

using namespace testing;

class SaveFile : public PlayerDataFixture {
protected:
    // Neither is 0, which is what a player made for an unreadable file has, so the number read
    // back tells which record was loaded. Both have three digits, so that the two records are
    // equally long.
    static constexpr int kOld = 111, kNew = 222;

    static bool SaveWith(int gasCaps) {
        // The value stays in memory when the save fails, so a later save can write it without
        // setting it again.
        Save().SetGasCaps(gasCaps);
        return PlayerDataManager::i()->SavePlayer(false);
    }

    static int GasCapsOnDisk() {
        // Loading replaces the player in memory, so after this call Save() is the record from the
        // disk and no longer what the test had set.
        PlayerDataManager::i()->LoadPlayer();
        return Save().GasCaps();
    }

    /// Saves `kNew` in a child process, which exits with 0 when the save says that it succeeded.
    static pid_t SaveInChild(const std::function<void()>& prepare) {
        // The child works on a copy of the process, so limits, signal handlers and tracing set up
        // by `prepare` do not touch the test itself.
        const pid_t child = fork();
        if (child != 0) return child;
        prepare();
        // _exit skips the exit handlers and destructors, which belong to the parent's test run and
        // must not run a second time in the child.
        _exit(SaveWith(kNew) ? 0 : 1);
    }

    static int Await(pid_t child) {
        int status = 0;
        // Returns the raw status, to be read with the WIF macros. For a traced child the wait also
        // ends at each stop, not only at its end.
        waitpid(child, &status, 0);
        return status;
    }

    Path file = Folders::Data() / "Player.bsf";
};

TEST_F(SaveFile, ANewPlayerHasTheDefaultsAndTheOnboardingPathUntilItIsRemoved) {
    EXPECT_TRUE(PlayerDataManager::i()->NewLocalPlayerCreated());
    EXPECT_THAT(Save().UnlockedItems(),
                AllOf(SizeIs(8), testing::Contains("SpeedJunkie"), testing::Contains("PatriotEngineStock")));
    EXPECT_EQ(Save().SelectedMotorcycle(), "Patriot:PatriotPaintRed,PatriotWheelsStock,PatriotEngineStock");
    EXPECT_THAT(
        Save().CurrentChallengePaths(),
        ElementsAre(
            "Challenge Path 19;0;;Tutorial-Basic,Tutorial-Scorer;25:GasCaps,50:GasCaps,TutorialChallengePathTable"));

    Save().RemoveChallengePath("Challenge Path 19");
    RunFor(3.5f);
    ASSERT_TRUE(SaveWith(40));
    int announcements = 0;
    const Subscription listening =
        PlayerDataManager::playerLoadedEvent.Subscribe([&](auto&, bool) { ++announcements; });
    Restart();
    RunFrames(3);
    EXPECT_EQ(announcements, 2);
    EXPECT_FALSE(PlayerDataManager::i()->NewLocalPlayerCreated());
    EXPECT_EQ(Save().GasCaps(), 40);
    EXPECT_EQ(Save().SecondsPlayed(), 2);
    EXPECT_THAT(Save().CurrentChallengePaths(), IsEmpty());

    // Once the tutorial is complete, even a newly created player starts without the onboarding
    // path.
    TutorialState::i().Complete();
    EXPECT_THAT(PlayerDataManager::i()->CreatePlayer().CurrentChallengePaths(), IsEmpty());
}

TEST_F(SaveFile, ReadsAndWrapsAsAnotherWriterDoes) {
    copy_file(Fixture("Player.bsf"), file);
    Restart();
    EXPECT_THAT(std::tuple(Save().GasCaps(), Save().Boosts(), Save().EngineParts(), Save().Keys()),
                FieldsAre(1234, 2.5f, 56, 7));
    // Of 2.5 boosts the current tank holds the fraction, 0.5.
    EXPECT_EQ(BoostManager::i()->CurrentBoostTankAmount(), 0.5f);

    const std::string theirs = ReadFile(file).value();
    ByteReader reader(theirs);
    // Only the wrapping is compared: the encrypted text is taken out of their file and wrapped
    // again unchanged. Encrypting anew would give other bytes each time.
    EXPECT_EQ(Nrbf::Write(std::string(Nrbf::Stream(reader, {}).Root().AsString())), theirs);
}

TEST_F(SaveFile, AnUnreadableOneIsKeptAside) {
    // Each entry fails at a later step: no bytes, no record, a record of a number, an empty text,
    // a text under another key, and a text that decrypts to JSON but not to an object.
    const std::string unreadable[] = {"",
                                      "rubbish",
                                      Nrbf::Write(5),
                                      Nrbf::Write(std::string()),
                                      Nrbf::Write(Encryptx::EncryptStringAES(R"({"gasCaps": 5})", "another key")),
                                      Nrbf::Write(Encryptx::EncryptStringAES("[]", "73920581"))};
    for (const std::string& bytes : unreadable) {
        WriteFileAtomically(file, bytes);
        EXPECT_EQ(GasCapsOnDisk(), 0);
        // A file that cannot be read does not count as a missing one, although the player gets the
        // same empty values.
        EXPECT_FALSE(PlayerDataManager::i()->NewLocalPlayerCreated());
        EXPECT_TRUE(SaveWith(kNew));
        // The save has replaced the record by now, so the old bytes must have been set aside
        // unchanged before that.
        EXPECT_EQ(ReadFile(Folders::Data() / "Player.bsf.damaged"), bytes);
        RemoveFile(Folders::Data() / "Player.bsf.damaged");
    }
    EXPECT_THAT(log.Lines(), testing::Contains(StartsWith("Player loading exception ")).Times(std::size(unreadable)));
}

TEST_F(SaveFile, AWriteThatFailsLeavesTheOldRecordAndIsTriedAgain) {
    // The temporary file cannot be opened; the disk is full; the file cannot be synced.
    for (const char* obstacle : {"/", "/dev/full", "/dev/null"}) {
        ASSERT_TRUE(SaveWith(kOld));
        const std::optional<std::string> before = ReadFile(file);
        // The save writes to this name first, and opening it follows the link to the obstacle. The
        // link is made after the first save, which needs the name free.
        std::filesystem::create_symlink(obstacle, Folders::Data() / "Player.bsf.tmp");
        EXPECT_FALSE(SaveWith(kNew)) << obstacle;
        EXPECT_EQ(ReadFile(file), before) << obstacle;

        // Nothing is set again and the link is not removed here: the failed save must have cleared
        // its temporary file and must still regard the value as unsaved.
        EXPECT_TRUE(PlayerDataManager::i()->SavePlayer(false));
        EXPECT_EQ(GasCapsOnDisk(), kNew) << obstacle;
    }
}

TEST_F(SaveFile, RunningOutOfRoomOrDyingInMidWriteLeavesTheOldRecord) {
    // A record that has been read back once keeps its size from then on.
    ASSERT_TRUE(SaveWith(kOld) && GasCapsOnDisk() == kOld && SaveWith(kOld));
    // The new record is as long as the old, so each limit, up to one byte short of the full size,
    // cuts the write off.
    for (const rlim_t room : {rlim_t{0}, rlim_t{1}, file_size(file) / 2, file_size(file) - 1}) {
        for (const bool dies : {false, true}) {
            const int status = Await(SaveInChild([=] {
                const rlimit limit{room, room};
                setrlimit(RLIMIT_FSIZE, &limit);
                // Ignoring the signal makes the write return an error, which the save must report.
                // Otherwise the handler kills the process in mid-write, with no chance to tidy up.
                // The plus turns the lambda into a function pointer, the type of SIG_IGN.
                std::signal(SIGXFSZ, dies ? +[](int) { raise(SIGKILL); } : SIG_IGN);
            }));
            EXPECT_NE(status, 0);
            EXPECT_EQ(WIFSIGNALED(status), dies);
            EXPECT_EQ(GasCapsOnDisk(), kOld) << room;
        }
    }
}

TEST_F(SaveFile, BeingKilledAtAnySystemCallLeavesTheOldRecordOrTheNew) {
    std::vector<int> outcomes;
    // Each round lets the child get one stop further than the last before killing it, until a
    // child reaches its end first.
    for (int survivedStops = 0;; ++survivedStops) {
        ASSERT_TRUE(SaveWith(kOld));
        const pid_t child = SaveInChild([] {
            // A refusal ends the child at once, which the parent sees as a child that is not
            // stopped. The SIGSTOP holds the child before its save, so that round 0 kills it with
            // nothing written.
            if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(1);
            raise(SIGSTOP);
        });
        int status = Await(child);
        if (!WIFSTOPPED(status)) GTEST_SKIP() << "processes cannot be traced here";
        // The child stops before and after each call.
        for (int stop = 0; stop < survivedStops && WIFSTOPPED(status); ++stop) {
            ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
            status = Await(child);
        }
        // The child finished within the allowed stops, so there is no later point left to kill it
        // at.
        if (!WIFSTOPPED(status)) break;
        kill(child, SIGKILL);
        // Waits until the child is really gone, so that it cannot write while the record is read.
        Await(child);
        outcomes.push_back(GasCapsOnDisk());
    }
    EXPECT_THAT(outcomes, Each(AnyOf(kOld, kNew)));
    // Killed before its first call, the save left the old record; killed after its last, the new one. Between them the
    // order is not checked: under a sanitizer the calls of one child are not those of the next.
    ASSERT_FALSE(outcomes.empty());
    EXPECT_EQ(outcomes.front(), kOld);
    EXPECT_EQ(outcomes.back(), kNew);
}

TEST_F(SaveFile, TheCipherIsFreshEachTimeAndNamesWhatIsWrong) {
    const std::string first = Encryptx::EncryptStringAES("x", "key"), second = Encryptx::EncryptStringAES("x", "key");
    // 48 characters of Base64 hold 36 bytes, which fits a length of 4, an initialization vector of
    // 16 and one AES block of 16.
    EXPECT_THAT(first, AllOf(SizeIs(48), Ne(second)));
    EXPECT_EQ(Encryptx::DecryptStringAES(second, "key"), "x");
    EXPECT_THROW(Encryptx::EncryptStringAES("", "key"), std::invalid_argument);

    // The first text is too short to hold the four bytes of a length. The second announces
    // 0x7FFFFFFF bytes, low byte first, and only six follow. The others have padding where Base64
    // allows none.
    const std::pair<std::string, const char*> cases[] = {
        {ToBase64("ab"), "Stream did not contain properly formatted byte array"},
        {ToBase64("\xFF\xFF\xFF\x7F short"), "Did not read byte array properly"},
        {"AA=A", "the text is not Base64"},
        {"====", "the text is not Base64"},
    };
    for (const auto& damaged : cases) {
        EXPECT_THAT([&] { Encryptx::DecryptStringAES(damaged.first, "key"); },
                    ThrowsMessage<FormatError>(damaged.second));
    }
}

}  // namespace
}  // namespace velo
