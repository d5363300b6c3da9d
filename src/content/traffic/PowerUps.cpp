/*
 * Builds the five pick-ups as templates and hands them to the manager together with their sounds.
 * PickUp models the medal and its glow once; its build function puts the trigger and the PowerUp
 * on the root, and the medal, glow and text on a child that hovers. The trigger therefore keeps
 * still while the medal moves. PowerUp is told of that child and of the sparks.
 */
#include "content/traffic/PowerUps.h"

#include "content/kit/Solids.h"
#include "content/style/Palette.h"
#include "content/traffic/Lamps.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/TextMesh.h"
#include "game/frame/PhysicsManager.h"
#include "game/ui/WorldLabel.h"
#include "game/world/PowerUp.h"
#include "game/world/PowerUpManager.h"

namespace velo {
namespace {

constexpr float kHeight = 2.3f, kRadius = 1.6f;

/// Bobs and sways, but never turns its edge to the rider.
class Hover : public Script {
    // Sets the position and angle outright from the clock, so nothing builds up over time: 0.25 up
    // and down, and 24 degrees to either side. Any other local position given to this object would
    // be overwritten.
    void OnFrame() override {
        Owner().SetLocalPosition(kUp * (0.25f * std::sin(Time::Now() * 5)));
        Owner().SetLocalEuler({0, 24 * std::sin(Time::Now() * 3.5f), 0});
    }
};

Outline Star() {
    Outline star;
    for (int point = 0; point < 10; ++point) {
        const float angle = kTau * static_cast<float>(point) / 10;
        // Points are 36 degrees apart, starting at the top; even ones are tips at 1.25 and odd
        // ones notches at 0.55, which makes five tips.
        star.push_back(Vec2{std::sin(angle), std::cos(angle)} * (point % 2 == 0 ? 1.25f : 0.55f));
    }
    return star;
}

/// A medal that bears an emblem or a text, under a shaft of light that shows over the traffic.
Template PickUp(std::string name, PowerUpType type, Color color, const Outline& emblem, const std::string& text = {}) {
    // The five profile points below bound four rings: back, rim, lip and face. Rim and lip are
    // white.
    const auto paint = [color](int ring, int) { return ring == 1 || ring == 2 ? kWhite : color; };
    Shape medal = Lathe({{0, 0.15f}, {kRadius, 0.15f}, {kRadius, -0.25f}, {kRadius - 0.2f, -0.25f}, {0, -0.2f}}, 16,
                        {.paint = paint})
                      .TurnX(90);
    if (!emblem.empty())
        medal += Plate(emblem).Move({0, 0, -0.4f}) + Plate(emblem).Paint(style::kInk).Move({0.09f, -0.09f, -0.3f});
    const Shape light = Halo({8, 8}, color).Move({0, 0, 0.9f}) + Halo({3.5f, 30}, color).Move({0, 4, 1});

    // Captured by value, as the function runs after PickUp has returned and its arguments are
    // gone.
    const auto build = [=, mesh = medal.Finish(), glow = light.Finish()](Object& root) {
        static const MaterialPtr bright = MakeMaterial("Unlit");
        root.SetLayer(PhysicsManager::EventTrigger);
        root.SetLocalPosition(kUp * kHeight);
        // Centred on the root at 2.3 and 4.6 high, so it reaches from the ground up.
        root.Add<BoxCollider>(Vec3{4.4f, 2 * kHeight, 6}).isTrigger = true;

        Object& center = root.AddChild("Center");
        center.Add<Hover>();
        center.Add<MeshRenderer>(mesh, bright);
        AddLamp(center, "Glow", glow);
        if (!text.empty()) {
            center.Add<WorldLabel>().text =
                center.AddChild("Text", {0, 0, -0.4f}).Add<TextMesh>(text, style::HeadingText(1.9f));
        }

        // A child of the root and not of the center, so the sparks do not sway.
        auto& sparks = root.AddChild("Sparks").Add<ParticleSystem>();
        sparks.material = bright;
        sparks.colors = {color, kWhite};
        // With no rate and no loop, nothing comes out until the system is played, and then a
        // single burst of 40.
        sparks.playOnEnable = sparks.looping = false;
        sparks.rate = 0;
        sparks.bursts = {{0, 40}};
        sparks.radius = 1.5f;
        sparks.coneAngle = 7;
        sparks.speed = {120, 165};  // Ahead of the rider, who would otherwise leave them behind at once.
        sparks.lifetime = 0.55f;
        sparks.size = {0.15f, 0.35f};
        sparks.spin = {-400, 400};
        sparks.sizeOverLife = {1, 1, 0};

        // The medal's bulk, which nothing meets but a camera that looks for what stands in its way, as one gliding
        // back to a rider does. The layer is set last, as children take their parent's.
        center.SetLayer(PhysicsManager::IgnoreRaycast);
        center.Add<BoxCollider>(Vec3{2 * kRadius, 2 * kRadius, 0.6f}, Vec3{0, 0, -0.15f});

        auto& powerUp = root.Add<PowerUp>();
        powerUp.type = type;
        powerUp.center = center;
        powerUp.collectParticles = sparks;
    };
    return {std::move(name), build};
}

}  // namespace

void SetUpPowerUps(PowerUpManager& manager) {
    const Outline bolt{{0.35f, 1.2f}, {-0.8f, -0.2f}, {-0.12f, -0.2f}, {-0.35f, -1.2f}, {0.8f, 0.25f}, {0.12f, 0.25f}};
    // Only the right half is listed, from top to bottom; Symmetric adds the left.
    const Outline cross =
        Symmetric({{0.35f, 1}, {0.35f, 0.35f}, {1, 0.35f}, {1, -0.35f}, {0.35f, -0.35f}, {0.35f, -1}});
    manager.revivePowerUp = PickUp("Revive", PowerUpType::Revive, Rgb(0x22C452), cross);
    manager.multiplier2XPowerUp = PickUp("2X Multiplier", PowerUpType::Multiplier2X, Rgb(0xFFA800), {}, "2X");
    manager.multiplier3XPowerUp = PickUp("3X Multiplier", PowerUpType::Multiplier3X, Rgb(0xFF2E7E), {}, "3X");
    manager.boostPowerUp = PickUp("Boost", PowerUpType::Boost, Rgb(0x12A4FF), bolt);
    manager.invinciblePowerUp = PickUp("Invincible", PowerUpType::Invincible, Rgb(0x9446F0), Star());
    manager.collectRevivePowerUpClip = AudioClip::Named("traffic/collect-revive");
    manager.collect2XPowerUpClip = AudioClip::Named("traffic/collect-multiplier");
    manager.collectBoostPowerUpClip = AudioClip::Named("traffic/collect-boost");
    manager.collectInvinciblePowerUpClip = AudioClip::Named("traffic/collect-invincible");
}

}  // namespace velo
