/*
 * Gives the vehicle builders one common signature, so that the plans in Vehicles.cpp can hold any
 * of them as a plain function pointer. A builder that needs more than a paint would not fit
 * `VehiclePlan::model`.
 */
#pragma once

#include "content/traffic/Coachwork.h"

// Each vehicle, in a given paint.
namespace velo::vehicles {

Coachwork Sedan(Color paint);
Coachwork Taxi(Color paint);
Coachwork Hatchback(Color paint);
Coachwork SportsCoupe(Color paint);
Coachwork StationWagon(Color paint);
Coachwork Offroader(Color paint);
Coachwork PickupTruck(Color paint);
Coachwork PoliceCar(Color paint);
Coachwork PoliceOffroader(Color paint);

Coachwork DeliveryVan(Color paint);
Coachwork IceCreamVan(Color paint);
Coachwork SchoolBus(Color paint);
Coachwork TourBus(Color paint);

Coachwork SemiTruck(Color paint);
Coachwork OilTanker(Color paint);
Coachwork CarTrailer(Color paint);
Coachwork LogTruck(Color paint);
Coachwork ConcreteMixer(Color paint);

}  // namespace velo::vehicles
