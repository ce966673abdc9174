#include "ads_fixture.h"
#include "monetization/promotion/cross_promotion_controller.h"
#include "platform/host/device.h"
#include "ui/dialogs/dialog_canvas_controller.h"
#include "ui/localization/localization_controller.h"

namespace {

using namespace Norvik;

class CrossPromotionTest : public AdsFixture {
protected:
    static Json App(const std::string& name) {
        return {{"AppName", "HYQ " + name}, {"Title", "NV_Promo_Title_" + name}};
    }

    /// Two apps, which take every slot.
    static Json Always(int seconds) {
        const Json certain{{"ReplacementProbability", 100}};
        const Json apps = Json::array({App("Hearts"), App("Sudoku")});
        return {{"BannerDuration", seconds},
                {"MrecDuration", seconds},
                {"BannerReplacementCondition", certain},
                {"MrecReplacementCondition", certain},
                {"CrossPromotionAppBanners", apps},
                {"CrossPromotionAppMRECs", apps}};
    }

    std::string TitleAfter(double seconds, std::string_view view = "PromoBanner") {
        Wait(seconds);
        return Sight::TextsIn(*Sight::Find(view).at(0).object).at(0);
    }
};

TEST_F(CrossPromotionTest, APromotionTakesTheSlotAloneAndIsCountedOnce) {
    for (const bool fallback : {false, true}) {
        Json config = Always(10);
        config["BannerFallback"] = config["MrecFallback"] = fallback;
        ConfigurePromotions(config);
        Restart(1);
        GoHome();

        Ads().RequestBottomBanner();
        EXPECT_EQ(Showing(), "PromoBanner");
        const std::string first = TitleAfter(0);
        RequestMrec();
        EXPECT_EQ(Showing(), "PromoMrec");
        Ads().RequestBottomBanner();
        EXPECT_NE(TitleAfter(1), first) << "a second show would have skipped an entry";
    }
}

TEST_F(CrossPromotionTest, AFailedConditionLeavesTheSlotToAdsAndTheFallbackFillsAnEmptyOne) {
    Json config = Always(10);
    config["MrecReplacementCondition"]["Condition"] = {{"Type", "SEGMENT"}, {"Param", "User_Retained"}};
    config["MrecFallback"] = true;
    ConfigurePromotions(config);
    GoHome();

    RequestMrec();
    EXPECT_EQ(Showing(), "TestMrec");
    SetAdService(Backend::Fault::Down);
    RequestMrec();
    EXPECT_EQ(Showing(), "PromoMrec");
}

TEST_F(CrossPromotionTest, EntriesTakeTurnsUntilHidden) {
    ConfigurePromotions(Always(10));
    GoHome();
    Ads().RequestBottomBanner();
    const std::string first = TitleAfter(1);
    EXPECT_EQ(TitleAfter(8), first);
    EXPECT_NE(TitleAfter(2), first);
    EXPECT_EQ(TitleAfter(10), first);

    Ads().HideBottomBanner();
    EXPECT_TRUE(Sight::Find("PromoBanner").empty());
    Wait(15);
    EXPECT_EQ(Showing(), "");
}

TEST_F(CrossPromotionTest, ABannerRequestedAgainKeepsItsEntry) {
    ConfigurePromotions(Always(10));
    GoHome();
    Ads().RequestBottomBanner();
    const std::string first = TitleAfter(1);
    Ads().RequestBottomBanner();
    EXPECT_EQ(TitleAfter(1), first);
}

TEST_F(CrossPromotionTest, NothingRotatesWithoutADuration) {
    ConfigurePromotions(Always(0));
    GoHome();
    RequestMrec();
    Wait(1);
    const Ref<Object> first = Sight::Find("PromoMrec").at(0).object;
    Wait(5);
    EXPECT_TRUE(first);
}

TEST_F(CrossPromotionTest, TheSheetListsOtherAppsWithAStoreIdAndOpensTheirPages) {
    Configure("RCNV_CROSS_PROMOTION_APP_DEFINITION", R"([
        {"AppName": "HYQ Hearts", "AppBundleName": "first.id"}, {"AppName": "HYQ Hearts", "AppBundleName": "second.id"},
        {"AppName": "Gin Rummy", "AppBundleName": "own.id"}, {"AppName": "HYQ Sudoku"}])");
    Configure("RCNV_CROSS_PROMOTION_MORE_GAMES", R"({"MoreGameApps": [
        {"AppName": "Gin Rummy"}, {"AppName": "HYQ Sudoku"}, {"AppName": "HYQ Blocks"}, {"AppName": "HYQ Hearts"}]})");
    GoHome();

    DialogCanvasController::RequestMoreGamesDialog();
    Run("tap GetHearts\nabsent GetGinRummy\nabsent GetSudoku\nabsent GetBlocks\nwait 1");
    ASSERT_EQ(Device::OpenedUrls().size(), 1U);
    EXPECT_TRUE(Contains(Device::OpenedUrls()[0], "first.id"));
}

TEST_F(CrossPromotionTest, TheShareFeatureInvites) {
    Json config = Always(10);
    config["CrossPromotionAppMRECs"] = Json::array();
    config["CrossPromotionFeatureMRECs"] = ParseJson(R"([{"Feature": "SHARE"}])");
    ConfigurePromotions(config);
    GoHome();

    RequestMrec();
    Run("wait 1\nexpect PromoButton Invite friends\ntap PromoButton\nuntil ShareSheet");
}

using ShippedPromotionsTest = AppTest;

TEST_F(ShippedPromotionsTest, EveryTextExists) {
    Until("Home");
    const auto& promotions = NV_CrossPromotionController::instance();
    std::vector<std::string> keys;
    for (const auto& entry : promotions.CrossPromotionBanners()) {
        std::visit([&](const auto& banner) { keys.push_back(banner.Title); }, entry);
    }
    for (const auto& entry : promotions.CrossPromotionMRECs()) {
        std::visit([&](const auto& mrec) { keys.insert(keys.end(), {mrec.Title, mrec.Message}); }, entry);
    }
    for (const auto& app : promotions.moreGameConfig.eligibleApps()) keys.push_back(app.LocalizedText());

    ASSERT_FALSE(keys.empty());
    for (const auto& key : keys) EXPECT_FALSE(Contains(NV_LocalizationController::GetString(key), key)) << key;
}

}  // namespace
