/*
 * Says a character's menu line, asking for the voice bank again a frame later if it is not there.
 */
#include "game/screens/MenuVoice.h"

#include "game/presentation/VOManager.h"

namespace velo {

Routine SayMenuTaunt(std::string characterID) {
    if (!VOManager::i()->GetCharacterVO(characterID)) co_await NextFrame();
    if (const auto bank = VOManager::i()->GetCharacterVO(characterID))
        VOManager::i()->Play(VOManager::Type::MenuCustomize, bank);
}

}  // namespace velo
