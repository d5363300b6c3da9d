/*
 * Feeds damaged copies of the game's files to the readers that load them, and checks that they
 * refuse or survive them. Each test takes the bytes of a sound file and a Reader that says whether
 * it accepted what it was given. Withstands then tries every shorter prefix, which must be
 * refused, and thousands of random changes, which may be accepted but must not crash.
 */
#include <cstdio>
#include <fstream>

#include "engine/math/Random.h"
#include "game/replay/SavedLevel.h"
#include "game/replay/ZipArchiveExtensions.h"
#include "game/scoring/ChallengeInfoManager.h"
#include "game/scoring/EventInfoManager.h"
#include "game/scoring/RewardInfoManager.h"
#include "game/scoring/StoreInfoManager.h"
#include "game/store/StoreItemContainer.h"
#include "support/PlayerDataFixture.h"

// These find most under the sanitize preset.

namespace velo {
namespace {

class DamagedFiles : public PlayerDataFixture {
protected:
    static constexpr int kFlips = 3000;
    using Reader = std::function<bool(std::string_view)>;

    // Thousands of warnings would bury a failure. The sanitizers' reports do not go through this stream.
    DamagedFiles() { stderr = std::fopen("/dev/null", "w"); }
    // The saved stream goes back into place first, and the one that exchange returns, opened by
    // the constructor, is closed.
    ~DamagedFiles() override { std::fclose(std::exchange(stderr, console_)); }

    /// In memory of just its size, so that reading past the end is caught.
    static bool Offer(const Reader& read, std::string_view bytes) {
        const std::vector<char> exact(bytes.begin(), bytes.end());
        // The copy lives only for this call, so a reader must not keep the view.
        return read({exact.data(), exact.size()});
    }

    static void RefusesEveryTruncation(std::string_view bytes, const Reader& read) {
        // Starts at 0, so empty input must be refused too, and stops one byte short of the whole.
        for (size_t length = 0; length < bytes.size(); ++length) {
            ASSERT_FALSE(Offer(read, bytes.substr(0, length))) << "cut to " << length;
        }
    }

    static void SurvivesFlips(std::string_view bytes, const Reader& read, int flips = kFlips) {
        // The sound bytes must load first; otherwise a reader that refuses everything would pass.
        ASSERT_TRUE(Offer(read, bytes));
        // Seeded with the size, so the same file gets the same damage on each run and a failure
        // can be repeated.
        RandomSequence random(bytes.size());
        int refused = 0;
        for (int flip = 0; flip < flips; ++flip) {
            std::string damaged(bytes);
            for (int count = random.Int(1, 4); count > 0; --count) {
                // Half of the changes flip a single bit, the others mix a random value into the
                // byte.
                random.Pick(damaged) ^=
                    static_cast<char>(random.Chance(0.5f) ? 1 << random.Int(0, 8) : random.Int(1, 256));
            }
            refused += !Offer(read, damaged);
        }
        // Damage to a plain value can leave a file that is still well formed, so only some refusal
        // is asked for, not one per flip.
        EXPECT_GT(refused, 0);
    }

    static void Withstands(std::string_view bytes, const Reader& read) {
        // A failed assertion in here ends only that helper, so the flips are still tried.
        RefusesEveryTruncation(bytes, read);
        SurvivesFlips(bytes, read);
    }

    /// Not synced, which would take most of the time.
    static Path Put(const char* name, std::string_view bytes) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is handed to a reader.
        std::ofstream(Folders::Data() / name, std::ios::binary) << bytes;
        return Folders::Data() / name;
    }

    // A new level for each call, so nothing of one damaged read carries over to the next.
    static bool ReadLevel(std::string_view bytes) { return SavedLevel().LoadFromStream(bytes); }

private:
    // Initialised before the constructor's body runs, and therefore still the original stream.
    std::FILE* console_ = stderr;
};

TEST_F(DamagedFiles, Save) {
    ASSERT_TRUE(PlayerDataManager::i()->SavePlayer(false));
    const std::string enciphered = ReadFile(Folders::Data() / "Player.bsf").value(), plain = Save().GetJson();
    Withstands(enciphered, [](auto bytes) { return PlayerDataManager::i()->LoadPlayer(Put("Damaged.bsf", bytes)); });
    // Damage to the cipher text hardly ever reaches the record's own reader.
    Withstands(plain, [](auto bytes) { return PlayerDataManager::i()->LoadPlayer(Put("Damaged.jsf", bytes)); });
}

TEST_F(DamagedFiles, Level) { Withstands(ReadFile(Fixture("world.zkr")).value(), ReadLevel); }

TEST_F(DamagedFiles, Ghost) {
    // Only 300 flips and no truncations for the full recording; the short one below gets the whole
    // treatment.
    SurvivesFlips(ReadFile(Fixture("ghost.zkr")).value(), ReadLevel, kFlips / 10);

    // In a short one, far more of the damage hits the structure.
    SavedLevel ghost(true, LevelType::GhostReplay);
    ghost.SaveFirstSection(1000, "Straight");
    ghost.SaveCar({});
    ghost.SaveHazard({});
    ASSERT_TRUE(ghost.SaveToFile(Folders::Data() / "Short.zkr", 10));
    Withstands(ReadFile(Folders::Data() / "Short.zkr").value(), ReadLevel);
}

TEST_F(DamagedFiles, Archive) {
    const Path archive = Folders::Data() / "Sound.zip", unpacked = Folders::Data() / "world.zkr";
    ASSERT_TRUE(ZipArchiveExtensions::CreateFromFile(archive, Fixture("world.zkr")));
    Withstands(ReadFile(archive).value(), [&](auto bytes) {
        if (!ZipArchiveExtensions::ExtractOnly(Put("Damaged.zip", bytes), unpacked)) return false;
        // Damage that the archive reader lets through must not have altered the content.
        EXPECT_TRUE(ReadFile(unpacked) == ReadFile(Fixture("world.zkr")));
        return true;
    });
}

TEST_F(DamagedFiles, Catalogues) {
    const std::pair<const char*, Catalogue*> catalogues[] = {{"Challenges.json", ChallengeInfoManager::i().Get()},
                                                             {"Events.json", EventInfoManager::i().Get()},
                                                             {"Items.json", StoreInfoManager::i().Get()},
                                                             {"Rewards.json", RewardInfoManager::i().Get()}};
    for (const auto& entry : catalogues) {
        // The first records stand for all, so that this does not slow down as the catalogues grow.
        std::string text = ReadFile(Folders::Assets() / entry.first).value();
        // Finds the end of a record past the first 2000 characters, or that of the last record if
        // there is none. The cut falls just before the record's closing brace: with a match at
        // 2130, characters 0 to 2129 stay, and the two braces added next close the record and the
        // catalogue.
        const size_t cut = std::min(text.find("},\n\n", 2000), text.rfind("}\n}"));
        text = text.substr(0, cut) + "}}";
        Withstands(text, [&entry](auto bytes) {
            if (!entry.second->LoadFromJson(bytes)) return false;
            // An accepted catalogue must also bear being used, so a reward table is drawn up from
            // whatever was loaded. The result does not matter.
            StoreItemContainer::FromRewardTable("mapRewardDaily0");
            return true;
        });
    }
}

}  // namespace
}  // namespace velo
