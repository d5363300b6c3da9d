/*
 * Caches one voice bank per character and plays random lines from them. Each Play ends in the
 * overload that takes a bank, where Lines maps the situation to a list and AudioManager sounds the
 * pick. The others find the bank first, loading it if need be, so a first line may cost a load.
 */
#include "game/presentation/VOManager.h"

#include <span>

#include "engine/core/Strings.h"
#include "engine/math/Random.h"
#include "game/persistence/BundleManager.h"
#include "game/presentation/AudioManager.h"
#include "game/rider/CharacterManager.h"

namespace velo {
namespace {

// The span views the bank's own list, so the bank must outlive it.
std::span<const AudioClipPtr> Lines(VOManager::Type type, const CharacterVO& bank) {
    using enum VOManager::Type;
    switch (type) {
        case CloseCall:
        case MenuCustomize: return bank.closeCallCrumbs;
        case Crashed: return bank.crashedCrumbs;
        case Gibberish: return bank.gibberishCrumbs.empty() ? bank.crashedCrumbs : bank.gibberishCrumbs;
        case LevelStart: return bank.levelStartCrumbs;
        case MenuIdle: return bank.menuIdleCrumbs;
        case MenuIdleFunny: return bank.menuIdleFunnyCrumbs;
        case PlayAgain: return bank.playAgainCrumbs;
        case MenuLetsRide: return bank.letsRideCrumbs.empty() ? bank.closeCallCrumbs : bank.letsRideCrumbs;
    }
    return {};
}

// The test keeps only a view of the name, so use it while that string lives.
auto Of(std::string_view character) {
    return [character](const auto& bank) { return EqualsIgnoreCase(bank->name, character); };
}

}  // namespace

void VOManager::SetCharacter() { LoadCharacterVO(CharacterManager::i()->GetSelectedCharacterBase()); }

std::shared_ptr<CharacterVO> VOManager::GetCharacterVO(std::string_view character) const {
    const auto found = std::ranges::find_if(characterVO_, Of(character));
    return found == characterVO_.end() ? nullptr : *found;
}

std::shared_ptr<CharacterVO> VOManager::LoadCharacterVO(std::string_view characterID) {
    if (characterID.empty()) return nullptr;
    // The cache is searched by the bank's own name, so that must match the ID for a later call to
    // find it. A failed load is not remembered and is tried again.
    if (auto loaded = GetCharacterVO(characterID)) return loaded;
    const std::string path = CharacterVO::kResourceFolder + std::string(characterID);
    auto bank = BundleManager::i()->Load<CharacterVO>("characters", path);
    if (bank) characterVO_.push_back(bank);
    return bank;
}

// Drops only this manager's share: whoever still holds the bank keeps it alive.
void VOManager::RemoveCharacterVO(std::string_view character) { std::erase_if(characterVO_, Of(character)); }

AudioSource* VOManager::Play(Type type) { return Play(type, CharacterManager::i()->GetSelectedCharacterBase()); }

AudioSource* VOManager::Play(Type type, const std::shared_ptr<CharacterVO>& voBank) {
    if (!voBank) return nullptr;
    const auto lines = Lines(type, *voBank);
    if (lines.empty()) return nullptr;
    const float volume = voBank->name == "Hellcat" ? 1 : 0.8f;
    return &AudioManager::i()->PlayClip(Random().Pick(lines), volume).AudioSource();
}

}  // namespace velo
