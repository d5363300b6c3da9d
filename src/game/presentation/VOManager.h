#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/frame/SingletonScript.h"
#include "game/presentation/CharacterVO.h"

namespace velo {

/// Loads the riders' voice banks as they are needed, and speaks their lines. Keys are compared in any letter case.
class VOManager : public SingletonScript<VOManager> {
public:
    enum class Type {
        CloseCall = 0,
        Crashed = 1,
        Gibberish = 2,
        LevelStart = 3,
        MenuIdle = 4,
        MenuIdleFunny = 5,
        PlayAgain = 6,
        MenuLetsRide = 7,
        MenuCustomize = 8,
    };

    /// Loads the selected rider's bank.
    void SetCharacter();
    /// Empty unless it is loaded.
    std::shared_ptr<CharacterVO> GetCharacterVO(std::string_view character) const;
    /// Empty when the rider has no bank.
    std::shared_ptr<CharacterVO> LoadCharacterVO(std::string_view characterID);
    void RemoveCharacterVO(std::string_view character);

    // Each gives the source that speaks: null when there is no bank, or no line for the situation.
    AudioSource* Play(Type type);
    AudioSource* Play(Type type, std::string_view character) { return Play(type, LoadCharacterVO(character)); }
    AudioSource* Play(Type type, const std::shared_ptr<CharacterVO>& voBank);

private:
    void OnStart() override { SetCharacter(); }

    std::vector<std::shared_ptr<CharacterVO>> characterVO_;
};

}  // namespace velo
