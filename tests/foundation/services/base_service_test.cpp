#include "foundation/services/base_service.h"

#include <gmock/gmock.h>

#include "support/services_test.h"

namespace Norvik {
namespace {

using enum ServiceStatus;

template <class T>
struct Scripted : BaseService<T> {
    Task<> InitializeRequirements() override { return first.GetTask(); }
    Task<> InitializeFully() override { return second.GetTask(); }

    TaskSource<> first;
    TaskSource<> second;
};
struct Alpha final : Scripted<Alpha> {};
struct Beta final : Scripted<Beta> {};

class BaseServiceTest : public ServicesTest {
protected:
    static std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const Log& record : Debug::Logs()) lines.push_back(record.FormattedMessage());
        return lines;
    }

    const std::exception_ptr broken = std::make_exception_ptr(std::runtime_error("broken"));
    Alpha& alpha = Alpha::instance();
};

TEST_F(BaseServiceTest, LogsEachStatusWithTheTimeSpentBeforeIt) {
    const Task<> start = alpha.InitializeService({});
    EXPECT_EQ(alpha.Status(), Initializing);
    Clock::Advance(TimeSpan::FromSeconds(61.5));
    alpha.first.SetResult();
    EXPECT_TRUE(start.Succeeded());
    EXPECT_TRUE(alpha.InitializeService({}).Succeeded());
    alpha.second.SetResult();
    Step();

    EXPECT_THAT(Lines(),
                testing::ElementsAre("[NV_INIT] Alpha : Idle", "[NV_INIT] Alpha : Initializing",
                                     "[NV_INIT] Alpha : Usable (1.500)",
                                     "[NV_INIT] Alpha : [Warning]: Service Usable. Initialization request ignored.",
                                     "[GAME] Alpha : Initialized (0.016)"));
}

TEST_F(BaseServiceTest, WaitsForADependencyUntilThatHasFailed) {
    Beta& beta = Beta::instance();
    alpha.OnReadyToUse.Add(*this, [] { ADD_FAILURE() << "a failed service is not ready"; });
    const Task<> start = alpha.InitializeService({});
    beta.InitializeService({&alpha});
    Step(10);
    EXPECT_EQ(beta.Status(), WaitingForDependencies);

    alpha.first.SetError(broken);
    Step();
    EXPECT_EQ(alpha.Status(), Failure);
    EXPECT_TRUE(start.Succeeded());
    EXPECT_EQ(beta.Status(), Initializing);
}

TEST_F(BaseServiceTest, SurvivesAThrowingListenerAndAFailedSecondStep) {
    bool heard = false;
    alpha.OnReadyToUse.Add(*this, [] { throw std::runtime_error("listener"); });
    alpha.WhenReady(*this, [&] { heard = true; });
    alpha.InitializeService({});
    alpha.first.SetResult();
    EXPECT_TRUE(heard);
    EXPECT_EQ(alpha.Status(), Usable);

    alpha.second.SetError(broken);
    Step();
    EXPECT_EQ(alpha.Status(), Initialized);
    EXPECT_THAT(Lines(), testing::IsSupersetOf({"[GAME] Alpha : listener", "[GAME] Alpha : broken"}));
}

}  // namespace
}  // namespace Norvik
