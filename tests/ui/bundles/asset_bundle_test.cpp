#include "platform/io/package.h"
#include "platform/io/preferences.h"
#include "support/log_texts.h"
#include "support/stage_test.h"
#include "support/zip.h"
#include "ui/bundles/avatar_loader.h"
#include "ui/bundles/image_ab.h"
#include "ui/bundles/particles_texture_sheet_animation_ab.h"
#include "ui/bundles/selectable_ab.h"

namespace {

using namespace Norvik;
using Manager = AssetBundleManager;

class AssetBundleTest : public StageTest {
protected:
    static Path Download(const std::string& name, const std::string& bytes) {
        const Path file = DataFolder::PathOf("assetbundles/android/" + name);
        Files::Write(file, bytes);
        return file;
    }

    static SpritePtr Ace() { return Manager::LoadAsset<Sprite>({"cards", "AH"}); }

    Ref<ImageAB> ShowArt(std::string_view bundle, std::string_view alias) {
        return Show(Art(bundle, alias))->Get<ImageAB>();
    }
};

TEST_F(AssetBundleTest, OnlyPicturesComeInQualities) {
    EXPECT_EQ(Manager::GetVariant("sndbackground", "Forest"), "forest");
    EXPECT_EQ(Manager::GetVariant("sndfx_thumbnail_off", "Default"), "default_sd");
    EXPECT_EQ(Manager::GetVariant("cards", "FourColour"), "fourcolour_sd");
}

TEST_F(AssetBundleTest, ArtHasItsSizeInTheFirstLayout) {
    const Object& row = Spawn(canvas, Row({}, Art("Norvik", "Logo")));
    Layout::Update();
    EXPECT_EQ(row.Size(), Vec2(280, 160));
}

TEST_F(AssetBundleTest, ASwapReachesTheLivingComponentsOnce) {
    const auto art = ShowArt("cards", "AH");
    ShowArt("cards", "AS")->GetObject().DestroyNow();
    const SpritePtr old = art->imgReference()->GetSprite();

    int changes = 0;
    for (int i = 0; i < 2; ++i) Manager::LoadAsset<Sprite>({"cards", "AH"}, *this, [&] { ++changes; });
    const Scope careless;
    Manager::EntryOf("cards").OnAssetBundleAboutToChange.Add(careless, [] { throw std::runtime_error("careless"); });

    const Task<> swap = Manager::ReloadAssetBundleThemeAsync("Cards", "FourColour", false);
    Step(2);
    EXPECT_TRUE(swap.Succeeded());
    EXPECT_EQ(changes, 1);
    EXPECT_NE(Ace(), old);
    EXPECT_EQ(art->imgReference()->GetSprite(), Ace());
}

TEST_F(AssetBundleTest, AComponentLeavesItsOldBundleAndKeepsItsSpriteWhenLost) {
    const auto art = ShowArt("cards", "AH");
    art->Set({"norvik", "Nothing"});
    EXPECT_FALSE(Manager::EntryOf("cards").OnAssetBundleChanged.HasListeners());
    EXPECT_EQ(art->imgReference()->GetSprite(), Ace());
    EXPECT_EQ(TimesLogged("Asset: Nothing not found on any assetbundle"), 1);
}

TEST_F(AssetBundleTest, ThePackageWinsOverDownloads) {
    Download("cards.default_sd", "junk");
    const SpritePtr packaged = Ace();
    ASSERT_TRUE(packaged);

    Download("cards.midnight_sd", Package::Read("backend/storage/assetbundles/android/cards.midnight_sd"));
    Manager::ReloadAssetBundleTheme("cards", "Midnight");
    EXPECT_NE(Ace(), packaged);
}

TEST_F(AssetBundleTest, NamesThatLeaveTheFolderAreNotFound) {
    using namespace std::string_literals;
    Download("sub/cards.default_sd", Package::Read("assetbundles/android/cards.default_sd"));
    for (const std::string& name : {"sub/cards"s, "../android/cards"s, "cards\0"s, "a..b"s}) {
        EXPECT_FALSE(Manager::Exists({name, "AH"}));
    }
    Manager::ReloadAssetBundleTheme("cards", "x/../cards.default");
    EXPECT_EQ(TimesLogged("AssetBundle not found"), 5);
}

TEST_F(AssetBundleTest, ADamagedDownloadIsDeletedAndTheOldThemeStays) {
    const auto art = ShowArt("cards", "AH");
    const SpritePtr old = Ace();
    const Path file = Download("cards.midnight_sd", "junk");
    Preferences::SetString("cards", "Midnight");

    const Task<> swap = Manager::ReloadAssetBundleThemeAsync("cards", "Midnight");
    swap.Watch();
    Step(2);
    EXPECT_TRUE(swap.Failed());
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_EQ(Ace(), old);
    EXPECT_EQ(art->imgReference()->GetSprite(), old);
}

TEST_F(AssetBundleTest, ADamagedChoiceFallsBackOnTheDefaultTheme) {
    const Path file = Download("cards.midnight_sd", "junk");
    Preferences::SetString("cards", "Midnight");

    EXPECT_TRUE(Ace());
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_EQ(TimesLogged("Cannot open the bundle"), 1);
    EXPECT_EQ(Manager::GetAssetBundleCurrentTheme("cards"), "default");
}

TEST_F(AssetBundleTest, AControlShowsTheSpriteOfItsState) {
    const auto control = Show(Picture().Add<Button>().With<SelectableAB>([](SelectableAB& themed) {
        themed.spriteNormal = ABAddress("norvik", "Star_Full");
        themed.spriteDisabled = ABAddress("norvik", "Star_Empty");
        themed.spritePressed = ABAddress("norvik", "Nothing");
        themed.sprites.pressed = Ace();
    }));
    const auto shown = [&] { return control->Get<Image>()->GetSprite()->name; };

    EXPECT_EQ(shown(), "Star_Full");
    control->Get<Button>()->OnPress({});
    EXPECT_EQ(shown(), "AH");
    control->Get<Button>()->SetInteractable(false);
    EXPECT_EQ(shown(), "Star_Empty");
}

TEST_F(AssetBundleTest, ParticlesGetOnlyTheSpritesThatAreFound) {
    struct Effect final : Component, IParticleSprites {
        void SetSprites(std::vector<SpritePtr> value) override { sprites = std::move(value); }
        std::vector<SpritePtr> sprites{4};
    };
    const std::vector<ABAddress> addresses{{"cards", "Nothing"}, {"cards", "AH"}};
    const auto effect = Show(View().Add<Effect>().Add<NV_ParticlesTextureSheetAnimationAB>(addresses));
    EXPECT_EQ(effect->Get<Effect>()->sprites, std::vector{Ace()});
}

TEST_F(AssetBundleTest, AnAvatarIsRebuiltOnASwapAndKeptWhenItsTemplateIsMissing) {
    struct Avatar final : Component, IAvatarCreator {
        void Setup(AvatarIdentifier identifier) override { GetObject().SetName(NameOf(identifier)); }
    };
    Download("seats.default_sd",
             Zip({{"manifest.json", R"({"format": 1, "templates": {"Seat": {"file": "Seat.json"}}})"},
                  {"Seat.json", "{}"}}));
    Download("seats.bare_sd", Zip({{"manifest.json", R"({"format": 1})"}}));

    const auto build = [](const TemplateDescription&) { return View().Add<Avatar>(); };
    const auto seat = Show(
        View().Add<NV_SceneObjectAB>(ABAddress("seats", "Seat"), build).Add<NV_AvatarLoader>(AvatarIdentifier::North));
    const Ref<Object> first = seat->Find("North");
    ASSERT_TRUE(first);

    Manager::ReloadAssetBundleTheme("seats", "bare");
    EXPECT_TRUE(first);
    EXPECT_EQ(TimesLogged("There is no template Seat"), 1);

    Manager::ReloadAssetBundleTheme("seats", "default");
    EXPECT_FALSE(first);
    EXPECT_TRUE(seat->Find("North"));
}

}  // namespace
