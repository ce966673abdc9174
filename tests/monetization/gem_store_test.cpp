/*
 * Checks the gem store on two levels: turning a store item and its catalog entry into an offer,
 * and the dialog as a player's taps drive it. The conversion looks ids up in the catalog loaded at
 * that moment, so those tests go home first and swap the catalog after. The dialog tests steer the
 * embedded services with script lines such as "service playfab slow" and read the result from the
 * scene. The last test comes to the store from a table, when a hint costs more than the player
 * has.
 */
#include "monetization/store_fixture.h"
#include "support/table_test.h"
#include "ui/dialogs/dialog_canvas_controller.h"

namespace Norvik {
namespace {

using testing::ElementsAre;

class GemStoreTest : public StoreFixture {
protected:
    // With no prices given, the catalog's own price has to serve. The result is false when the
    // item can't become an offer.
    static auto Offer(std::string id, Backend::Prices prices = {}) {
        return NV_GemStore::ConvertStoreItemToNVStoreItemGem({std::move(id), std::move(prices)});
    }
};

TEST_F(GemStoreTest, AnOfferTakesItsPriceFromTheStoreAndTheRestFromTheCatalog) {
    GoHome();
    UseCatalog({GemPack(" spaced ", R"({"gemsToAward": 7, "price": 150})"),
                GemPack("bare", ""),
                GemPack("broken", R"({"gemsToAward": "many"})"),
                {.ItemId = "hat", .ItemClass = "Hat"}});

    // Both ids are trimmed, so "spaced " finds " spaced ". Of two prices RM wins over GE, and its
    // 499 counts cents: $4.99.
    const auto pack = Offer("spaced ", {{"GE", 3}, {"RM", 499}});
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->itemId, "spaced");
    EXPECT_EQ(pack->gemsToAward, 7);
    EXPECT_EQ(pack->currencyKey, NV_Currencies::RM);
    EXPECT_EQ(pack->GetLocalizedPriceToString(), "$4.99");
    // With only a GE price, the store's 3 beats the catalog's 150; with none at all the 150
    // stands, in GE.
    EXPECT_EQ(Offer("spaced", {{"GE", 3}})->price, 3U);
    EXPECT_EQ(Offer("spaced")->price, 150U);
    EXPECT_EQ(Offer("spaced")->currencyKey, NV_Currencies::GE);
    // Empty custom data still makes an offer, while data that can't be read makes none.
    EXPECT_TRUE(Offer("bare"));

    // Three ways to get no offer: unreadable data, a class the store doesn't sell and an id that
    // the catalog lacks.
    for (const char* id : {"broken", "hat", "unknown"}) EXPECT_FALSE(Offer(id)) << id;
    EXPECT_EQ(TimesLogged("Trying to deserialize broken to class NV_StoreItem_GemBundle."), 1);
}

TEST_F(GemStoreTest, ABundleSumsItsPartsAndNeverItself) {
    GoHome();
    // The two bundles contain each other, so a plain recursion would not end. From "outer", "ten"
    // and " ten" give 20, "unknown" and "outer" nothing, and "inner" adds 10 more: 30. The removal
    // of ads comes from "quiet", two levels down.
    UseCatalog({GemPack("ten", R"({"gemsToAward": 10})"),
                {.ItemId = "quiet", .ItemClass = "NV_StoreItem_RemoveAds"},
                BundleOf("outer", {"ten", " ten", "unknown", "outer", "inner"}),
                BundleOf("inner", {"ten", "quiet", "outer "})});
    EXPECT_EQ(Offer("outer")->gemsToAward, 30);
    EXPECT_TRUE(Offer("outer")->RemovesAds());
}

TEST_F(GemStoreTest, ShowsItsPacksInOrderAtTheDevicesPrices) {
    Run("locale de");
    GoHome();
    Run("tap Gems\nwait 1\nexpect video_10/Price Gratis\nexpect premium_pack/Amount +920\nexpect premium_pack/Badge "
        "WERBUNG\n"
        "expect gems_720/Price 4,99\u00A0€\nabsent gems_100/Badge");
    // The store is open already; asking for it again must not lay a second one over it.
    DialogCanvasController::RequestGemStorePrompt(NorvikAdapter::MainPlayfabGemStore());
    Wait(1);
    ASSERT_EQ(Sight::Find("GemStore").size(), 1U);

    Texts packs;
    for (const auto& card : Object::FindInScene("GemStore")->GetAllInChildren<NV_CardCTA>()) {
        packs.push_back(card->GetObject().Name());
        EXPECT_EQ(card->thumbnail->imageAb->imgReference()->Alpha(), 1);
    }
    EXPECT_THAT(packs, ElementsAre("video_10", "gems_100", "gems_340", "gems_720", "remove_ads", "premium_pack"));
    Run("tap MoreAboutGems\nwait 1\nexpect AboutGems/Title Über Juwelen\ntap AboutGems/Card");
}

TEST_F(GemStoreTest, WaitsForASlowAnswerAndClosesAfterAFailure) {
    GoHome();
    Run("service playfab slow\ntap Gems\nuntil GemStore/Loading\nabsent gems_100\nuntil gems_100\n"
        "absent GemStore/Loading\ntap GemStore/Close\nwait 1");
    // The service is still slow here, so the store closes before its answer. The 8 seconds let
    // that answer arrive, which must not bring the store back.
    Run("tap Gems\ntap GemStore/Close\nwait 8\nabsent GemStore");
    Run("service playfab error\ntap Gems\nwait 1\nexpect Message The store can’t be reached right\ntap btnOK\nwait "
        "1\nabsent GemStore");
    // The failure isn't remembered: the next opening asks again and shows the packs.
    Run("service playfab up\ntap Gems\nuntil gems_100");
}

TEST_F(GemStoreTest, TheVideoPaysOnlyWhenWatchedToItsEnd) {
    GoHome();
    // Closing the ad early ends the purchase without a reward, so the 50 gems stay. Watched to its
    // end, the second one adds 10.
    Run("tap Gems\ntap video_10\nuntil TestVideo\nuntil Purchasing\ntap CloseAd\nwait 2\nabsent Purchasing");
    EXPECT_EQ(Gems(), 50);
    Run("tap video_10\nwait 8\nabsent Purchasing\nexpect Balance 60");
}

TEST_F(GemStoreTest, WithNoPurchaseServiceATapShowsAnErrorAndTheStoreStays) {
    // The service goes down before the app starts, so that its initialization fails. The prices
    // still show, since the offers don't depend on it.
    Run("service purchases down");
    GoHome();
    Run("tap Gems\nwait 1\nexpect gems_720/Price $4.99\ntap gems_720\nwait 1\nexpect Title Something went wrong\ntap "
        "btnOK\n"
        "tap GemStore/Close");
    EXPECT_EQ(TimesLogged("IAP Service is not initialized!"), 1);
}

TEST_F(GemStoreTest, TheRemoveAdsCardStopsTakingTapsOnceABundleHasRemovedThem) {
    GoHome();
    // The bundle removes ads too, so the separate card has nothing left to sell, while gems can
    // still be bought.
    Run("tap Gems\ntap premium_pack\ntap Buy\nwait 1");
    EXPECT_FALSE(Object::FindInScene("remove_ads")->Get<Button>()->IsInteractable());
    EXPECT_TRUE(Object::FindInScene("gems_100")->Get<Button>()->IsInteractable());
}

using OutOfGemsTest = TableOnDeviceTest;
INSTANTIATE_TEST_SUITE_P(, OutOfGemsTest, BothDevices, DeviceName);

TEST_P(OutOfGemsTest, ThePlayerLandsInTheStoreBuysAndPlaysOn) {
    Continue({.user = "AC 3D 4S KD 7D 7C 7S 9H 10H JH", .pile = "5C 2H", .stock = "QH 6D"});
    // After this and one paid undo the player has 0 gems, and the hint costs 1.
    NorvikAdapter::instance().RequestToSpendGems("Online", 48);
    Run("tap Stock\nwait 1\ntap Undo\nwait 1\ntap Hint\nuntil gems_100\nwait 1\n"
        "expect Headline Not enough gems\nexpect Details Gems needed for a hint: 1. You have 0.");
    Shot("not-enough-gems");
    Run("tap gems_100\ntap CancelPurchase\nwait 1\nexpect Headline Not enough gems\nabsent Purchasing");
    // Closing the store doesn't give the hint by itself; it must be tapped again. 0 + 100 bought -
    // 1 spent leaves 99.
    Run("tap gems_100\ntap Buy\nwait 1\nexpect Headline Stock up on gems\ntap GemStore/Close\ntap Hint\nwait 2\nexpect "
        "GemCount 99");
    EXPECT_TRUE(Game::Manager().paidForHint);
    Tap("Stock");
    AwaitTurn();
    // The ten cards dealt and one drawn; the earlier draw was undone.
    EXPECT_EQ(TheDealer().ReturnPlayer(Seat::User).hand.size(), 11U);
}

}  // namespace
}  // namespace Norvik
