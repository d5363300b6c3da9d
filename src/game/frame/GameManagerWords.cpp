/*
 * Turns game types into words and back through one table, ignoring case when reading. The way back
 * is not exact: ChallengePlayer becomes "pvp", which reads as PvP because that row comes first.
 * Whatever the table lacks becomes arcade.
 */
#include "engine/core/Strings.h"
#include "game/frame/GameManager.h"

namespace velo {
namespace {

constexpr std::pair<GameType, const char*> kWords[] = {
    {GameType::ArcadeMultiplayer, "arcademultiplayer"},
    {GameType::Challenge, "challenge"},
    {GameType::PvP, "pvp"},
    {GameType::ChallengePlayer, "pvp"},
    {GameType::Event, "event"},
};

}  // namespace

std::string GameManager::TypeToStr(GameType type) {
    for (const auto& [named, word] : kWords) {
        if (named == type) return word;
    }
    return "arcade";
}

GameType GameManager::StrToType(std::string_view word) {
    for (const auto& [type, known] : kWords) {
        if (EqualsIgnoreCase(word, known)) return type;
    }
    return GameType::Arcade;
}

}  // namespace velo
