/*
 * Turns a store category into its item type and into separate texts for the heading, a single item
 * and the camera. The functions are plain switches that share no state, so a new category needs a
 * case in each of them.
 */
#include "game/store/StoreCategoryType.h"

namespace velo {

StoreItemType GetItemTypeForCat(StoreCategoryType cat) {
    switch (cat) {
        case StoreCategoryType::Bikes: return StoreItemType::Motorcycle;
        case StoreCategoryType::Characters: return StoreItemType::Character;
        case StoreCategoryType::Outfits: return StoreItemType::Outfit;
        case StoreCategoryType::PaintJobs: return StoreItemType::PaintJob;
        case StoreCategoryType::Engines: return StoreItemType::Engine;
        case StoreCategoryType::Wheels: return StoreItemType::Wheels;
        case StoreCategoryType::Helmets: return StoreItemType::Helmet;
    }
    // Reached only by a value outside the enum, such as a stored 7 that was cast to it; it then
    // counts as a character.
    return StoreItemType::Character;
}

std::string_view CategoryDisplayName(StoreCategoryType cat) {
    switch (cat) {
        case StoreCategoryType::Bikes: return "Motorcycles";
        case StoreCategoryType::Characters: return "Riders";
        case StoreCategoryType::Outfits: return "Outfits";
        case StoreCategoryType::PaintJobs: return "Paint Jobs";
        case StoreCategoryType::Engines: return "Engine Upgrades";
        case StoreCategoryType::Wheels: return "Wheels";
        case StoreCategoryType::Helmets: return "";
    }
    return "";
}

std::string_view CategoryItemName(StoreCategoryType cat) {
    switch (cat) {
        case StoreCategoryType::Bikes: return "Bike";
        case StoreCategoryType::Characters: return "Rider";
        case StoreCategoryType::Outfits: return "Outfit";
        case StoreCategoryType::PaintJobs: return "Paint Job";
        case StoreCategoryType::Engines: return "Engine";
        case StoreCategoryType::Wheels: return "Wheel";
        case StoreCategoryType::Helmets: return "Helmet";
    }
    // Not empty, unlike the fallbacks of the two other texts, so a message built with it still has
    // a noun.
    return "Unknown";
}

// These serve as lookup keys, so they have to match the camera's names rather than the heading:
// engines are "Bike Engines" here but "Engine Upgrades" there.
std::string_view CategoryCameraName(StoreCategoryType cat) {
    switch (cat) {
        case StoreCategoryType::Bikes: return "Bikes";
        case StoreCategoryType::Characters: return "Characters";
        case StoreCategoryType::Outfits: return "Outfits";
        case StoreCategoryType::PaintJobs: return "Paint Jobs";
        case StoreCategoryType::Engines: return "Bike Engines";
        case StoreCategoryType::Wheels: return "Wheels";
        case StoreCategoryType::Helmets: return "Helmets";
    }
    return "";
}

}  // namespace velo
