#include "foundation/colors/color_components.h"
#include "foundation/remote_config/remote_config_controller.h"
#include "support/services_test.h"
#include "support/stage_test.h"

namespace {

using namespace Norvik;
using enum NV_Color;
using enum NV_ColorVariant;
using ColorsTest = StageTest;
using RemoteColorTest = ServicesTest;

TEST_F(ColorsTest, StrengthsBlendEveryChannelOverWhite) {
    NV_ColorPalette palette;
    EXPECT_EQ(palette.GetColor(primary).ToHex(), "#8F24CE");
    EXPECT_EQ(palette.GetColor(primary, variant_60).ToHex(), "#BC7CE2");
    EXPECT_NEAR(palette.GetColor(textBlack, variant_20).a, 0.9, 0.005);

    palette.items = {{primary, "#123456"}, {primary, "#FFFFFF"}, {secondary, "mauve"}};
    EXPECT_EQ(palette.GetColor(primary).ToHex(), "#123456");
    EXPECT_EQ(palette.GetColor(secondary), Color::Black(0));
}

TEST_F(ColorsTest, ATextKeepsItsAlpha) {
    const auto label = Show(Label({.color = Color::White(0.5F)}).Add<NV_ColorTextMesh>(tertiary));
    EXPECT_EQ(label->Get<Text>()->GetColor(), Color::Hex(0x1BBC7A, 0.5F));
}

TEST_F(ColorsTest, AnIconFollowsItsButtonOnTopOfItsPaletteColor) {
    Ref<Button> button;
    Ref<Image> icon;
    Show(Group(Box({})
                   .Bind(icon)
                   .Add<ButtonSecondaryObjectBehavior>(Color::White(), Color::White(0.5F))
                   .Add<NV_ColorImage>(primary))
             .Bind(button));
    EXPECT_EQ(icon->GetColor(), Color::Hex(0x8F24CE));
    button->SetInteractable(false);
    EXPECT_EQ(icon->GetColor(), Color::Hex(0x8F24CE, 0.5F));
}

TEST_F(RemoteColorTest, NeedsNoHashAndIsWhiteWhenUnreadable) {
    Services().embedded.SetRemoteConfig("RCG_AIChance", "102030");
    Await(Services().remoteConfig.Fetch());
    Await(NV_RemoteConfigController::instance().InitializeService({}));

    NV_CustomColor color(Color::Black());
    color.colorType = NV_ColorType::remoteConfigLocal;
    color.rcgmKey = RCGameKeys::RCG_AIChance;
    EXPECT_EQ(color.GetColor().ToHex(), "#102030");
    color.rcgmKey = RCGameKeys::RCG_Animation_Variables;
    EXPECT_EQ(color.GetColor(), Color::White());
}

}  // namespace
