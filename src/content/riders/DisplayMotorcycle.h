#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "game/rider/BikeInfo.h"
#include "game/rider/CharacterInfo.h"

namespace velo {

class Bike;
class Character;
class EndGameMotorcycle;
class Helmet;

struct SeatedRider {
    Bike& bike;
    Character& rider;
    Helmet& helmet;
};

struct DisplayMotorcycle {
    EndGameMotorcycle& display;
    Character& rider;
    Helmet& helmet;
};

/// A rider in the default outfit and helmet, with its hands on the bars, for a model that no player rides. A rider can
/// only be seated once both models have been created, so this runs after the scene has been built.
SeatedRider SeatRider(Object& parent, const CharacterInfo& rider, const BikeInfo& bike);

/// A rider in the default outfit and helmet, at rest on the bike, pulling up where it is put. Its clips rock the pair
/// as one, so they play over what the rider's own animator does.
DisplayMotorcycle AddDisplayMotorcycle(Object& parent, const CharacterInfo& rider, const BikeInfo& bike);

/// The same, as a template for a stage that puts several up itself: each seats the next rider on the next bike of the
/// rosters, counting the displays before it under its parent, once it starts, and takes its stage's layer.
Template StagedDisplayMotorcycle();

}  // namespace velo
