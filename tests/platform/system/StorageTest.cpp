/*
 * Checks that preferences survive being reopened, that unreadable ones are set aside, and that a
 * data folder admits one holder at a time.
 */
#include <gtest/gtest.h>

#include "platform/system/Folders.h"
#include "platform/system/Preferences.h"

namespace velo {
namespace {

class Storage : public testing::Test {
protected:
    TemporaryFolder folder;
    // Built from `folder`, which must stay declared above it.
    const Path file = folder.Location() / "preferences.json";
};

TEST_F(Storage, PreferencesKeepTheirTypesAcrossRestarts) {
    {
        Preferences first(file);
        first.SetInt("count", -3);
        first.SetFloat("whole", 2);
        first.SetFloat("broken", NAN);
        first.SetString("name", "Zoë \"Z\"");
        first.SetInt("gone", 1);
        first.DeleteKey("gone");
    }
    // The first object is gone by now, so these values can only come from the file.
    const Preferences second(file);
    EXPECT_EQ(second.GetInt("count"), -3);
    EXPECT_EQ(second.GetFloat("whole"), 2);
    // A whole float stays a float: asking for an integer gives the default, 7.
    EXPECT_EQ(second.GetInt("whole", 7), 7);
    // NAN comes back as 0 and not as the default 1, so the key itself was kept.
    EXPECT_EQ(second.GetFloat("broken", 1), 0);
    EXPECT_EQ(second.GetString("name"), "Zoë \"Z\"");
    EXPECT_FALSE(second.HasKey("gone"));
}

TEST_F(Storage, DamagedPreferencesAreKeptAside) {
    for (const std::string damage : {"", R"({"a": 1, "b")", "[1]", R"({"a": 1, "b": 99999999999})", R"({"a": {}})"}) {
        ASSERT_TRUE(WriteFileAtomically(file, damage));
        EXPECT_FALSE(Preferences(file).HasKey("a"));
        EXPECT_EQ(ReadFile(Path(file) += ".damaged"), damage);
        // Cleared so that the next round cannot pass on an old copy.
        RemoveFile(Path(file) += ".damaged");
    }
}

TEST_F(Storage, ADataFolderIsHeldByOneAtATime) {
    const Path data = folder.Location() / "new/data";
    {
        const DataFolder held(data);
        EXPECT_EQ(Folders::Data(), data);
        EXPECT_THROW(DataFolder{data}, std::runtime_error);
    }
    // Leaving the scope above released the folder, so it can be taken again.
    EXPECT_NO_THROW(DataFolder{data});
    EXPECT_THROW(DataFolder{data / "lock/under a file"}, std::runtime_error);
}

}  // namespace
}  // namespace velo
