#pragma once

#include <LinearMath/btTransform.h>

#include "engine/math/Rotation.h"

// For this folder's source files only. Bullet does not care about handedness, so these convert component by component.
namespace velo {

inline btVector3 ToBullet(const PreciseVec3& v) { return {v.x, v.y, v.z}; }
inline PreciseVec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

inline btTransform ToBullet(const Mat3& axes, const PreciseVec3& origin) {
    const btMatrix3x3 columnsAsRows(ToBullet(axes[0]), ToBullet(axes[1]), ToBullet(axes[2]));
    return btTransform(columnsAsRows.transpose(), ToBullet(origin));
}

inline Mat3 FromBullet(const btMatrix3x3& basis) {
    return {FromBullet(basis.getColumn(0)), FromBullet(basis.getColumn(1)), FromBullet(basis.getColumn(2))};
}

}  // namespace velo
