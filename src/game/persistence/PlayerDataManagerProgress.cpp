/*
 * Turns the saved texts of challenges, challenge paths and events into records, and writes
 * progress back into them. Reads parse the texts of a `PlayerSave` list and skip those that are no
 * valid record. Writes copy the list, replace one text in the copy and hand the whole copy to the
 * `PlayerSave` setter, which marks the key as changed and stamps the time. The amounts for
 * multi-run challenges combine the saved progress with the target score from
 * `ChallengeInfoManager`.
 */
#include "game/persistence/PlayerDataManager.h"
#include "game/scoring/ChallengeInfoManager.h"

namespace velo {
namespace {

template <class Record>
std::vector<Record> AllValid(const PlayerSave::List& texts) {
    std::vector<Record> records(texts.begin(), texts.end());
    // Invalid texts are left out of the result only; the save keeps them.
    std::erase_if(records, [](const Record& record) { return !record.IsValid(); });
    return records;
}

/// The first of the saved texts that is a valid record with that key.
template <class Record>
auto FindHeld(auto& texts, const std::string& key) {
    // Taking the list as `auto&` lets one search serve both callers: `Held` gets a const iterator,
    // `SetProgress` one it can write through. With duplicate keys both use the first valid record,
    // so a read sees what was written.
    return std::ranges::find_if(texts, [&key](const std::string& text) {
        const Record record(text);
        return record.IsValid() && record.key == key;
    });
}

template <class Record>
std::optional<Record> Held(const PlayerSave::List& texts, const std::string& key) {
    const auto held = FindHeld<Record>(texts, key);
    return held == texts.end() ? std::nullopt : std::optional(Record(*held));
}

/// False when there is no such record.
template <class Record>
bool SetProgress(PlayerSave::List& texts, const std::string& key, int progress) {
    const auto held = FindHeld<Record>(texts, key);
    if (held == texts.end()) return false;
    Record record(*held);
    record.progress = progress;
    *held = record.ToString();
    return true;
}

}  // namespace

std::vector<ChallengeSave> PlayerDataManager::GetCurrentChallenges() const {
    return AllValid<ChallengeSave>(playerSave_.CurrentChallenges());
}

std::vector<EventSave> PlayerDataManager::GetCurrentEvents() const {
    return AllValid<EventSave>(playerSave_.CurrentEvents());
}

std::vector<ChallengePathSave> PlayerDataManager::GetCurrentChallengePaths() const {
    auto paths = AllValid<ChallengePathSave>(playerSave_.CurrentChallengePaths());
    std::erase_if(paths, std::mem_fn(&ChallengePathSave::HasExpired));
    return paths;
}

std::optional<ChallengePathSave> PlayerDataManager::GetActiveChallengePath(const std::string& challengePathName) const {
    // Unlike `GetCurrentChallengePaths`, this does not drop expired paths.
    for (ChallengePathSave& path : AllValid<ChallengePathSave>(playerSave_.CurrentChallengePaths())) {
        if (path.challengePathName == challengePathName) return std::move(path);
    }
    return std::nullopt;
}

float PlayerDataManager::GetChallengeMultiRunCompletionAmount(const std::string& key) const {
    const auto challenge = ChallengeInfoManager::i()->GetChallenge(key);
    // A progress of 30 towards 120 gives 0.25, where integer division would give 0. Progress past
    // the target is not capped: 150 gives 1.25. A score of 0 cannot be divided by, so it gives 0,
    // as an unknown challenge does.
    return challenge && challenge->score > 0 ? static_cast<float>(GetChallengeMultiRunProgress(key)) / challenge->score
                                             : 0;
}

int PlayerDataManager::GetPointsLeftForMultiRunChallenge(const std::string& key) const {
    const auto challenge = ChallengeInfoManager::i()->GetChallenge(key);
    return challenge ? std::max(challenge->score - GetChallengeMultiRunProgress(key), 0) : 0;
}

int PlayerDataManager::GetChallengeMultiRunProgress(const std::string& key) const {
    const auto held = Held<ChallengeSave>(playerSave_.CurrentChallenges(), key);
    return held ? held->progress : 0;
}

void PlayerDataManager::SetMultiRunChallengeProgress(const std::string& key, int progress) {
    PlayerSave::List held = playerSave_.CurrentChallenges();
    // Without a valid record for the key the copy is dropped, and nothing is marked or stamped.
    if (SetProgress<ChallengeSave>(held, key, progress)) playerSave_.SetChallenges(std::move(held));
}

std::optional<EventSave> PlayerDataManager::GetEventSaveForEvent(const std::string& key) const {
    return Held<EventSave>(playerSave_.CurrentEvents(), key);
}

void PlayerDataManager::SetEventProgress(const std::string& key, int score) {
    PlayerSave::List held = playerSave_.CurrentEvents();
    if (SetProgress<EventSave>(held, key, score)) playerSave_.SetEvents(std::move(held));
}

}  // namespace velo
