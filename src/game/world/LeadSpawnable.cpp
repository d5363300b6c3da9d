/*
 * Finds the point ahead of a car or hazard by its length, or of a roadblock by 2, and zero when
 * none is set.
 */
#include "game/world/LeadSpawnable.h"

#include "game/world/Car.h"
#include "game/world/Hazard.h"
#include "game/world/Roadblock.h"

namespace velo {

Vec3 LeadSpawnable::GetFrontPosition() const {
    if (car) return car->Owner().Position() + kForward * car->length;
    if (hazard) return hazard->Owner().Position() + kForward * hazard->length;
    return roadblock ? roadblock->Owner().Position() + kForward * 2.f : kZero;
}

}  // namespace velo
