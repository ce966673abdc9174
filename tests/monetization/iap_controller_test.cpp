/*
 * Follows a purchase from the request through payment and grant to its confirmation at the store,
 * and restarts the app to see what lasted. A purchase that isn't confirmed comes back at the next
 * start, so the tests break the chain at different steps and expect the gems, the statistic and
 * the analytics event once each. The journal of the embedded service shows the confirmations, and
 * the callback's results gather in one list that tests compare in order.
 */
#include "monetization/store_fixture.h"

namespace Norvik {
namespace {

using Backend::PurchaseProcessingResult;
using testing::ElementsAre;
using testing::IsEmpty;

class PurchaseTest : public StoreFixture {
protected:
    // Leaves the purchase sheet alone, so that a test can pay, cancel or expect an error. The
    // callback holds the fixture and may run later, during a script.
    void Begin(std::string_view productId) {
        Purchases().BuyProductID(productId, [this](bool success) { answers.push_back(success); });
    }
    // Half a second is enough for a service that is up to finish, but not for a slow one.
    void Buy(std::string_view productId) {
        Begin(productId);
        Run("tap Buy\nwait 0.5");
    }
    // Going home again gives the new start time to take up purchases left pending, before a test
    // reads the balance.
    void StartAgain() {
        Restart();
        GoHome();
    }

    std::vector<bool> answers;
};

TEST_F(PurchaseTest, EveryPackButTheVideoIsAProduct) {
    // The products are registered during the start, so the journal is read after it. The video
    // isn't among them and therefore has no price text.
    GoHome();
    Texts products;
    for (const auto& entry : Backend::Services::instance().embedded.journal.Read(Backend::Service::Purchases)) {
        products.push_back(entry.name + " " + entry.Details().get<std::string>());
    }
    EXPECT_THAT(products, ElementsAre("gems_100 Consumable", "gems_340 Consumable", "gems_720 Consumable",
                                      "remove_ads NonConsumable", "premium_pack Consumable"));
    EXPECT_EQ(Purchases().GetLocalizedPrice(GemPack(" gems_720 ", "")), 4.99);
    EXPECT_EQ(Purchases().GetLocalizedPriceString("video_10"), "");
}

TEST_F(PurchaseTest, GemPacksCanBeBoughtAgainButRemoveAdsOnlyOnce) {
    GoHome();
    Buy("gems_100");
    // The id is trimmed, so this buys the same product a second time.
    Buy(" gems_100 ");
    Buy("remove_ads");
    // A product already owned fails without a sheet, so there is no Buy to tap.
    Begin("remove_ads");
    Run("wait 1\nexpect Title Purchase failed\ntap btnOK");

    EXPECT_THAT(answers, ElementsAre(true, true, true, false));
    // The two packs give 200 and the removal of ads another 200; with the first 50 that makes the
    // 450 below.
    EXPECT_EQ(Count(Statistic::GemsPurchased), 400);
    EXPECT_EQ(PurchasesReported(), 3);
    StartAgain();
    EXPECT_EQ(Gems(), 450);
    EXPECT_TRUE(NV_AdController::RemoveAdsPurchased());
}

TEST_F(PurchaseTest, ABundleGrantsAllThatIsInIt) {
    GoHome();
    Buy("premium_pack");
    // 50 to start with and 920 from the bundle.
    EXPECT_EQ(Gems(), 970);
    EXPECT_TRUE(NV_AdController::RemoveAdsPurchased());
}

TEST_F(PurchaseTest, KilledBetweenPurchaseAndGrantGivesTheGemsOnceAtTheNextStart) {
    GoHome();
    // The payment goes through, but its result is still on the way when the app quits, so nothing
    // is credited yet.
    Run("service purchases slow");
    Buy("gems_100");
    ASSERT_EQ(Gems(), 50);

    driver.Quit();
    Run("service purchases up");
    GoHome();
    EXPECT_EQ(Gems(), 150);
    // A second start shows that the purchase was confirmed and doesn't come back.
    StartAgain();
    EXPECT_EQ(Gems(), 150);
    EXPECT_THAT(Confirmations(), ElementsAre("gems_100"));
    EXPECT_EQ(PurchasesReported(), 1);
}

TEST_F(PurchaseTest, KilledBetweenGrantAndConfirmationGivesTheGemsOnlyOnce) {
    GoHome();
    Buy("gems_100");
    Buy("gems_100");
    // As if the app had died before the store heard that the first was credited.
    Backend::Services::instance().embedded.database.Run("UPDATE purchases SET confirmed = 0 WHERE id = 1");
    driver.Quit();

    // The store delivers the first purchase again. It is known as credited, so it is only
    // confirmed, which makes the third confirmation; gems, statistic and report stay as they were.
    // Since the older of two purchases returns, remembering just the latest would not be enough.
    StartAgain();
    EXPECT_EQ(Gems(), 250);
    EXPECT_EQ(Count(Statistic::GemsPurchased), 200);
    EXPECT_EQ(PurchasesReported(), 2);
    EXPECT_THAT(Confirmations(), ElementsAre("gems_100", "gems_100", "gems_100"));
    StartAgain();
    EXPECT_EQ(Gems(), 250);
}

TEST_F(PurchaseTest, AFailedGrantStaysPendingUntilItCanBeMade) {
    GoHome();
    // The catalog is broken after the start, so the payment succeeds and the grant fails. Without
    // a confirmation the store keeps the purchase.
    UseCatalog({GemPack("gems_100", "{broken")});
    Buy("gems_100");
    Run("expect Title Purchase failed\ntap btnOK");
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_THAT(Confirmations(), IsEmpty());

    // While the first purchase is pending, another of the same product is refused before a sheet
    // opens.
    Begin("gems_100");
    Run("until btnOK\nabsent PurchaseSheet");

    // The restart loads the shipped catalog again, so the pending purchase can now be granted: 50
    // + 100.
    StartAgain();
    EXPECT_EQ(Gems(), 150);
    EXPECT_EQ(PurchasesReported(), 1);
}

TEST_F(PurchaseTest, ACreditedPurchaseIsConfirmedThoughItsCallbackThrows) {
    GoHome();
    // The callback belongs to the caller, and its exception must neither lose the credit nor lead
    // to a second one.
    Purchases().BuyProductID("gems_100", [](bool) { throw std::runtime_error("The store is gone"); });
    Run("tap Buy\nwait 0.5");
    StartAgain();
    EXPECT_EQ(Gems(), 150);
}

TEST_F(PurchaseTest, APurchaseThatArrivesBeforeInitializationStaysPending) {
    Run("service purchases down");
    GoHome();
    // Handed over directly, as initialization has failed and the service delivers nothing itself.
    const Backend::Purchase purchase{Backend::Product{.definition = {"gems_100"}}, "receipt"};
    EXPECT_EQ(Purchases().ProcessPurchase(purchase), PurchaseProcessingResult::Pending);
    EXPECT_EQ(Gems(), 50);
    EXPECT_EQ(TimesLogged("IAP store initialization failed: PurchasingUnavailable"), 1);
}

TEST_F(PurchaseTest, WhatIsNotPaidForAnswersFalseOnceAndGrantsNothing) {
    const struct {
        const char* fault;
        const char* script;
        const char* logged;
    } cases[] = {
        {"up", "tap CancelPurchase", nullptr},
        {"down", "tap btnOK", "Product: 'gems_100', PurchaseFailureReason: PurchasingUnavailable"},
        {"error", "tap Buy\ntap btnOK", "PaymentDeclined"},
        {"garbage", "tap Buy", "with no receipt"},
    };
    // The service is up during the start, so each fault strikes an initialized controller.
    GoHome();
    for (const auto& [fault, script, logged] : cases) {
        SCOPED_TRACE(fault);
        Run(Concat("service purchases ", fault));
        Begin("gems_100");
        Run(Concat(script, "\nwait 1\nabsent btnOK\nabsent PurchaseSheet"));
        // A stray empty purchase after the end must not call the callback a second time.
        Purchases().ProcessPurchase({});
        // Takes the answers and empties the list for the next case.
        EXPECT_THAT(std::exchange(answers, {}), ElementsAre(false));
        if (logged) EXPECT_EQ(TimesLogged(logged), 1);
    }

    Run("service purchases up");
    Begin("gems_100");
    // A purchase without a product could never be granted, so it is completed rather than left to
    // come back at each start.
    EXPECT_EQ(Purchases().ProcessPurchase({.receipt = "receipt"}), PurchaseProcessingResult::Complete);
    EXPECT_THAT(answers, ElementsAre(false));
    StartAgain();
    EXPECT_EQ(Gems(), 50);
}

}  // namespace
}  // namespace Norvik
