// A body that the opponent sent, read as every kind of packet.
#include "FuzzSetup.h"
#include "game/replay/MatchPackets.h"

namespace {

template <class... Packets>
void DecodeAll(std::string_view body) {
    (
        [body] {
            Packets packet;
            if constexpr (std::is_same_v<Packets, velo::PreSpawnObjectsPacket>) {
                // As the guest sizes them from its own pools.
                packet.cars.resize(40), packet.hazards.resize(20), packet.roadblocks.resize(10);
            }
            velo::Decode(body, packet);
        }(),
        ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    velo::PeekPacketType(body);
    using namespace velo;
    DecodeAll<DisconnectPacket, OpponentReadyPacket, OpponentReadyAckPacket, MatchStartTimePacket, TimeRequestPacket,
              ClockSyncPacket, OpponentInGamePacket, PreSpawnObjectsPacket, SpawnObjectPacket, IncreaseSpeedPacket,
              MotorcycleUpdatePacket, TauntPacket, ScorePacket, CrashPacket, OpponentWantsRematchPacket>(body);
    return 0;
}
