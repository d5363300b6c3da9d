#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Template.h"
#include "game/frame/GameType.h"
#include "game/frame/SingletonScript.h"
#include "game/presentation/AudioCrumb.h"

namespace velo {

class AudioSource;
class Light;
class MapName;
class ChallengeInfo;
class EventInfo;
class MapView;
class PlayerChallengeInfo;
class WorldMapPoints;

/// The 3D map of the career, in the title and in the game. It takes the main camera for a top view, holds what the
/// player has chosen on it, and starts that run.
class WorldMap : public SingletonScript<WorldMap> {
public:
    Ref<Object> camTransform;        ///< The camera's home pose.
    Template completeMapItemPrefab;  ///< Where a pin has been won.
    Ref<velo::MapView> mapView;
    AudioCrumb completeChallengeCrumb;
    /// The map's own sun and shade, whatever highway was ridden before. The sun lights the map's layers alone.
    Ref<Light> mapLight;
    /// Written on the land: they fade where they come under the interface over the map.
    std::vector<Ref<MapName>> names;
    Color ambientSky = Rgb(0xA9C4F5), ambientEquator = Rgb(0xADADAD), ambientGround = Rgb(0x968A80);

    // The pin that is open.
    std::shared_ptr<ChallengeInfo> selectedChallenge;
    std::string selectedChallengePath;
    std::shared_ptr<PlayerChallengeInfo> selectedPlayerChallenge;
    std::shared_ptr<EventInfo> selectedEvent;

    /// Whatever changed since the last visit is played out, however the map was reached.
    void Show();
    void Hide();
    bool Visible() const { return visible_; }
    Ref<WorldMapPoints> MapPoints() const { return mapPoints_; }
    void ClearSelection();

    /// Rides what is open: at once in the game's scene, else by loading it.
    void PlaySelected();
    void ShowChallengePathBackground(const std::string& name);
    void HideAllChallengePathBackgrounds();
    void ShowCompleteParticles(Vec3 pos);

private:
    void OnCreate() override;
    void OnStart() override { Hide(); }
    void OnStep() override;

    /// The scene's shade and haze are the highway's: the map takes its own while it is shown, and gives back what no
    /// one has changed meanwhile.
    void TakeMapAir();
    void GiveBackAir();
    GameType FillGameSetup();
    Routine PlayGameHelper(GameType gt);

    Ref<WorldMapPoints> mapPoints_;
    Ref<AudioSource> audioSource_;
    struct Air {
        bool fog;
        Color sky, equator, ground;
    };
    std::optional<Air> heldAir_;  ///< The highway's, while the map is shown.
    float visibleTime_ = 0;       ///< Seconds since it was shown.
    bool visible_ = false;
};

}  // namespace velo
