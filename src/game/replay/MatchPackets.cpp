/*
 * Reads just the leading int, without checking that it is a known `PacketType`.
 */
#include "game/replay/MatchPackets.h"

namespace velo {

std::optional<int> PeekPacketType(std::string_view body) {
    ByteStream stream(body);
    int type = 0;
    try {
        stream.Deserialize(type);
    } catch (const FormatError&) {
        return std::nullopt;
    }
    return type;
}

}  // namespace velo
