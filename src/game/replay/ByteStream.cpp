/*
 * Breaks vectors and rotations into single floats, x first and w last, so the reading loops must
 * keep the order of the writing ones.
 */
#include "game/replay/ByteStream.h"

namespace velo {

void ByteStream::Serialize(Vec3 value) {
    for (int axis = 0; axis < 3; ++axis) Serialize(value[axis]);
}

void ByteStream::Serialize(Quat value) {
    for (const float part : {value.x, value.y, value.z, value.w}) Serialize(part);
}

void ByteStream::Deserialize(Vec3& value) {
    for (int axis = 0; axis < 3; ++axis) Deserialize(value[axis]);
}

void ByteStream::Deserialize(Quat& value) {
    for (float* part : {&value.x, &value.y, &value.z, &value.w}) Deserialize(*part);
}

}  // namespace velo
