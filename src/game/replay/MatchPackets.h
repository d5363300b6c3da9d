#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/replay/ByteStream.h"

namespace velo {

/// The first int of every match packet's body. Sent as these numbers.
enum class PacketType {
    DISCONNECT = 0,
    OPPONENT_READY = 1,
    OPPONENT_READY_ACK = 2,
    MATCH_START_TIME = 3,
    TIME_REQUEST = 4,
    CLOCK_SYNC = 5,
    OPPONENT_IN_GAME = 6,
    PRE_SPAWN_OBJECTS = 7,
    SPAWN_OBJECT = 8,
    INCREASE_SPEED = 9,
    MOTORCYCLE_UPDATE = 10,
    TAUNT = 11,
    SCORE = 12,
    CRASH = 13,
    OPPONENT_WANTS_REMATCH = 14,
};

/// The type of a body, or nothing when it is too short to have one.
std::optional<int> PeekPacketType(std::string_view body);

// One struct for each packet. `Fields` names the values after the type, in the order they travel.

/// A packet with nothing after its type.
template <PacketType type>
struct EmptyPacket {
    static constexpr PacketType kType = type;
    template <class Visit>
    void Fields(Visit&&) {}
};

using DisconnectPacket = EmptyPacket<PacketType::DISCONNECT>;
using ClockSyncPacket = EmptyPacket<PacketType::CLOCK_SYNC>;
using OpponentInGamePacket = EmptyPacket<PacketType::OPPONENT_IN_GAME>;
using OpponentWantsRematchPacket = EmptyPacket<PacketType::OPPONENT_WANTS_REMATCH>;

struct OpponentReadyPacket {
    static constexpr PacketType kType = PacketType::OPPONENT_READY;
    float seed = 0;  ///< The larger one serves.
    int skillLevel = 0;
    std::string riderKey;
    int highway = 0;
    template <class Visit>
    void Fields(Visit&& field) {
        field(seed), field(skillLevel), field(riderKey), field(highway);
    }
};

struct OpponentReadyAckPacket {
    static constexpr PacketType kType = PacketType::OPPONENT_READY_ACK;
    std::string alias;  ///< The sender's name in matches.
    template <class Visit>
    void Fields(Visit&& field) {
        field(alias);
    }
};

struct MatchStartTimePacket {
    static constexpr PacketType kType = PacketType::MATCH_START_TIME;
    float startTime = 0, endTime = 0;  ///< On the shared clock, in seconds.
    template <class Visit>
    void Fields(Visit&& field) {
        field(startTime), field(endTime);
    }
};

struct TimeRequestPacket {
    static constexpr PacketType kType = PacketType::TIME_REQUEST;
    int index = 0;   ///< Of the sample, 0 to 8.
    float time = 0;  ///< The sender's clock when it sent this.
    template <class Visit>
    void Fields(Visit&& field) {
        field(index), field(time);
    }
};

/// The host's pools, in the order that the guest is to fill its own. The receiver sizes the lists first, from its
/// own pools, since the body does not say how long they are.
struct PreSpawnObjectsPacket {
    static constexpr PacketType kType = PacketType::PRE_SPAWN_OBJECTS;
    static constexpr size_t kSegmentCount = 100;
    std::vector<int> cars, hazards, roadblocks;
    std::vector<int> segments = std::vector<int>(kSegmentCount);
    template <class Visit>
    void Fields(Visit&& field) {
        field(cars), field(hazards), field(roadblocks), field(segments);
    }
};

struct SpawnObjectPacket {
    static constexpr PacketType kType = PacketType::SPAWN_OBJECT;
    enum Kind { Car = 0, Hazard = 1, Roadblock = 2, PowerUp = 5 };
    int kind = Car;
    int poolIndex = -1;  ///< -1 for a power-up.
    int lane = -1;       ///< -1 for a power-up.
    float laneOffset = 0;
    float secondsUntilSignal = 0;
    float secondsUntilLaneChange = 0;
    float sharedTime = 0;  ///< When it is placed, on the shared clock.
    template <class Visit>
    void Fields(Visit&& field) {
        field(kind), field(poolIndex), field(lane), field(laneOffset), field(secondsUntilSignal),
            field(secondsUntilLaneChange), field(sharedTime);
    }
};

struct IncreaseSpeedPacket {
    static constexpr PacketType kType = PacketType::INCREASE_SPEED;
    float amount = 0;
    template <class Visit>
    void Fields(Visit&& field) {
        field(amount);
    }
};

struct MotorcycleUpdatePacket {
    static constexpr PacketType kType = PacketType::MOTORCYCLE_UPDATE;
    float sharedTime = 0;
    float x = 0;
    float zOffset = 0;  ///< 0 from the host; from the guest, its z less the z at which it sees the host's rider.
    Quat rotation{1, 0, 0, 0};
    float speed = 0;
    int braking = 0, boosting = 0;  ///< 1 or 0, as ints.
    float turn = 0;
    template <class Visit>
    void Fields(Visit&& field) {
        field(sharedTime), field(x), field(zOffset), field(rotation), field(speed), field(braking), field(boosting),
            field(turn);
    }
};

struct TauntPacket {
    static constexpr PacketType kType = PacketType::TAUNT;
    int trick = -1;  ///< -1 for any, else 0 to 2.
    template <class Visit>
    void Fields(Visit&& field) {
        field(trick);
    }
};

struct ScorePacket {
    static constexpr PacketType kType = PacketType::SCORE;
    float gap = 0;
    int totalScore = 0;
    template <class Visit>
    void Fields(Visit&& field) {
        field(gap), field(totalScore);
    }
};

struct CrashPacket {
    static constexpr PacketType kType = PacketType::CRASH;
    int layer = 0;  ///< The physics layer of what the rider hit.
    template <class Visit>
    void Fields(Visit&& field) {
        field(layer);
    }
};

namespace packets {

inline bool Finite(float value) { return std::isfinite(value); }
inline bool Finite(Quat value) { return std::isfinite(value.x + value.y + value.z + value.w); }
template <class Other>
bool Finite(const Other&) {
    return true;
}

inline void Write(ByteStream& stream, const std::vector<int>& values) {
    for (const int value : values) stream.Serialize(value);
}
template <class Value>
void Write(ByteStream& stream, const Value& value) {
    stream.Serialize(value);
}

inline void Read(ByteStream& stream, std::vector<int>& values) {
    for (int& value : values) stream.Deserialize(value);
}
template <class Value>
void Read(ByteStream& stream, Value& value) {
    stream.Deserialize(value);
}

}  // namespace packets

/// The whole body of a packet.
template <class Packet>
std::string Encode(Packet packet) {
    ByteStream stream;
    stream.Serialize(static_cast<int>(Packet::kType));
    packet.Fields([&](const auto& value) { packets::Write(stream, value); });
    return stream.Bytes();
}

/// Reads a body into `packet`, whose lists are sized already. False, with `packet` left half read, for a body of
/// another type, one too short or too long for the layout, or one that holds a float that is not finite.
template <class Packet>
bool Decode(std::string_view body, Packet& packet) {
    ByteStream stream(body);
    bool finite = true;
    try {
        int type = -1;
        stream.Deserialize(type);
        if (type != static_cast<int>(Packet::kType)) return false;
        packet.Fields([&](auto& value) {
            packets::Read(stream, value);
            finite = finite && packets::Finite(value);
        });
    } catch (const FormatError&) {
        return false;
    }
    return finite && stream.Remaining() == 0;
}

}  // namespace velo
