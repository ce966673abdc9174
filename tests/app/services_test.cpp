#include "backend/services.h"

#include <gmock/gmock.h>

#include "platform/io/files.h"
#include "platform/io/web.h"
#include "support/app_test.h"

namespace {

using namespace Backend;
using testing::HasSubstr;
using testing::ThrowsMessage;

class AppServicesTest : public AppTest {
protected:
    WebResponse Get(std::string url) {
        const auto request = Web::Send({.url = std::move(url)});
        EXPECT_TRUE(WaitFor([&] { return request.IsDone(); }));
        return request.Result();
    }
};

TEST_F(AppServicesTest, ScriptedFaultsAndConfigurationOutlastARestart) {
    Run(R"(config TEST_KEY {"a": 1}
           service all garbage
           service remote-config up
           service probe error
           online off
           restart)");
    Services& services = Services::instance();
    EXPECT_FALSE(Get(services.endpoints.probe).Answered());

    Run("online on");
    EXPECT_EQ(Get(services.endpoints.probe).status, 500);
    EXPECT_EQ(services.faults.Of(Service::Ads), Fault::Garbage);
    const auto fetch = services.remoteConfig.Fetch();
    ASSERT_TRUE(WaitFor([&] { return fetch.Succeeded(); }));
    services.remoteConfig.Activate();
    EXPECT_EQ(services.remoteConfig.Value("TEST_KEY"), R"({"a": 1})");
}

TEST_F(AppServicesTest, TheOptionsChooseTheRegionAndTheServices) {
    const TemporaryFolder folder;
    driver.options.app.region = "US-CA";
    driver.options.app.services = folder / "services.json";
    Files::Write(driver.options.app.services, R"({"playfab": {}})");
    EXPECT_THAT([&] { Launch(); }, ThrowsMessage<ServicesFileError>(HasSubstr("titleId: a value is required")));

    Files::Write(driver.options.app.services, R"({"playfab": {"titleId": "AB12", "address": "http://127.0.0.1:1"}})");
    Launch();
    const Endpoints& endpoints = Services::instance().endpoints;
    EXPECT_EQ(endpoints.playFab.titleId, "AB12");
    EXPECT_THAT(Get(endpoints.geolocation.address + "json/?key=k").body, HasSubstr("California"));
}

}  // namespace
