/*
 * Builds small scenes in front of a camera at the origin that looks along +z, draws them, and
 * checks the colours that come out. ColorAt reads a pixel of a picture, and SeenAt reads the spot
 * where a world point is seen, so most tests change one thing and look again. Quality and Lighting
 * are shared by all tests, so a test that changes them has to put them back or know that a scene
 * load does. Some tests watch the renderer's count of first meetings instead, which must stay at
 * zero once a scene has been prepared.
 */
#include "content/kit/Solids.h"
#include "engine/render/Light.h"
#include "engine/render/Lighting.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Overlay.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Quality.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "support/DrawingFixture.h"

namespace velo {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
constexpr Vec3 kAhead{0, 0, 10};

MeshRenderer& AddMesh(const Shape& shape, Vec3 position, MaterialPtr material) {
    Object& object = NewObject("Mesh");
    object.SetPosition(position);
    return object.Add<MeshRenderer>(shape.Finish(), std::move(material));
}

MeshRenderer& AddPanel(Vec3 position, Color color, std::string_view shader = "Unlit") {
    return AddMesh(Panel({2, 2}), position, MakeMaterial(shader, color));
}

Light& AddSun(Vec3 degrees) {
    Object& sun = NewObject("Sun");
    sun.SetLocalEuler(degrees);
    return sun.Add<Light>();
}

struct GreyEffect : Component, ImageEffect {
    Material material{Shader::Require("Color Grade")};

    const Material* EffectMaterial() override {
        // Zero saturation turns the picture grey, which shows whether the effect was applied to a
        // camera's image.
        material.SetFloat("_Saturation", 0);
        return &material;
    }
};

/// Covers the screen.
struct Curtain : Overlay {
    Curtain() { ShowOverlay(true); }

    Placement placement;
    OverlayList::Batch batch{.indexCount = 3};

    Placement OverlayPlacement() const override { return placement; }
    void FillOverlay(OverlayList& list) override {
        // One triangle of twice the screen's size: its long side runs through the far corner of
        // the screen, so nothing stays uncovered. Over the visible part uv runs from 0 to 1.
        for (const Vec2& corner : {Vec2{0, 0}, Vec2{2, 0}, Vec2{0, 2}}) {
            list.vertices.push_back({.position = {corner * Screen::Size(), 0}, .uv = corner, .color = kGreen});
        }
        list.indices = {0, 1, 2};
        list.batches.push_back(batch);
    }
};

using DrawingTest = DrawingFixture;

TEST_F(DrawingTest, NegativeXIsOnTheLeftAndOnlyFrontsAreDrawn) {
    constexpr Vec3 kLeftLane{-11, 3, 20};
    Object& panel = AddPanel(kLeftLane, kRed).Owner();
    EXPECT_THAT(ColorAt(Picture(), {74, 113}), Shows(kRed));
    // Pixel rows count upwards: a point above the camera's axis gets a larger y.
    EXPECT_THAT(camera.WorldToScreenPoint(kLeftLane), IsNear(Vec3{74.3f, 113.4f, 20}, 0.2f));
    EXPECT_THAT(camera.ScreenPointToRay({74.3f, 113.4f}).direction, IsNear(Normalized(kLeftLane), 0.002f));

    panel.SetLocalScale({-1, 1, 1});
    EXPECT_THAT(SeenAt(kLeftLane), Shows(kRed)) << "a mirrored object stays right side out";
    // Mirrored and then turned round, the panel shows its back, which is not drawn.
    panel.SetLocalEuler({0, 180, 0});
    EXPECT_THAT(SeenAt(kLeftLane), Shows(kBlack));
}

TEST_F(DrawingTest, CamerasDrawTheirLayersInOrder) {
    AddPanel({0, 0, 5}, kRed);
    AddMesh(Panel({1, 1}), kAhead, MakeMaterial("Unlit", kGreen)).Owner().SetLayer(5);
    camera.cullingMask = MaskOf(0);
    Camera& second = NewObject("Second").Add<Camera>();
    second.cullingMask = MaskOf(5);
    // Keeps the first camera's colours but drops its depth, so the green panel at 10 is drawn over
    // the red one at 5.
    second.clearMode = ClearMode::DepthOnly;
    second.order = 1;
    EXPECT_THAT(SeenAt(kAhead), Shows(kGreen));
    // Seen from the origin, the green panel's edge at 0.5 and depth 10 falls at 0.25 at depth 5.
    // So 0.8 is beside it but still on the red panel.
    EXPECT_THAT(SeenAt({0.8f, 0, 5}), Shows(kRed));
    // Now the second camera goes first, and the other one clears its picture away.
    second.order = -1;
    EXPECT_THAT(SeenAt(kAhead), Shows(kRed));
}

TEST_F(DrawingTest, TransparentThingsGoFarToNearUnlessSorted) {
    AddPanel({0, 0, 5}, kRed.WithAlpha(0.5f), "Transparent");
    MeshRenderer& far = AddPanel(kAhead, kBlue, "Transparent");
    // Blue is drawn first and half-transparent red over it. In the other order blue would cover
    // the red, which is what the sorting order then brings about.
    EXPECT_THAT(SeenAt(kAhead), Shows(Color{0.5f, 0, 0.5f}));
    far.sortingOrder = 1;
    EXPECT_THAT(SeenAt(kAhead), Shows(kBlue));
}

TEST_F(DrawingTest, ASeeThroughThingShowsOnlyItsNearestSurfaceFromOutside) {
    AddPanel({0, 0, 30}, kRed).Owner().SetLocalScale(40);
    MeshRenderer& shell = AddMesh(Box({4, 4, 4}), kAhead, MakeMaterial("Unlit", kGreen));
    // Inside it, and drawn on both sides: a seat, or the lettering on the inside of a trailer's wall.
    MeshRenderer& inside = AddMesh(Panel({2, 2}), kAhead, MakeMaterial("Cutout", kBlue));
    inside.SharedMaterial()->state.queue = kOpaqueQueue + 1;
    EXPECT_THAT(SeenAt(kAhead), Shows(kGreen));

    for (MeshRenderer* part : {&shell, &inside}) {
        part->opacity = 0.4f;
        // Parts with the same group id count as one thing, of which only the nearest surface
        // shows. The shell's front gives 0.4 green over 0.6 red, and the blue panel behind it must
        // not add to that.
        part->seeThroughGroup = shell.Owner().Id();
    }
    EXPECT_THAT(SeenAt(kAhead), Shows(Lerp(kRed, kGreen, 0.4f))) << "the red behind it, through its front alone";
    inside.seeThroughGroup = 0;
    EXPECT_THAT(SeenAt(kAhead), testing::Not(Shows(Lerp(kRed, kGreen, 0.4f)))) << "apart, it shows through";

    // From within, its walls are seen from behind, and the panel too once it is turned away.
    shell.Owner().SetPosition({0, 0, 1});
    inside.Owner().SetPosition({0, 0, 2});
    inside.opacity = 1;
    // The panel's opaque colour is measured here, so the blend can be checked against what is
    // really drawn.
    const Vec3 lit = SeenAt({0, 0, 2});
    inside.opacity = 0.4f;
    EXPECT_THAT(SeenAt({0, 0, 2}), IsNear(Lerp(Vec3{1, 0, 0}, lit, 0.4f), 0.03f));
    // While see-through, the panel is not drawn from behind, although its material shows both
    // sides when opaque.
    inside.Owner().SetLocalEuler({0, 180, 0});
    EXPECT_THAT(SeenAt({0, 0, 2}), Shows(kRed));
    inside.opacity = 1;
    EXPECT_THAT(SeenAt({0, 0, 2}), IsNear(lit, 0.03f)) << "drawn from both sides, once it is opaque again";
}

TEST_F(DrawingTest, OwnMaterialsAndDistanceLevelsAffectOneRenderer) {
    MeshRenderer& own = AddPanel({-2, 0, 10}, kWhite);
    MeshRenderer& other = AddMesh(Panel({2, 2}), kAhead, own.SharedMaterial());
    // Gives this renderer a material of its own before the change. Changing the shared one would
    // turn the other panel red as well.
    own.OwnMaterial().SetMainColor(kRed);
    EXPECT_THAT(SeenAt({-2, 0, 10}), Shows(kRed));
    EXPECT_THAT(SeenAt(kAhead), Shows(kWhite));
    other.AddDistanceLevel(8, Panel({2, 2}).Paint(kGreen).Finish());
    other.AddDistanceLevel(12, Panel({2, 2}).Paint(kBlue).Finish());
    // At a distance of 10 the level from 8 on applies and the one from 12 on does not yet. A cull
    // distance of 9 then hides the panel altogether.
    EXPECT_THAT(SeenAt(kAhead), Shows(kGreen));
    other.cullDistance = 9;
    EXPECT_THAT(SeenAt(kAhead), Shows(kBlack));
}

TEST_F(DrawingTest, WhatIsOutOfSightStillCastsItsShadow) {
    AddSun({90, 0, 0});
    AddMesh(Floor({60, 60}), {0, -3, 0}, MakeMaterial("Lit", Rgb(0x999999)));
    // The sun shines straight down, and the roof hangs 30 above the camera, outside the picture.
    // Its shadow reaches 1.5 to each side, so the spot at x = 5 stays in the light.
    MeshRenderer& roof = AddMesh(Box({3, 1, 3}), {0, 30, 10}, MakeMaterial("Lit"));
    constexpr Vec3 kUnder{0, -3, 10};
    const Vec3 sunlit = SeenAt({5, -3, 10});
    EXPECT_LT(SeenAt(kUnder).r, sunlit.r * 0.7f);
    roof.castShadows = false;
    EXPECT_THAT(SeenAt(kUnder), IsNear(sunlit, 0.01f));
    Quality::Current().level = 0;
    EXPECT_THAT(SeenAt(kUnder), IsNear(sunlit, 0.01f)) << "the ground must not have been shading itself";
    // Puts the shared quality settings back for the tests that follow.
    Quality::Current() = {};
}

TEST_F(DrawingTest, WhatAnOpeningMakesIsReadyBeforeItIsFirstDrawn) {
    AddSun({50, 0, 0});
    AddMesh(Floor({60, 60}), {0, -3, 0}, MakeMaterial("Lit", Rgb(0x999999)));
    AddMesh(Box({1, 1, 1}), {0, -2, 10}, MakeMaterial("Glossy", kRed));
    // Made as the scene opens and first drawn much later, as a crash's text is: one channel, no mipmaps, over all.
    const MaterialPtr later =
        MakeMaterial("Transparent", kGreen, Texture::FromImage(Image(4, 4, 1), {.mipmaps = false}));
    later->state.depthTest = false;
    // And a picture that only an overlay will show, as a crash's photo is, with one side a power of two.
    const TexturePtr photo = Texture::FromImage(Image(64, 36), {.mipmaps = false});
    Picture();
    EXPECT_GT(renderSystem.Stats().firstMeetings, 0) << "a new scene meets its pairings";
    // Gives the renderer frames in which to prepare what exists but has not been drawn. The count
    // belongs to the latest picture, so it can return to zero.
    for (int frame = 0; frame < 40; ++frame) Picture();
    EXPECT_EQ(renderSystem.Stats().firstMeetings, 0);

    AddMesh(Panel({2, 2}), kAhead, later);
    Picture();
    EXPECT_EQ(renderSystem.Stats().firstMeetings, 0) << "a material that was made before";
    // Drawing without atmosphere is another case to be prepared for, so the count is checked
    // again.
    camera.atmosphere = false;
    EXPECT_THAT(SeenAt({0, -2, 9.5f}), testing::Not(Shows(kBlack)));
    EXPECT_EQ(renderSystem.Stats().firstMeetings, 0) << "as a photo's camera draws, without the sun's shadow";
    Curtain shown;
    shown.batch.texture = photo;
    Picture();
    EXPECT_EQ(renderSystem.Stats().firstMeetings, 0) << "a picture shown on the screen";
}

TEST_F(DrawingTest, WhatMayBeDrawnSeeThroughIsReadyBeforeItFirstIs) {
    AddSun({50, 0, 0});
    AddMesh(Floor({60, 60}), {0, -3, 0}, MakeMaterial("Lit", Rgb(0x999999)));
    MeshRenderer& body = AddMesh(Box({1, 1, 1}), {0, -2, 10}, MakeMaterial("Glossy", kRed));
    MeshRenderer& lamp = AddMesh(Panel({1, 1}), {0, -2, 9}, MakeMaterial("Transparent", kGreen));
    for (int frame = 0; frame < 40; ++frame) Picture();
    ASSERT_EQ(renderSystem.Stats().firstMeetings, 0);

    // Told only after they were first drawn, as shared materials are by the first vehicle that uses them.
    for (MeshRenderer* part : {&body, &lamp}) part->SharedMaterial()->LetFade();
    // The materials can now fade, which calls for new preparation. It must be finished in these
    // frames, before the opacity changes.
    for (int frame = 0; frame < 40; ++frame) Picture();
    for (MeshRenderer* part : {&body, &lamp}) part->opacity = 0.5f;
    Picture();
    EXPECT_EQ(renderSystem.Stats().firstMeetings, 0);
    camera.atmosphere = false;
    Picture();
    EXPECT_EQ(renderSystem.Stats().firstMeetings, 0) << "as a photo's camera draws, without the sun's shadow";
}

TEST_F(DrawingTest, WhatEarlierScenesKeptIsReadyBeforeTheNextOneShowsIt) {
    // Pictures that a scene shows only now and then, as the vignettes that a crash brings on are: one was made before
    // the renderer started, as the game's lasting objects are, the other by an earlier scene after its opening.
    Texture::collected = false;
    const TexturePtr beforeTheRenderer = Texture::FromImage(Image(64, 36));
    // Back on for the textures that follow: with it off, the one above counts as made before there
    // was a renderer to note it.
    Texture::collected = true;
    Picture();
    RunFor(5);
    const TexturePtr afterTheOpening = Texture::FromImage(Image(36, 64), {.repeat = true});
    Picture();
    // Without this the scene load would take the camera away, and the pictures after it could not
    // be drawn.
    camera.Owner().KeepAcrossScenes();
    world.LoadSceneNow("Run", [](Scene&) {});
    for (int frame = 0; frame < 40; ++frame) Picture();
    ASSERT_EQ(renderSystem.Stats().firstMeetings, 0);

    Curtain shown;
    shown.placement = {.camera = &camera, .distance = 20};
    for (const TexturePtr& picture : {beforeTheRenderer, afterTheOpening}) {
        shown.batch.texture = picture;
        Picture();
        EXPECT_EQ(renderSystem.Stats().firstMeetings, 0) << picture->Width() << "x" << picture->Height();
    }
}

TEST_F(DrawingTest, SkinFollowsItsBoneIntoView) {
    Object& figure = NewObject("Figure");
    figure.SetPosition({0, 0, -50});
    figure.SetLocalScale(2);
    Object& bone = figure.AddChild("Bone", {0, 1, 0});
    // The panel's centre is 1 to the right of the bone at rest. With the figure's scale of 2 and
    // the bone turned by 90 degrees, that becomes 2 above it, so the panel covers y from 1 to 3 at
    // depth 10.
    figure.Add<SkinnedMeshRenderer>(Panel({1, 1}).Move({1, 1, 0}).Bind(1).Finish(), MakeMaterial("Unlit", kRed))
        .SetBones({figure, bone});
    bone.SetPose(kAhead, Euler(0, 0, 90));
    // The figure itself is far behind the camera. If visibility were judged by its own place and
    // not by the bone's, nothing would be drawn.
    EXPECT_THAT(SeenAt({0, 2.8f, 10}), Shows(kRed));
    EXPECT_THAT(SeenAt({2, 0, 10}), Shows(kBlack));
}

TEST_F(DrawingTest, ThePictureIsTheSameFarDownTheRoad) {
    AddSun({50, 30, 0}).shadowStrength = 0;
    Object& rig = NewObject("Rig");
    camera.Owner().SetParent(&rig);
    Object& ball = AddMesh(Sphere(0.2f).Smooth(), {0.013f, 0, 0.503f}, MakeMaterial("Glossy", kRed)).Owner();
    ball.SetParent(&rig);
    const Image near = Picture();
    // Two black pictures would be equal too, so the ball has to be in sight.
    ASSERT_THAT(SeenAt(ball.Position()), testing::Not(Shows(kBlack)));
    // Camera and ball move together. Rounding their world positions to floats, 1/128 apart out
    // here, would shift the ball against the camera and change some bytes.
    rig.SetPrecisePosition({0, 0, 100000.001});
    EXPECT_TRUE(Picture().bytes == near.bytes);
}

TEST_F(DrawingTest, FogSwallowsThingsIntoTheHorizon) {
    Lighting& lighting = Lighting::Current();
    lighting = {.fog = true, .fogColor = kGreen, .fogDensity = 0.01f, .skybox = MakeMaterial("Sky")};
    lighting.skybox->SetTexture("_Tex", Texture::CubeMap(16, [](Vec3 to) { return to.x < 0 ? kRed : kBlue; }));
    AddMesh(Panel({40, 40}), {0, 0, 300}, MakeMaterial("Unlit"));
    EXPECT_THAT(SeenAt({0, 15, 300}), Shows(kGreen));
    // This point lies beside the panel and just below the horizon, where the background must have
    // the fog's colour as well. The points above the horizon show the sky's own colours.
    EXPECT_THAT(SeenAt({100, -1, 300}), Shows(kGreen));
    EXPECT_THAT(SeenAt({-5, 4, 10}), Shows(kRed));
    EXPECT_THAT(SeenAt({5, 4, 10}), Shows(kBlue));
    world.LoadSceneNow("Next", [](Scene&) {});
    // Loading a scene resets the shared lighting, so this test has nothing to put back.
    EXPECT_FALSE(lighting.fog || lighting.skybox);
}

TEST_F(DrawingTest, TargetsAndEffectsWorkWithAndWithoutMultisampling) {
    AddPanel({0, 2, 10}, kRed);
    Camera& still = NewObject("Still").Add<Camera>();
    // Switched off, this camera draws only when Render is called.
    still.SetEnabled(false);
    still.backgroundColor = kClear;
    camera.Owner().Add<GreyEffect>();
    for (const bool software : {true, false}) {
        Quality::Current().device.software = software;
        // Made anew in each round, after the setting has changed, so that the target is created
        // under it.
        still.target = Texture::RenderTarget(64, 64);
        still.Render();
        const Image image = DecodePng(EncodePng(renderSystem.Read(still.target))).value();
        // Row 43 is above the middle of 64 rows, as the panel is above the axis. It stays red
        // because the grey effect sits on the other camera.
        EXPECT_EQ(image.At(32, 43), kRed);
        EXPECT_EQ(image.At(32, 21), kClear);
        EXPECT_THAT(SeenAt({0, 2, 10}), Shows(kWhite.Shaded(0.3f)));
        EXPECT_THAT(SeenAt({0, -2, 10}), Shows(kBlack));
    }
}

TEST_F(DrawingTest, OverlaysAreClippedAndCanStandBehindThings) {
    AddPanel(kAhead, kRed);
    Curtain curtain;
    EXPECT_THAT(SeenAt(kAhead), Shows(kGreen));
    curtain.placement = {.camera = &camera, .distance = 20};
    curtain.batch.scissor = Rect{{0, 0}, {200, 180}};
    // At a distance of 20 the curtain stands behind the panel at 10.
    EXPECT_THAT(SeenAt(kAhead), Shows(kRed));
    EXPECT_THAT(ColorAt(Picture(), {199, 10}), Shows(kGreen));
    // The clip's far edge is exclusive: with a width of 200, column 199 is the last one covered.
    EXPECT_THAT(ColorAt(Picture(), {200, 10}), Shows(kBlack));

    curtain.batch.texture = Texture::FromImage(Image(1, 2, 1), {.smooth = false});
    EXPECT_THAT(ColorAt(Picture(), {10, 170}), Shows(kBlack));
    Image patch(1, 1, 1);
    patch.Set(0, 0, kWhite);
    // Only the second row of the texture is filled. It lies over the upper half of the screen, so
    // the lower half stays empty.
    curtain.batch.texture->Write(0, 1, patch);
    EXPECT_THAT(ColorAt(Picture(), {10, 170}), Shows(kGreen));
    EXPECT_THAT(ColorAt(Picture(), {10, 10}), Shows(kBlack));
}

TEST_F(DrawingTest, LinesAndParticlesFaceTheCameraAndTrailsLeaveGaps) {
    const MaterialPtr oneSided = MakeMaterial("Unlit", kRed);
    LineRenderer& line = NewObject("Line").Add<LineRenderer>();
    line.points = {{-4, 4, 10}, {4, 4, 10}};
    line.SetSharedMaterial(oneSided);
    EXPECT_THAT(SeenAt({3, 4.3f, 10}), Shows(kRed));

    auto& puff = Instantiate<ParticleSystem>({"Puff", [&](Object& root) {
                                                  root.SetPosition(kAhead);
                                                  auto& particles = root.Add<ParticleSystem>();
                                                  particles.material = oneSided;
                                                  // Keeps the system from emitting by itself, so the
                                                  // single particle below is the one that is seen.
                                                  particles.playOnEnable = false;
                                              }});
    puff.Emit(1);
    EXPECT_THAT(SeenAt(kAhead), Shows(kRed));
    // Hidden again so that it cannot cover what is checked after it.
    puff.Owner().Get<Renderer>()->SetEnabled(false);
    EXPECT_THAT(SeenAt(kAhead), Shows(kBlack));

    TrailRenderer& trail = NewObject("Tyre").Add<TrailRenderer>();
    trail.flat = true;
    trail.SetSharedMaterial(oneSided);
    for (int x = -6; x <= 6; ++x) {
        trail.Owner().SetPosition({x, -4, 10});
        // Off at x = -1, 0 and 1. The trail must not join its two parts across that stretch when
        // it starts again.
        trail.emitting = std::abs(x) > 1;
        RunFrames(1);
    }
    EXPECT_THAT(SeenAt({-4, -4, 10}), Shows(kRed));
    EXPECT_THAT(SeenAt({0, -4, 10}), Shows(kBlack));
    EXPECT_THAT(SeenAt({4, -4, 10}), Shows(kRed));
    RunFor(1.1f);
    EXPECT_THAT(SeenAt({4, -4, 10}), Shows(kBlack));
}

TEST_F(DrawingTest, EveryShaderDrawsAtEveryQuality) {
    AddSun({30, 0, 0});
    AddMesh(Box(kOne), {5, 0, 10}, MakeMaterial("Lit"));
    MeshRenderer& panel = AddPanel(kAhead, kWhite);
    for (const char* shader : {"Lit", "Cutout", "Lamp", "Glossy", "Glossy Simple", "Additive", "Glow", "Text"}) {
        // The set goes through the shaders one by one, and each is drawn with and without the
        // software device, since either may take a different path.
        panel.SetSharedMaterial(MakeMaterial(shader, kRed, SoftDotTexture()));
        for (const Quality& quality :
             {Quality{0, 60, {.software = true}}, Quality{2, 60, {.software = true}}, Quality{1}}) {
            Quality::Current() = quality;
            EXPECT_GT(SeenAt(kAhead).r, 0.5f) << shader << " at level " << quality.level;
        }
    }
    Quality::Current() = {};
}

}  // namespace
}  // namespace velo
