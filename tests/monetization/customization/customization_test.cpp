#include <gmock/gmock.h>

#include "backend/services.h"
#include "monetization/customization/customization_controller.h"
#include "platform/core/json.h"
#include "player/user_data.h"
#include "support/log_texts.h"
#include "support/table_test.h"
#include "ui/bundles/asset_bundle_manager.h"

namespace {

using namespace Norvik;
using testing::ElementsAre;

Json Category(const std::string& bundle, const std::string& byDefault, const std::vector<std::string>& variants) {
    Json record{{"BundleName", bundle}, {"DefaultVariantName", byDefault}, {"Variants", Json::array()}};
    for (const std::string& variant : variants) record["Variants"].push_back({{"VariantName", variant}});
    return record;
}

class CustomizationTest : public TableTest {
protected:
    static NV_CustomizationController& Controller() { return NV_CustomizationController::instance(); }
    static std::string Theme(std::string_view bundle) { return AssetBundleManager::GetAssetBundleCurrentTheme(bundle); }

    void StartWith(const Json& config) {
        Launch();
        Backend::Services::instance().embedded.SetRemoteConfig("RCNV_CUSTOM_STORE_CONFIG", ToText(config));
        Until("Home");
    }

    void AwaitClose() {
        ASSERT_TRUE(WaitFor([] { return !Object::FindInScene("CustomizationStore"); }));
    }

    /// Whether a picture on the screen is that of the bundle's open theme.
    static bool Shows(std::string_view bundle, std::string_view alias) {
        const SpritePtr sprite = AssetBundleManager::LoadAsset<Sprite>({bundle, alias});
        return std::ranges::any_of(Table().GetObject().GetAllInChildren<Image>(), [&](const Ref<Image>& image) {
            return image->IsRunning() && image->GetSprite() == sprite;
        });
    }

    /// The same, and that theme is the one in the file of `variant`.
    static bool Shows(const std::string& bundle, std::string_view alias, const std::string& variant) {
        const Bundle file = RemoteBundle(bundle, variant).localFileAB.LoadAssetBundle();
        return Shows(bundle, alias) &&
               file.Load<Sprite>(alias)->texture->Paint().pixels ==
                   AssetBundleManager::LoadAsset<Sprite>({bundle, alias})->texture->Paint().pixels;
    }
};

TEST_F(CustomizationTest, TheCurrentVariantIsTheStoredOneOrElseOneThatIsThere) {
    Launch();
    struct Case {
        const char* stored;
        const char* byDefault;
        const char* expected;
    };
    for (const Case& test : {Case{"OCEAN", "Default", "Ocean"}, Case{"Wine", "default", "Default"},
                             Case{"Pink", "Default", "Default"}, Case{"Wine", "Slate", "Ocean"}}) {
        const CustomizationCategory category(
            {"backgrounds", test.byDefault, {{"Wine"}, {"Ocean"}, {"Default"}, {"Slate"}}});
        Preferences::SetString("backgrounds", test.stored);
        EXPECT_EQ(category.LoadValue(), test.expected) << test.stored << ", " << test.byDefault;
        EXPECT_EQ(Preferences::GetString("backgrounds"), test.stored);
    }

    const CustomizationCategory cloudOnly({"backgrounds", "Wine", {{"Wine"}, {"Slate"}}});
    EXPECT_THROW(cloudOnly.LoadValue(), BundleError);
    cloudOnly.SaveValue("slate");
    cloudOnly.SaveValue("pink");
    EXPECT_EQ(Preferences::GetString("backgrounds"), "Slate");
    EXPECT_EQ(TimesLogged("Trying to save setting backgrounds, pink not found in supplied options."), 1);
    EXPECT_EQ(cloudOnly.GetProduct("slate"), nullptr);
}

TEST_F(CustomizationTest, NamesThatLeaveTheFolderAndRepeatedCategoriesAreSkipped) {
    StartWith({{"CustomPieces", Category("cards", "Default", {"../../Wallet", "Default", "a/b", "..", "", "x."})},
               {"Backgrounds", Category("../backgrounds", "Default", {"Default"})},
               {"Avatars", Category("CARDS", "FourColour", {"FourColour"})}});
    ASSERT_EQ(Controller().Config->Categories.size(), 1);
    EXPECT_EQ(Controller().GetCategory("Cards")->Products.size(), 1);
    EXPECT_EQ(Theme("cards"), "Default");
    EXPECT_EQ(Theme("backgrounds"), "default");
    EXPECT_GE(TimesLogged("Not the name of a bundle"), 6);
}

TEST_F(CustomizationTest, StartUpFetchesAMissingDefaultOrGoesOnWithoutIt) {
    Run("service storage down");
    StartWith({{"CustomPieces", Category("cards", "Midnight", {"Default", "Midnight"})}});
    EXPECT_EQ(Theme("cards"), "Default");

    Run("service storage up\nrestart\nuntil Home");
    EXPECT_EQ(Theme("cards"), "Midnight");
}

TEST_F(CustomizationTest, CloudThemesReachTheTableAtOnceAndAfterARestart) {
    const auto showsChoices = [] {
        return Shows("cards", "BackOpponent", "Midnight") && Shows("backgrounds", "Background", "Wine") &&
               Shows("avatars", "Robot", "Animals") && Shows("avatars", "South", "Animals");
    };
    Continue({});
    std::vector<std::string> modified;
    NorvikAdapter::OnGameOptionModifiedEvent->Add(*this, [&](const std::string& name) { modified.push_back(name); });

    Run("tap Customize\ntap Avatars/Animals\ntap Backgrounds/Wine\ntap Cards/Midnight\ntap Sndbackground/Evening\ntap "
        "Save");
    std::set<std::string> percentages;
    ASSERT_TRUE(WaitFor([&] {
        const Ref<Object> indicator = Object::FindInScene("Saving");
        if (indicator) percentages.insert(Join(Sight::TextsIn(*indicator), ""));
        return !indicator;
    }));
    EXPECT_GT(percentages.size(), 50);
    EXPECT_TRUE(percentages.contains("100%"));

    EXPECT_TRUE(showsChoices());
    EXPECT_THAT(modified, ElementsAre("sndbackground", "cards", "backgrounds", "avatars"));
    using enum UserGameStatisticType;
    for (const auto type : {Music_Switched, Background_Switched, Custom_Pieces_Switched}) {
        EXPECT_EQ(UserData::userStats().GetUserStatistic(type).GetStatisticValueSinceXDays(0), 1) << NameOf(type);
    }

    Run("restart\nonline off");
    Continue({});
    EXPECT_TRUE(showsChoices());
    EXPECT_EQ(Theme("sndbackground"), "Evening");
}

TEST_F(CustomizationTest, ADownloadThatIsCutOffKeepsTheOldThemeAndSaysSo) {
    Continue({});
    Run("tap Customize\ntap Backgrounds/Ocean\ntap Cards/Midnight\ntap Save\nservice storage down");
    Run("until btnOK\nexpect Message Check your connection\ntap btnOK");
    AwaitClose();
    EXPECT_FALSE(Preferences::HasKey("cards"));
    EXPECT_TRUE(Shows("cards", "BackOpponent", "Default"));
    EXPECT_TRUE(Shows("backgrounds", "Background", "Ocean"));

    Run("service storage up\ntap Customize\ntap Cards/Midnight\ntap Save");
    AwaitClose();
    EXPECT_TRUE(Shows("cards", "BackOpponent", "Midnight"));
}

TEST_F(CustomizationTest, OfflineASelectionIsAppliedWholeOrNotAtAll) {
    Run("until Home\nonline off\ntap Customize\ntap Backgrounds/Ocean\ntap Cards/Midnight\ntap Save\ntap btnOK");
    AwaitClose();
    EXPECT_EQ(Theme("backgrounds"), "Default");

    const auto tapSound = [] { return AssetBundleManager::LoadAsset<SoundClip>({"sndfx", "Tap"}); };
    const auto audible = tapSound();
    Run("tap Customize\ntap Backgrounds/Ocean\ntap Sndfx/Off\ntap Save");
    AwaitClose();
    EXPECT_EQ(Theme("backgrounds"), "Ocean");
    EXPECT_EQ(Theme("sndfx"), "Off");
    EXPECT_NE(tapSound(), audible);
}

TEST_F(CustomizationTest, AFirstStartWithoutServicesCanStillSwitchSoundOff) {
    Run("service all down\nuntil Home 60\ntap Customize\ntap Sndbackground/Off\ntap Sndfx/Off\ntap Save");
    AwaitClose();
    EXPECT_EQ(Theme("sndbackground"), "Off");
    EXPECT_EQ(Theme("sndfx"), "Off");
    Run("restart\nuntil Home 60\ntap Customize\nuntil Sndfx/Off/Selected\nabsent Backgrounds");
}

TEST_F(CustomizationTest, OnlySavingAChangeChangesAnything) {
    Until("Home");
    for (const char* taps : {"tap Cards/FourColour\ntap CustomizationStore/Close",
                             "tap Cards/FourColour\ntap Cards/Default\ntap Save", "tap Save"}) {
        Tap("Customize");
        Run(taps);
        AwaitClose();
        EXPECT_FALSE(Preferences::HasKey("cards")) << taps;
    }
}

TEST_F(CustomizationTest, TheStoreLeavesOutWhatItCannotShow) {
    Launch();
    const RemoteBundle damaged("backgrounds_thumbnail_damaged", "default");
    Files::Write(damaged.localFileAB.GetAbsolutePath(), "no bundle");
    StartWith({{"CustomPieces", Category("cards", "Default", {"Default"})},
               {"Backgrounds", Category("backgrounds", "Default", {"Damaged", "Unknown", "Default", "Ocean"})},
               {"Avatars", Category("norvik", "Default", {"Default"})}});

    Run("tap Customize\nuntil Backgrounds/Default/Selected\nuntil Backgrounds/Ocean\nuntil Norvik");
    Run("absent Cards\nabsent Damaged\nabsent Unknown\nabsent Norvik/Selected\ntap Save");
    AwaitClose();
}

TEST_F(CustomizationTest, WhoeverWaitsForADroppedBatchGoesOn) {
    StartWith({{"SndBackgrounds", Category("sndbackground", "Default", {"Default", "Evening", "Unknown"})}});
    const CustomizationProduct evening = *Controller().Config->SndBackgrounds->GetProduct("Evening");
    NV_CustomizationController::RequestProductDownload(evening);
    const Task<> preload = Controller().PreloadThumbnails([] {});
    Wait(0.5);
    EXPECT_TRUE(preload.IsRunning());

    NV_CustomizationController::ClearDownloadQueue();
    Wait(0.5);
    EXPECT_TRUE(preload.Succeeded());
    EXPECT_TRUE(evening.ProductBundle->IsDownloading());
}

}  // namespace
