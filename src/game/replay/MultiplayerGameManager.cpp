#include "game/replay/MultiplayerGameManager.h"

#include "game/replay/MatchPackets.h"
#include "platform/system/Log.h"

namespace velo {

void MultiplayerGameManager::ReceivePacket(std::string_view packet) {
    const int type = PeekPacketType(packet).value_or(-1);
    if (type < static_cast<int>(PacketType::OPPONENT_IN_GAME) || type > static_cast<int>(PacketType::CRASH)) {
        Log::Info("no event to handle packet: {}", type);
        return;
    }
    // TODO(#9): the other player's rider, traffic, score, taunts and crash.
}

}  // namespace velo
