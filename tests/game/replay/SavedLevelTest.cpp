/*
 * Checks that saved levels survive a round trip through disk, agree with fixture files from a
 * different serializer, and are refused when damaged or unplayable. Tests build a level in memory,
 * write it to one file in a temporary folder, then load those bytes into a second level and
 * compare the two. Because that file is overwritten by each write, the bytes are kept as strings
 * when a later step needs them. The last two tests pack the file into a zip archive and cover
 * which archives may be unpacked and what must stay untouched when one is refused.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/core/Strings.h"
#include "game/replay/SavedLevel.h"
#include "game/replay/ZipArchiveExtensions.h"
#include "platform/formats/NrbfReader.h"
#include "platform/formats/NrbfWriter.h"
#include "platform/formats/Zip.h"
#include "platform/system/Folders.h"
#include "support/LogCapture.h"
#include "support/RideFixture.h"

namespace velo {
namespace {

using namespace testing;

class LevelFile : public RideFixture {
protected:
    static std::string Fixture(const char* name) { return ReadFile(Folders::Program() / "fixtures" / name).value(); }

    // Gives the smallest level these tests rely on to load: a highway, one car and one hazard.
    // Tests spoil a single thing in a fresh copy, so a refusal can be traced to that change.
    static SavedLevel Course(LevelType type = LevelType::WorldOnly) {
        SavedLevel level(true, type);
        level.SaveFirstSection(1002, "Straight");
        level.SaveCar({.prefabName = "Oil Tanker", .laneNumber = 3});
        level.SaveHazard({.prefabName = "Construction Site"});
        return level;
    }

    // Takes the level by value, so saving cannot alter the caller's object, which some tests
    // compare with afterwards. The check is EXPECT because the fatal ASSERT macros only work in
    // functions returning void.
    std::string Written(SavedLevel level, int steps = -1) {
        EXPECT_TRUE(level.SaveToFile(file, steps));
        return ReadFile(file).value();
    }

    // Must stay declared before the two paths, whose initialisers call it; members are initialised
    // in declaration order.
    TemporaryFolder folder;
    Path file = folder.Location() / "PlayerMatch.zkr";
    Path archive = folder.Location() / "PlayerMatch.zip";
    SavedLevel loaded;
};

/// For each stream of a file, its classes with their members' names, order and wire types.
std::vector<std::set<std::string>> Declarations(std::string_view bytes) {
    static constexpr std::string_view kClasses[] = {
        "LevelType",     "SerHighway",           "SerCar",     "SerHazard",         "SerVector3",
        "SerQuaternion", "SavedMotorcycleState", "SavedState", "TransformSnapshot", "SavedMotorcycleConfig"};
    std::vector<std::set<std::string>> streams;
    // Constructing a stream advances the shared reader, so the loop takes streams back to back
    // until no bytes remain.
    for (ByteReader reader(bytes); reader.Remaining() > 0;) {
        const Nrbf::Stream stream(reader, kClasses);
        std::set<std::string>& classes = streams.emplace_back();
        // Members are appended in their stored order, so a reordered member changes the text,
        // while the set makes the order of the classes themselves irrelevant.
        for (const auto& [name, members] : stream.Classes()) {
            std::string text(name);
            for (const auto& member : members) {
                text += fmt::format(" {}:{}/{}/{}", member.name, static_cast<int>(member.type),
                                    static_cast<int>(member.primitive), member.className);
            }
            // Folds two spellings inside the names into one, so files that differ only there
            // compare equal.
            classes.insert(Replace(text, "Formats,", "Velostrand,"));
        }
    }
    return streams;
}

TEST_F(LevelFile, ReadsWhatAnotherSerializerWrote) {
    // The order matters: the ghost comes last, so the snapshot checks after the loop see its data.
    // Reusing one object also shows that loading replaces the old contents, since 40 cars must not
    // become 80.
    for (const auto& [name, highway] : {std::pair("world.zkr", 1001), std::pair("ghost.zkr", 1003)}) {
        ASSERT_TRUE(loaded.LoadFromStream(Fixture(name)));
        EXPECT_EQ(loaded.LevelType(), highway == 1001 ? LevelType::WorldOnly : LevelType::GhostReplay);
        EXPECT_EQ(loaded.GetHighway(), (SerHighway{highway, 0, std::vector<std::string>(20, "Straight")}));
        ASSERT_THAT(loaded.GetCars(), SizeIs(40));
        EXPECT_EQ(loaded.GetCars()[1].startPos, Vec3(-4, 0, 490));
        EXPECT_THAT(loaded.GetHazards(), AllOf(SizeIs(25), Each(Field(&SerHazard::prefabName, "Construction Site"))));
    }
    const auto& [states, transforms] = loaded.GetSnapshots();
    EXPECT_EQ(loaded.RecordingLength(), 850);
    ASSERT_THAT(states, SizeIs(850));
    EXPECT_EQ(states.back().points, 330);
    EXPECT_TRUE(states.front().alive);
    EXPECT_NEAR(transforms.at(0).snapshots.at(849).localPosition.z, 4075.2f, 0.01f);
    EXPECT_EQ(transforms[0].snapshots[0].localRotation, Quat(0, 0, 1, 0));
}

TEST_F(LevelFile, WritesTheSameClassesAndValuesAsThatSerializer) {
    for (const char* name : {"world.zkr", "ghost.zkr"}) {
        SavedLevel original;
        ASSERT_TRUE(original.LoadFromStream(Fixture(name)));
        // Declarations and values are compared separately, because a file could load with equal
        // values and still declare different member types.
        const std::string ours = Written(original);
        EXPECT_EQ(Declarations(ours), Declarations(Fixture(name)));

        ASSERT_TRUE(loaded.LoadFromFile(file));
        EXPECT_EQ(loaded.GetHighway(), original.GetHighway());
        EXPECT_EQ(loaded.GetCars(), original.GetCars());
        EXPECT_EQ(loaded.GetHazards(), original.GetHazards());
        EXPECT_EQ(loaded.GetSnapshots(), original.GetSnapshots());
    }
}

TEST_F(LevelFile, AGhostKeepsTheStepsThatWereRecordedAndHadRoomFor) {
    Ride();
    // The recording length follows the step count passed to saving, while the stored snapshots
    // stop at 7500: 8000 steps report 8000 but keep 7500.
    for (const auto& [steps, stored] : {std::pair(30, 30), std::pair(8000, 7500)}) {
        SavedLevel ghost = Course(LevelType::GhostReplay);
        ghost.SetConfig("Hellcat:,NoHelmet", "Hog");
        // A single snapshot at the last index, 29 or 7999, is enough, as the stored count depends
        // on the steps and not on how often this is called.
        ghost.SnapshotPlayer(steps - 1, Rider());
        Written(ghost, steps);
        ASSERT_TRUE(loaded.LoadFromFile(file));
        EXPECT_EQ(loaded.RecordingLength(), steps);
        EXPECT_THAT(loaded.GetSnapshots().snapshots, SizeIs(stored));
        EXPECT_THAT(loaded.GetSnapshots().transformSnapshots.at(0).snapshots, SizeIs(stored));
        EXPECT_EQ(loaded.GetMotorcycleConfig(), ghost.GetMotorcycleConfig());
    }
}

TEST_F(LevelFile, OneThatCannotBePlayedIsRefusedAndLeavesNothingBehind) {
    // Lambdas without captures convert to plain function pointers, which lets the table hold them.
    // Saving accepts these levels; only loading refuses them.
    const std::pair<const char*, void (*)(SavedLevel&)> faults[] = {
        {"highway 999", [](SavedLevel& level) { level.SaveFirstSection(999, "Straight"); }},
        {"highway 1004", [](SavedLevel& level) { level.SaveFirstSection(1004, "Straight"); }},
        {"car in lane 4", [](SavedLevel& level) { level.SaveCar({.laneNumber = 4}); }},
        {"hazard in lane -1", [](SavedLevel& level) { level.SaveHazard({.laneNumber = -1}); }},
        {"not a number", [](SavedLevel& level) { level.SaveCar({.laneOffset = NAN}); }},
        {"infinitely far",
         [](SavedLevel& level) {
             level.SaveHazard({.position = {0, 0, INFINITY}});
         }},
        {"endless name", [](SavedLevel& level) { level.SaveSection(std::string(1000, 'a')); }},
        {"no hazard", [](SavedLevel& level) { level.Clear(), level.SaveCar({}); }},
        {"no car", [](SavedLevel& level) { level.Clear(), level.SaveHazard({}); }},
    };
    const std::string sound = Written(Course());
    for (const auto& [fault, spoil] : faults) {
        // Filled with a good level first, so the emptiness check below proves that a refused load
        // clears earlier contents.
        ASSERT_TRUE(loaded.LoadFromStream(sound));
        SavedLevel level = Course();
        spoil(level);
        EXPECT_FALSE(loaded.LoadFromStream(Written(level))) << fault;
        EXPECT_TRUE(loaded.GetCars().empty() && !loaded.GetHighway()) << fault;
    }
    EXPECT_FALSE(loaded.LoadFromStream(Written(Course(LevelType::GhostReplay), 0))) << "no steps";
    // The unmodified bytes loaded in the loop above, so the refusal here comes from the swapped
    // number alone.
    EXPECT_FALSE(loaded.LoadFromStream(Replace(sound, Nrbf::Write(60), Nrbf::Write(61)))) << "version 61";
}

TEST_F(LevelFile, ARefusedFileIsLoggedWithItsNameAndWhy) {
    const LogCapture log;
    const std::string sound = Written(Course());
    SavedLevel unknownHighway = Course(), outsideTheLanes = Course(), notANumber = Course();
    unknownHighway.SaveFirstSection(999, "Straight");
    outsideTheLanes.SaveCar({.laneNumber = 4});
    notANumber.SaveCar({.laneOffset = NAN});
    // Half a file can fail at various points, so that case expects only the general wording, while
    // the others name their reason.
    const std::pair<std::string, std::string> cases[] = {{sound.substr(0, sound.size() / 2), "is refused: "},
                                                         {Written(unknownHighway), "no highway"},
                                                         {Written(outsideTheLanes), "outside the lanes"},
                                                         {Written(notANumber), "not finite"}};
    for (const auto& [bytes, why] : cases) {
        ASSERT_TRUE(WriteFileAtomically(file, bytes));
        // Counted just before loading, so exactly one new line must come from the refusal.
        const size_t before = log.Lines().size();
        EXPECT_FALSE(loaded.LoadFromFile(file)) << why;
        ASSERT_EQ(log.Lines().size(), before + 1) << why;
        EXPECT_THAT(log.Lines().back(),
                    AllOf(StartsWith("REPLAY: the level file "), HasSubstr("PlayerMatch.zkr"), HasSubstr(why)));
    }
}

TEST_F(LevelFile, TravelsInAnArchiveThatReplacesALongerFile) {
    const std::string level = Written(Course());
    ASSERT_TRUE(ZipArchiveExtensions::CreateFromFile(archive, file));
    EXPECT_LT(ReadFile(archive)->size(), level.size());

    // Doubling the file makes it longer than the packed one; the later equality check would fail
    // if extraction left the old tail behind.
    WriteFileAtomically(file, level + level);
    // Without permission to overwrite, the existing file makes extraction fail.
    EXPECT_FALSE(ZipArchiveExtensions::ExtractToDirectory(archive, folder.Location(), false));
    EXPECT_TRUE(ZipArchiveExtensions::ExtractOnly(archive, file));
    EXPECT_EQ(ReadFile(file), level);

    // Covers an entry that is only a folder, a file whose parent folder does not exist yet, and an
    // overwrite by shorter content.
    WriteFileAtomically(archive, Zip::Pack({{"empty/", ""}, {"deep/down.txt", "here"}, {"PlayerMatch.zkr", "new"}}));
    EXPECT_TRUE(ZipArchiveExtensions::ExtractToDirectory(archive, folder.Location(), true));
    EXPECT_EQ(ReadFile(folder.Location() / "deep/down.txt"), "here");
    EXPECT_EQ(ReadFile(file), "new");

    WriteFileAtomically(archive, Zip::Pack({}));
    EXPECT_TRUE(ZipArchiveExtensions::ExtractToDirectory(archive, folder.Location(), true));
}

TEST_F(LevelFile, AHostileArchiveWritesNothing) {
    const Path inner = folder.Location() / "data";
    create_directory(inner);
    // The names below aim at "out" beside the target folder, so both that path and the folder
    // itself are checked.
    const auto untouched = [&] { return is_empty(inner) && !FileExists(folder.Location() / "out"); };

    // One byte above the size limit, and all zeros so that it packs small.
    const Zip::Entry bomb{"big", std::string(SavedLevel::kMaxFileBytes + 1, 0)};
    for (const Zip::Entry& entry : {{"../out"}, {"a/../../out"}, {folder.Location() / "out"}, {"..\\out"}, bomb}) {
        // The acceptable entry comes first, so a refusal must also leave no trace of entries
        // preceding the bad one.
        WriteFileAtomically(archive, Zip::Pack({{"harmless", "x"}, entry}));
        EXPECT_FALSE(ZipArchiveExtensions::ExtractToDirectory(archive, inner, true)) << entry.name;
        EXPECT_TRUE(untouched()) << entry.name;
    }
    // No entry, one with another name, and the right one with a companion: extracting a single
    // file demands exactly that file, though an empty archive is fine for a whole directory.
    const std::vector<Zip::Entry> notJustAGhost[] = {{}, {{"Player.bsf"}}, {{"PlayerMatch.zkr"}, {"Settings.json"}}};
    for (const auto& entries : notJustAGhost) {
        WriteFileAtomically(archive, Zip::Pack(entries));
        EXPECT_FALSE(ZipArchiveExtensions::ExtractOnly(archive, inner / "PlayerMatch.zkr"));
        EXPECT_TRUE(untouched());
    }
}

}  // namespace
}  // namespace velo
