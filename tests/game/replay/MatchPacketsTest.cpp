/*
 * Pins the bytes of the match packets, which the two games exchange and so must lay out alike.
 * Encoded bodies are compared with bytes written by hand, the length in front of a string is
 * checked on both sides of 128, and a motorcycle update is encoded and read back. The last test
 * gives `Decode` bodies that it has to refuse. A body begins with its type as a four-byte int,
 * which `PeekPacketType` reads without decoding the rest.
 */
#include <gmock/gmock.h>

#include "game/replay/MatchPackets.h"

namespace velo {
namespace {

using namespace std::string_literals;

// Builds the text byte by byte because a plain literal would end at its first zero, and these
// layouts are full of zeros.
std::string Bytes(std::initializer_list<int> bytes) {
    std::string text;
    for (const int byte : bytes) text += static_cast<char>(byte);
    return text;
}

TEST(MatchPackets, StringsCarryTheirLengthInGroupsOfSevenBits) {
    ByteStream empty;
    empty.Serialize("");
    EXPECT_EQ(empty.Bytes(), Bytes({0}));

    ByteStream long_;
    long_.Serialize(std::string(200, 'a'));
    // 200 is 1 * 128 + 72. The low seven bits go first, with the top bit set to say that more
    // follows: 72 + 128 = 0xC8, then 0x01. Two bytes of length and 200 letters make 202.
    EXPECT_EQ(long_.Bytes().substr(0, 2), Bytes({0xC8, 0x01}));
    EXPECT_EQ(long_.Bytes().size(), 202u);

    ByteStream read(long_.Bytes());
    std::string back;
    read.Deserialize(back);
    EXPECT_EQ(back, std::string(200, 'a'));
}

TEST(MatchPackets, BodiesMatchTheirLayoutByteForByte) {
    // Written out by hand: little-endian, no padding, floats in IEEE single precision (1.0 is 00 00 80 3F).
    const std::string one = Bytes({0x00, 0x00, 0x80, 0x3F}), two = Bytes({0x00, 0x00, 0x00, 0x40});
    // Numbers are written with their lowest byte first: highway 1001 is 0x03E9 and becomes E9 03
    // 00 00, and a score of 300 is 44 + 1 * 256, so 44, 1, 0, 0. A string has its length in front
    // and no zero at its end.
    const struct {
        const char* name;
        std::string body, expected;
    } cases[] = {
        {"disconnect", Encode(DisconnectPacket{}), Bytes({0, 0, 0, 0})},
        {"ready", Encode(OpponentReadyPacket{.seed = 1, .skillLevel = 2, .riderKey = "SpeedJunkie", .highway = 1001}),
         Bytes({1, 0, 0, 0}) + one + Bytes({2, 0, 0, 0, 11}) + "SpeedJunkie" + Bytes({0xE9, 0x03, 0, 0})},
        {"ack", Encode(OpponentReadyAckPacket{.alias = "Ana"}), Bytes({2, 0, 0, 0, 3}) + "Ana"},
        {"start time", Encode(MatchStartTimePacket{.startTime = 1, .endTime = 2}), Bytes({3, 0, 0, 0}) + one + two},
        {"time request", Encode(TimeRequestPacket{.index = 8, .time = 2}), Bytes({4, 0, 0, 0, 8, 0, 0, 0}) + two},
        {"clock sync", Encode(ClockSyncPacket{}), Bytes({5, 0, 0, 0})},
        {"in game", Encode(OpponentInGamePacket{}), Bytes({6, 0, 0, 0})},
        {"pre-spawn", Encode(PreSpawnObjectsPacket{.cars = {3}, .hazards = {}, .roadblocks = {1}}),
         Bytes({7, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0}) + std::string(400, '\0')},
        {"spawn", Encode(SpawnObjectPacket{.kind = SpawnObjectPacket::PowerUp, .laneOffset = 1, .sharedTime = 2}),
         Bytes({8, 0, 0, 0, 5, 0, 0, 0}) + Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}) + one +
             std::string(8, '\0') + two},
        {"speed", Encode(IncreaseSpeedPacket{.amount = 1}), Bytes({9, 0, 0, 0}) + one},
        {"taunt", Encode(TauntPacket{.trick = -1}), Bytes({11, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF})},
        {"score", Encode(ScorePacket{.gap = 1, .totalScore = 300}), Bytes({12, 0, 0, 0}) + one + Bytes({44, 1, 0, 0})},
        {"crash", Encode(CrashPacket{.layer = 10}), Bytes({13, 0, 0, 0, 10, 0, 0, 0})},
        {"rematch", Encode(OpponentWantsRematchPacket{}), Bytes({14, 0, 0, 0})},
    };
    for (const auto& [name, body, expected] : cases) {
        EXPECT_EQ(body, expected) << name;
        // The cast keeps a byte above 127 from turning negative. One byte is enough as the types
        // here are all below 256.
        EXPECT_EQ(PeekPacketType(body), static_cast<unsigned char>(expected[0])) << name;
    }
    // Type, seed and skill level take 12 bytes, the key 1 + 11, and the highway 4.
    EXPECT_EQ(cases[1].body.size(), 28u) << "the ready packet of SpeedJunkie";
}

TEST(MatchPackets, AMotorcycleUpdateIsFortyEightBytesWithItsFlagsAsInts) {
    const MotorcycleUpdatePacket sent{.sharedTime = 12.5f,
                                      .x = -3,
                                      .zOffset = 0.25f,
                                      .rotation = Quat(0.5f, 0.5f, 0.5f, 0.5f),
                                      .speed = 140,
                                      .braking = 1,
                                      .boosting = 0,
                                      .turn = -0.75f};
    const std::string body = Encode(sent);
    ASSERT_EQ(body.size(), 48u);
    // Before the two flags come the type, the time, x and the z offset, 16 bytes, then the
    // rotation's 16 and the speed's 4, which makes 36. The flags take 8 and the turn 4, hence 48.
    EXPECT_EQ(body.substr(36, 8), Bytes({1, 0, 0, 0, 0, 0, 0, 0}));

    MotorcycleUpdatePacket read;
    ASSERT_TRUE(Decode(body, read));
    EXPECT_EQ(read.sharedTime, 12.5f);
    EXPECT_EQ(read.rotation, sent.rotation);
    EXPECT_EQ(read.braking, 1);
    EXPECT_EQ(read.turn, -0.75f);
}

TEST(MatchPackets, ABodyThatDoesNotFitItsLayoutIsRefused) {
    const std::string crash = Encode(CrashPacket{.layer = 10});
    const std::string ready = Encode(OpponentReadyPacket{.riderKey = "Hellcat", .highway = 1000});
    std::string lying = ready;
    // Type, seed and skill level fill bytes 0 to 11, so byte 12 is the length of "Hellcat", 7
    // until now.
    lying[12] = 100;  // The key's length claims more than is left.
    const std::string nan = Encode(ScorePacket{.gap = std::nanf(""), .totalScore = 1});
    const struct {
        const char* name;
        std::string body;
    } bad[] = {
        {"short", crash.substr(0, 6)},
        {"long", crash + "x"},
        {"another type", Encode(TauntPacket{})},
        {"a string that runs past the end", lying},
        {"no type at all", "ab"},
    };
    // A crash body has 8 bytes, type and layer, so the first row is two bytes short and the second
    // one byte over.
    for (const auto& [name, body] : bad) {
        CrashPacket packet;
        EXPECT_FALSE(Decode(body, packet)) << name;
    }
    // This body has the right type and size; only the value of the gap can get it refused.
    ScorePacket score;
    EXPECT_FALSE(Decode(nan, score)) << "a gap that is not a number";
    EXPECT_EQ(PeekPacketType("ab"), std::nullopt);

    // The body carries no counts, so the receiver must size its pools before decoding. Two cars
    // fit two ints; with three the body is 4 bytes short and is refused.
    PreSpawnObjectsPacket pools{.cars = std::vector<int>(2), .hazards = {}, .roadblocks = {}};
    EXPECT_TRUE(Decode(Encode(PreSpawnObjectsPacket{.cars = {4, 5}}), pools));
    EXPECT_THAT(pools.cars, testing::ElementsAre(4, 5));
    pools.cars.resize(3);
    EXPECT_FALSE(Decode(Encode(PreSpawnObjectsPacket{.cars = {4, 5}}), pools)) << "a pool of another size";
}

}  // namespace
}  // namespace velo
