/*
 * Checks the material that two colour effects on one camera draw with. The fixture gives them no
 * shader, so a test sets one before it asks for a material; without one EffectMaterial() returns
 * null. The material is kept between calls, released on disable and made again on demand.
 */
#include "engine/render/Shader.h"
#include "game/presentation/ColourEffects.h"
#include "support/WorldFixture.h"

namespace velo {
namespace {

class ColourEffects : public WorldFixture {
protected:
    void SetUp() override {
        world.LoadSceneNow("Effects", [this](Scene& scene) {
            Object& camera = scene.Add("Camera");
            hue = camera.Add<SaturateEffect>();
            grey = camera.Add<DesaturateEffect>();
        });
        RunFrames(1);
    }

    Ref<SaturateEffect> hue;
    Ref<DesaturateEffect> grey;
};

TEST_F(ColourEffects, DrawWithTheirValuesAndRemakeTheMaterialAfterADisable) {
    hue->shader = grey->shader = &Shader::Require("Color Grade");
    const Material* drawn = hue->EffectMaterial();
    ASSERT_NE(drawn, nullptr);
    EXPECT_FLOAT_EQ(drawn->GetFloat("_Saturation"), 0.9f);
    EXPECT_FLOAT_EQ(drawn->GetFloat("_Hue"), 0.9f);
    // A second call must hand out the same material and not build one for each frame.
    EXPECT_EQ(hue->EffectMaterial(), drawn);

    grey->saturationAmount = 0.2f;
    EXPECT_FLOAT_EQ(grey->EffectMaterial()->GetFloat("_Saturation"), 0.2f);
    EXPECT_FLOAT_EQ(grey->EffectMaterial()->GetFloat("_Hue"), 0);

    // A weak pointer does not keep the material alive, and it tells old from new even if the new
    // one lands at the same address.
    const std::weak_ptr<Material> old = hue->CurrentMaterial();
    hue->SetEnabled(false);
    EXPECT_TRUE(old.expired());
    hue->SetEnabled(true);
    EXPECT_NE(hue->EffectMaterial(), nullptr);
    EXPECT_FALSE(old.lock());
}

TEST_F(ColourEffects, WithoutAShaderLetThePictureThroughAndSaySoOnce) {
    EXPECT_EQ(hue->EffectMaterial(), nullptr);
    EXPECT_EQ(hue->EffectMaterial(), nullptr);
    EXPECT_THAT(log.Lines(), testing::ElementsAre("PostEffects: missing shader for Camera"));

    hue->shader = &Shader::Require("Color Grade");
    ASSERT_NE(hue->EffectMaterial(), nullptr);
    // Taking the shader away must also stop the use of the material already made from it.
    hue->shader = nullptr;
    EXPECT_EQ(hue->EffectMaterial(), nullptr);
}

}  // namespace
}  // namespace velo
