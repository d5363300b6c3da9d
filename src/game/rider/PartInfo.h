#pragma once

#include <memory>
#include <string>

// The records of what a rider wears and a bike is fitted with. Each is a resource in its folder, under its key.
namespace velo {

class Material;

struct OutfitInfo {
    static constexpr const char* kFolder = "Outfits/";

    std::string name;
    std::string character;
    int bodyMesh = 0;  ///< Which of the rider's bodies is shown.
    std::shared_ptr<Material> material;
};

/// A helmet needs no record: its template says everything.
struct HelmetInfo {
    static constexpr const char* kFolder = "Helmets/";
    static constexpr const char* kNone = "NoHelmet";
};

struct PaintJobInfo {
    static constexpr const char* kFolder = "PaintJobs/";

    std::string name;
    std::string bike;
    std::shared_ptr<Material> bodyMaterial, matteMaterial;
};

struct WheelInfo {
    static constexpr const char* kFolder = "Wheels/";

    std::string name;
    std::string bike;
    int meshNum = 0;
    std::shared_ptr<Material> material;
};

struct EngineInfo {
    static constexpr const char* kFolder = "Engines/";

    std::string name;
    std::string bike;
    int meshNum = 0;
    float boostPower = 0.4f;  ///< Speed gained in a step of boosting.
    float brakePower = 0.7f;  ///< Speed lost in a step of braking.
    float drift2 = 0.9f;      ///< 0..1: how closely the bike's travel follows its heading.
};

}  // namespace velo
