/*
 * Reads and writes the four-part text of a held challenge; a wrong number of parts leaves key and
 * reward empty, which IsValid rejects. A semicolon inside either one would break the reading back.
 */
#include "game/persistence/ChallengeSave.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "game/persistence/Cloud.h"

namespace velo {

ChallengeSave::ChallengeSave(std::string_view text) {
    const std::vector<std::string> parts = Split(text, ';');
    if (parts.size() != 4) return;
    key = parts[0];
    progress = CVN::Cloud::ParseInt(parts[1]);
    reward = parts[2];
    mapPointHash = CVN::Cloud::ParseInt(parts[3]);
}

std::string ChallengeSave::ToString() const {
    return IsValid() ? fmt::format("{};{};{};{}", key, progress, reward, mapPointHash) : "";
}

}  // namespace velo
