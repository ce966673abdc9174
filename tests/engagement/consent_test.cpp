#include <gmock/gmock.h>

#include "backend/services.h"
#include "engagement/consent/consent_controller.h"
#include "engagement/consent/iubenda_http_request.h"
#include "engagement/consent/iubenda_manager.h"
#include "platform/core/json.h"
#include "platform/io/data_folder.h"
#include "support/app_test.h"

namespace Norvik {
namespace {

using Backend::Service;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ConsentTest : public AppTest {
protected:
    static NV_ConsentController& Consent() { return NV_ConsentController::instance(); }
    static Backend::Journal& Journal() { return Backend::Services::instance().embedded.journal; }

    /// The decisions that have reached the service, in order.
    static std::vector<bool> Recorded() {
        std::vector<bool> decisions;
        for (const auto& entry : Journal().Read(Service::Consent, "consent")) {
            decisions.push_back(entry.Details()["preferences"]["general"]);
        }
        return decisions;
    }

    /// What the analytics and attribution services have received.
    static std::size_t Tracked() {
        std::size_t entries = 0;
        for (const Service service : {Service::Amplitude, Service::FirebaseAnalytics, Service::Attribution}) {
            entries += Journal().Read(service).size();
        }
        return entries;
    }

    void LiveIn(std::string region) { driver.options.app.region = std::move(region); }
};

TEST_F(ConsentTest, AEuropeanIsAskedOnceAndAgainAfterWithdrawing) {
    LiveIn("FR");
    Run("until GDPR\nwait 5\nabsent Home");
    EXPECT_FALSE(Consent().HaveConsent());
    EXPECT_THAT(Run("tree"), testing::Not(HasSubstr("California")));
    Run("tap GiveConsent\nuntil Home\nrestart\nuntil Home");

    Run("tap Menu\ntap MenuAbout\ntap WithdrawConsent\ntap btnYes\nuntil GDPR\ntap GiveConsent\nuntil Home");
    EXPECT_THAT(Recorded(), ElementsAre(true, false, true));
    const Json record = Journal().Read(Service::Consent, "consent").back().Details();
    EXPECT_EQ(record["subject"]["email"], record["subject"]["id"].get<std::string>() + "@players.example.com");
    EXPECT_TRUE(record.at("ip_address").is_null());
}

TEST_F(ConsentTest, ACalifornianGetsTheNoticeInEveryRunAndMayOptOut) {
    LiveIn("US-CA");
    Run("until NV_CCPANotice\ntap NV_CCPANotice/Continue\nwait 2");
    EXPECT_TRUE(Consent().HaveConsent());
    EXPECT_EQ(Journal().Read(Service::Consent, "subject").size(), 1U);
    EXPECT_THAT(Recorded(), IsEmpty());

    Run("restart\nuntil NV_CCPANotice\ntap WithdrawConsent\nuntil GDPR\nexpect ConsentText California");
    Run("restart\nuntil GDPR");
    EXPECT_THAT(Recorded(), ElementsAre(false));
}

TEST_F(ConsentTest, AnyoneElseIsNeverAskedAndAWithdrawalHoldsAcrossStarts) {
    LiveIn("US-NY");
    Run("until Home\nwait 2\nabsent NV_CCPANotice");
    EXPECT_TRUE(Consent().HaveConsent());
    EXPECT_GT(Tracked(), 0U);

    Run("tap Menu\ntap MenuAbout\ntap WithdrawConsent\ntap btnYes\nwait 3\nuntil Home\nabsent GiveConsent");
    EXPECT_FALSE(Consent().HaveConsent());
    EXPECT_THAT(Recorded(), ElementsAre(false));
    Journal().Clear();
    Run("restart\nuntil Home\nwait 5\nabsent GiveConsent");
    EXPECT_FALSE(Consent().HaveConsent());
    EXPECT_FALSE(Consent().IsConsentRequired());
    EXPECT_EQ(Tracked(), 0U);
    EXPECT_EQ(Journal().Read(Service::Ads, "init").at(0).Details().at("consent"), false);
}

TEST_F(ConsentTest, AStartWithoutALocationTracksNobodyAndAsksNobody) {
    LiveIn("FR");
    Run("service geolocation down\nuntil Home\nwait 5\nabsent GiveConsent");
    EXPECT_FALSE(Consent().HaveConsent());
    EXPECT_FALSE(Consent().IsConsentRequired());
    EXPECT_EQ(Tracked(), 0U);
    EXPECT_EQ(Journal().Read(Service::Ads, "init").at(0).Details().at("consent"), false);

    // Once the player is found to be in Europe, they are asked; once asked, they are tracked.
    Run("service geolocation up\nrestart\nuntil GDPR\ntap GiveConsent\nuntil Home\nwait 5");
    EXPECT_GT(Tracked(), 0U);
    EXPECT_THAT(Journal().Read(Service::FirebaseAnalytics, "user"), testing::Not(IsEmpty()));
}

TEST_F(ConsentTest, ADecisionThatDidNotArriveIsSentAtTheNextStartAndThenNoMore) {
    LiveIn("FR");
    Run("until GDPR\nonline off\ntap GiveConsent\nuntil Home\nonline on\nwait 5");
    EXPECT_THAT(Recorded(), IsEmpty());
    Run("service consent garbage\nrestart\nuntil Home");
    Run("service consent slow\nrestart\nwait 1");  // quits during the request
    Journal().Clear();
    Run("service consent up\nrestart\nuntil Home\nrestart\nuntil Home");
    EXPECT_THAT(Recorded(), ElementsAre(true));
}

TEST_F(ConsentTest, DecisionsArriveInOrderAndOnlyTheLatestClearsTheRetry) {
    LiveIn("US-NY");
    Run("until Home\nservice consent slow");
    Consent().GiveConsent();
    Run("wait 1\nservice consent up");
    Consent().WithdrawConsent();
    Run("wait 10");
    EXPECT_THAT(Recorded(), ElementsAre(true, false));

    Run("service consent slow");
    Consent().WithdrawConsent();
    Consent().GiveConsent();
    Run("wait 8\nservice consent up\nrestart\nuntil Home");  // the first has arrived, the second has not
    EXPECT_TRUE(Recorded().back());
}

TEST_F(ConsentTest, ARequestThatIsNotAnsweredTimesOut) {
    LiveIn("US-NY");
    Run("until Home\nservice consent slow");
    Backend::Services::instance().faults.slowSeconds = 3600;

    const Task<bool> arrived = IubendaManager::instance().GiveConsent();
    Wait(Iubenda::TimeoutSeconds + 1);
    ASSERT_FALSE(arrived.IsRunning());
    EXPECT_FALSE(arrived.Result());
}

TEST_F(ConsentTest, ARecordWithAByteOrderMarkHoldsAndADamagedOneIsAskedForAgain) {
    LiveIn("DE");
    Run("until GDPR\ntap GiveConsent\nuntil Home");
    // An editor may have added a byte-order mark, which changes nothing.
    const Path file = DataFolder::PathOf("LocalConsent");
    Files::Write(file, "\xEF\xBB\xBF" + Files::Read(file));
    Run("restart\nuntil Home");
    Files::Write(file, "broken");
    EXPECT_THAT(Run("restart\nuntil GDPR\nlog"), HasSubstr("trying to load LocalConsent local file json"));
}

TEST_F(ConsentTest, FetchedNoticesAndPreferencesAreUsed) {
    LiveIn("US-CA");
    Run("until NV_CCPANotice");
    IubendaManager& client = IubendaManager::instance();
    client.FetchLegalNotices();
    Wait(1);
    Consent().GiveConsent();
    Wait(1);
    client.FetchUserPreferences();
    Wait(1);
    EXPECT_EQ(Journal().Read(Service::Consent, "consent").back().Details()["legal_notices"].size(), 3U);
    EXPECT_FALSE(NV_ConsentController::IsCCPANoticeRequired());

    Consent().WithdrawConsent();
    Wait(1);
    std::vector<Iubenda::Consent> latest;
    client.GetConsent([&](const auto& records) { latest = records; });
    Wait(1);
    ASSERT_EQ(latest.size(), 1U);
    EXPECT_FALSE(latest[0].preferences.general);
}

}  // namespace
}  // namespace Norvik
