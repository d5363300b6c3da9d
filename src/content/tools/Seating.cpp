/*
 * Seats the front entries of both rosters, neither of which may be empty.
 */
#include "content/tools/Seating.h"

#include "content/rider/Roster.h"
#include "content/riders/DisplayMotorcycle.h"

namespace velo {

void Seating::OnStart() { SeatRider(Owner(), *RiderRoster().front(), *BikeRoster().front()); }

}  // namespace velo
