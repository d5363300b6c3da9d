/*
 * Holds the fixed lists of riders and bikes that can be chosen, with the keys of their outfits,
 * helmets and parts. Keys are put together from the owner's name, the kind of part and a short
 * name. The names also lead to the voices and engine sounds, so changing one reaches beyond this
 * list.
 */
#include "content/rider/Roster.h"

namespace velo {
namespace {

using Keys = std::vector<std::string>;

// Takes the names by value and edits that copy, so the caller's list stays as it was.
Keys Prefixed(const std::string& prefix, Keys names) {
    for (std::string& name : names) name.insert(0, prefix);
    return names;
}

/// Every rider can wear every helmet. The first outfit is the default.
std::shared_ptr<CharacterInfo> Rider(const std::string& key, const std::string& helmet, const Keys& outfits) {
    auto rider = std::make_shared<CharacterInfo>();
    rider->name = key;
    rider->outfits = Prefixed(key, outfits);
    // Helmet keys do not contain the rider's name, since the riders share them; outfit keys do, as
    // in "NovaSpacesuit".
    rider->includeHelmets = Prefixed("Helmet", {"FullFace", "OpenFace", "HalfShell", "Motocross", "Aviator", "Mohawk",
                                                "Viking", "TrafficCone", "Bubble"});
    // Added afterwards because it takes no prefix, which would make it "HelmetNoHelmet".
    rider->includeHelmets.push_back("NoHelmet");
    // Needs at least one outfit, as `front` of an empty list is undefined.
    rider->defaultOutfit = rider->outfits.front();
    // `helmet` has to be one of the short names listed above: "Bubble" becomes "HelmetBubble".
    rider->defaultHelmet = "Helmet" + helmet;
    return rider;
}

/// The first of each kind of part is the default.
std::shared_ptr<BikeInfo> Bike(const std::string& key, const Keys& paintJobs) {
    auto bike = std::make_shared<BikeInfo>();
    bike->name = key;
    // "Hog" with "Black" gives "HogPaintBlack". The list must not be empty, because its first
    // entry becomes the default below.
    bike->paintJobs = Prefixed(key + "Paint", paintJobs);
    bike->wheels = Prefixed(key + "Wheels", {"Stock", "Spoked", "Disc"});
    bike->engines = Prefixed(key + "Engine", {"Stock", "Tuned", "Race"});
    bike->defaultPaintJob = bike->paintJobs.front();
    bike->defaultWheels = bike->wheels.front();
    bike->defaultEngine = bike->engines.front();
    return bike;
}

}  // namespace

const std::vector<std::shared_ptr<CharacterInfo>>& RiderRoster() {
    // Built on the first call and then kept, so callers share the same `CharacterInfo` objects,
    // and a change to one is seen by all of them.
    static const std::vector riders = {
        Rider("SpeedJunkie", "FullFace", {"Racer", "Street", "Neon"}),
        Rider("Hellcat", "OpenFace", {"Leathers", "Punk", "Tiger"}),
        Rider("BigEarl", "HalfShell", {"Denim", "Lumberjack", "Luau"}),
        Rider("Dash", "Motocross", {"Courier", "Tracksuit", "Ninja"}),
        Rider("NanaNitro", "Aviator", {"Cardigan", "Aerobics", "Pearls"}),
        Rider("TheBoss", "OpenFace", {"Pinstripe", "Golf", "Tuxedo"}),
        Rider("Stuntman", "FullFace", {"Jumpsuit", "Flames", "Bandages"}),
        Rider("Nova", "Bubble", {"Spacesuit", "Pilot", "Galaxy"}),
    };
    return riders;
}

const std::vector<std::shared_ptr<BikeInfo>>& BikeRoster() {
    // Adding a bike here also makes `RegisterEngineSounds` register it, so it needs engine clips
    // under its key.
    static const std::vector bikes = {
        Bike("Patriot", {"Red", "Blue", "Midnight", "Stars"}),      // A roadster.
        Bike("Zipper", {"Mint", "Cream", "Coral", "Checker"}),      // A scooter.
        Bike("Dustdevil", {"Orange", "Lime", "Sand", "Camo"}),      // A dirt bike.
        Bike("Lightning", {"Yellow", "White", "Violet", "Storm"}),  // A sports bike.
        Bike("Hog", {"Black", "Cherry", "Teal", "Flames"}),         // A cruiser.
        Bike("Longhorn", {"Copper", "Purple", "Bone", "Gold"}),     // A chopper.
    };
    return bikes;
}

}  // namespace velo
