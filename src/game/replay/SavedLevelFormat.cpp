/*
 * Turns a level into bytes and back, with a pair of functions for each kind of record. Fields are
 * looked up by name inside a record, but the streams themselves are told apart only by their
 * order, so `Write` and `Read` must list them in the same sequence. Values that are refused raise
 * a `FormatError`, which `SavedLevel::Take` turns into a reason.
 */
#include "game/replay/SavedLevel.h"
#include "platform/formats/NrbfReader.h"
#include "platform/formats/NrbfWriter.h"

// The file is MS-NRBF streams back to back: version, level type, highway, cars and hazards; and in a ghost the last
// step's index, the rider's look, its states and its poses. Each record's writer stands beside its reader.

namespace velo {
namespace {

using Nrbf::Instance;
using Nrbf::Node;

// These names are part of the file: the writers put them on the records and the readers ask for
// them, so changing one would shut out files already saved.
constexpr std::string_view kLevelType = "LevelType", kVector = "SerVector3", kQuaternion = "SerQuaternion",
                           kHighway = "SerHighway", kCar = "SerCar", kHazard = "SerHazard",
                           kConfig = "SavedMotorcycleConfig", kRiderState = "SavedMotorcycleState",
                           kPose = "SavedState", kPoses = "TransformSnapshot";
// Holds each class name above; `Read` hands the list to every stream that it opens.
constexpr std::string_view kClasses[] = {kLevelType, kVector, kQuaternion, kHighway, kCar,
                                         kHazard,    kConfig, kRiderState, kPose,    kPoses};

// Five bytes can refer once more to a long name or list, so the size of the file alone does not bound what it unfolds
// to.
constexpr size_t kMaxNameBytes = 256, kMaxListLength = 20'000, kMaxTransforms = 8;

// Keeps the low 16 bits: 1003 stays 1003, but -1 becomes 65535. Flags pass through here too, as 0
// or 1.
uint16_t Short(int number) { return static_cast<uint16_t>(number); }

// Only 1 counts as true; 2 reads as false.
bool ReadFlag(const Node& node) { return node.AsUInt16() == 1; }

std::string ReadName(const Node& node) {
    // A null name reads as an empty one. The limit counts bytes, not characters: 256 pass and 257
    // do not.
    const std::string_view name = node.IsNull() ? "" : node.AsString();
    if (name.size() > kMaxNameBytes) throw FormatError("a name is too long");
    return std::string(name);
}

template <class Record>
Nrbf::InstanceList WriteList(std::string_view className, const std::vector<Record>& records,
                             Instance (*write)(const Record&)) {
    Nrbf::InstanceList list{className};
    // Order is kept, so an entry's place in the stored list is its index in the vector.
    std::ranges::transform(records, std::back_inserter(list.items), write);
    return list;
}

template <class Record>
std::vector<Record> ReadList(const Node& node, std::string_view className, Record (*read)(const Node&),
                             size_t maxLength = kMaxListLength) {
    const std::vector<Node> items = node.AsListOf(className);
    // Checked before any record is built. The default of 20,000 leaves ample room for the 7,500
    // steps (25 a second for 300 seconds) of a full recording.
    if (items.size() > maxLength) throw FormatError("a list is too long");
    std::vector<Record> records;
    std::ranges::transform(items, std::back_inserter(records), read);
    return records;
}

Instance WriteVector(Vec3 vector) { return {kVector, {{"x", vector.x}, {"y", vector.y}, {"z", vector.z}}}; }

Vec3 ReadVector(const Node& node) {
    // Called for its check of the class alone; the result is not used.
    node.As(kVector);
    return {node["x"].AsSingle(), node["y"].AsSingle(), node["z"].AsSingle()};
}

Instance WriteRotation(Quat rotation) {
    return {kQuaternion, {{"x", rotation.x}, {"y", rotation.y}, {"z", rotation.z}, {"w", rotation.w}}};
}

Quat ReadRotation(const Node& node) {
    node.As(kQuaternion);
    // `Quat` takes w first, while the file lists it last; passing the fields in file order would
    // give another rotation.
    return {node["w"].AsSingle(), node["x"].AsSingle(), node["y"].AsSingle(), node["z"].AsSingle()};
}

// `value__` is the name of the field in which .NET keeps an enum's number.
Instance WriteLevelType(LevelType type) { return {kLevelType, {{"value__", static_cast<int32_t>(type)}}}; }

LevelType ReadLevelType(const Node& node) {
    const auto type = static_cast<LevelType>(node.As(kLevelType)["value__"].AsInt32());
    // The cast accepts any number, so the check has to follow it: a stored 2 becomes a `LevelType`
    // without a name and is refused here.
    if (type != LevelType::WorldOnly && type != LevelType::GhostReplay) throw FormatError("the level type is unknown");
    return type;
}

Instance WriteHighway(const SerHighway& highway) {
    return {kHighway,
            {{"highwayNum", Short(highway.highwayNum)},
             {"playerSpeed", highway.playerSpeed},
             {"segmentNames", highway.segmentNames}}};
}

SerHighway ReadHighway(const Node& node) {
    node.As(kHighway);
    // The names go through `ReadList` and `ReadName`, so both their count and the length of each
    // are limited.
    return {.highwayNum = node["highwayNum"].AsUInt16(),
            .playerSpeed = node["playerSpeed"].AsSingle(),
            .segmentNames = ReadList(node["segmentNames"], Nrbf::kStringClass, ReadName)};
}

// The lane is stored without a sign, so a lane of -1 would come back as 65535, which `Unplayable`
// then turns away.
Instance WriteCar(const SerCar& car) {
    return {kCar,
            {{"prefabName", car.prefabName},
             {"signalSeed", car.signalSeed},
             {"secondsUntilSignal", car.secondsUntilSignal},
             {"secondsUntilLaneChange", car.secondsUntilLaneChange},
             {"changeLaneLength", car.changeLaneLength},
             {"laneOffset", car.laneOffset},
             {"laneNumber", Short(car.laneNumber)},
             {"startPos", WriteVector(car.startPos)}}};
}

SerCar ReadCar(const Node& node) {
    // As with the other records, the class is checked before its fields are looked up.
    node.As(kCar);
    return {.prefabName = ReadName(node["prefabName"]),
            .signalSeed = node["signalSeed"].AsSingle(),
            .secondsUntilSignal = node["secondsUntilSignal"].AsSingle(),
            .secondsUntilLaneChange = node["secondsUntilLaneChange"].AsSingle(),
            .changeLaneLength = node["changeLaneLength"].AsSingle(),
            .laneOffset = node["laneOffset"].AsSingle(),
            .laneNumber = node["laneNumber"].AsUInt16(),
            .startPos = ReadVector(node["startPos"])};
}

Instance WriteHazard(const SerHazard& hazard) {
    return {kHazard,
            {{"prefabName", hazard.prefabName},
             {"position", WriteVector(hazard.position)},
             {"rotation", WriteRotation(hazard.rotation)},
             {"laneNumber", Short(hazard.laneNumber)}}};
}

SerHazard ReadHazard(const Node& node) {
    node.As(kHazard);
    return {.prefabName = ReadName(node["prefabName"]),
            .position = ReadVector(node["position"]),
            .rotation = ReadRotation(node["rotation"]),
            .laneNumber = node["laneNumber"].AsUInt16()};
}

Instance WriteConfig(const SavedMotorcycleConfig& config) {
    return {kConfig, {{"character", config.character}, {"motorcycle", config.motorcycle}}};
}

SavedMotorcycleConfig ReadConfig(const Node& node) {
    node.As(kConfig);
    // Either name may come back empty, since a null is accepted for both.
    return {.character = ReadName(node["character"]), .motorcycle = ReadName(node["motorcycle"])};
}

Instance WriteRiderState(const SavedMotorcycleState& state) {
    // The three flags take 16 bits each, matching what `ReadFlag` expects.
    return {kRiderState,
            {{"turnValue", state.turnValue},
             {"velocity", WriteVector(state.velocity)},
             {"speed", state.speed},
             {"points", state.points},
             {"alive", Short(state.alive)},
             {"isBraking", Short(state.isBraking)},
             {"isBoosting", Short(state.isBoosting)}}};
}

SavedMotorcycleState ReadRiderState(const Node& node) {
    node.As(kRiderState);
    return {.turnValue = node["turnValue"].AsSingle(),
            .velocity = ReadVector(node["velocity"]),
            .speed = node["speed"].AsSingle(),
            .points = node["points"].AsInt32(),
            .alive = ReadFlag(node["alive"]),
            .isBraking = ReadFlag(node["isBraking"]),
            .isBoosting = ReadFlag(node["isBoosting"])};
}

Instance WritePose(const SavedState& pose) {
    return {kPose,
            {{"localPosition", WriteVector(pose.localPosition)}, {"localRotation", WriteRotation(pose.localRotation)}}};
}

SavedState ReadPose(const Node& node) {
    node.As(kPose);
    return {.localPosition = ReadVector(node["localPosition"]), .localRotation = ReadRotation(node["localRotation"])};
}

Instance WritePoses(const TransformSnapshot& poses) {
    // A list inside a list: each entry of the outer one that `Write` stores carries its own poses.
    return {kPoses, {{"snapshots", WriteList(kPose, poses.snapshots, WritePose)}}};
}

// The inner list has the default limit and the outer one is held to 8 by `Read`, so a file unfolds
// to at most 8 x 20,000 = 160,000 poses.
TransformSnapshot ReadPoses(const Node& node) { return {ReadList(node.As(kPoses)["snapshots"], kPose, ReadPose)}; }

}  // namespace

std::string SavedLevel::Write() const {
    std::string bytes = Nrbf::Write(versionNum);
    bytes += Nrbf::Write(WriteLevelType(levelType_));
    // Needs a road to be present; `SaveToFile` makes sure of it before calling.
    bytes += Nrbf::Write(WriteHighway(*highway_));
    bytes += Nrbf::Write(WriteList(kCar, cars_, WriteCar));
    bytes += Nrbf::Write(WriteList(kHazard, hazards_, WriteHazard));
    // A level without a ghost ends after the hazards, and `Read` stops at the same point.
    if (levelType_ != LevelType::GhostReplay) return bytes;

    // The index of the last step taken, not a count and not shortened by trimming, so the length
    // of the run survives when fewer steps are stored.
    bytes += Nrbf::Write(currentPosition_);
    bytes += Nrbf::Write(WriteConfig(motorcycleConfig_));
    bytes += Nrbf::Write(WriteList(kRiderState, motorcycleSnapshots_.snapshots, WriteRiderState));
    bytes += Nrbf::Write(WriteList(kPoses, motorcycleSnapshots_.transformSnapshots, WritePoses));
    return bytes;
}

void SavedLevel::Read(std::string_view bytes) {
    ByteReader reader(bytes);
    // Holds the reader by reference, so each call carries on where the last stream ended. The
    // order of the calls below is therefore the order in the file.
    const auto next = [&reader] { return Nrbf::Stream(reader, kClasses); };

    // Comes first so that a file of another version is refused before any of its records are
    // interpreted.
    if (next().Root().AsInt32() != versionNum) throw FormatError("the level is of another version");
    levelType_ = ReadLevelType(next().Root());
    highway_ = ReadHighway(next().Root());
    cars_ = ReadList(next().Root(), kCar, ReadCar);
    hazards_ = ReadList(next().Root(), kHazard, ReadHazard);
    // The rider's fields keep their defaults here, and the recording length stays 0.
    if (levelType_ != LevelType::GhostReplay) return;

    currentPosition_ = next().Root().AsInt32();
    // Steps count from 0, so a last step of 99 means a length of 100. The largest int in a damaged
    // file would overflow with a plain addition, which is undefined for signed numbers.
    recordingLength_ = SaturatingAdd(currentPosition_, 1);
    motorcycleConfig_ = ReadConfig(next().Root());
    motorcycleSnapshots_.snapshots = ReadList(next().Root(), kRiderState, ReadRiderState);
    // This list has one entry for each transform rather than each step, hence the much smaller
    // limit.
    motorcycleSnapshots_.transformSnapshots = ReadList(next().Root(), kPoses, ReadPoses, kMaxTransforms);
}

}  // namespace velo
