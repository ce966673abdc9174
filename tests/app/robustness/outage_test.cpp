#include "app/robustness/robustness_test.h"
#include "backend/service.h"

namespace {

/// Each case is an outside service, or "all".
class MatchInOutageTest : public RobustnessTest, public testing::WithParamInterface<std::string_view> {};

TEST_P(MatchInOutageTest, IsPlayedToItsEnd) {
    for (const char* fault : {"down", "slow", "error", "garbage"}) {
        SCOPED_TRACE(fault);
        UseNewDataFolder();
        Run(Concat("service ", GetParam(), " ", fault, "\nuntil PlayComputer 60"));
        PlayShortMatch();
    }
}

std::string CaseName(const testing::TestParamInfo<std::string_view>& info) {
    return ReplaceAll(info.param, "-", "_");
}

INSTANTIATE_TEST_SUITE_P(One, MatchInOutageTest, testing::ValuesIn(Backend::ServiceNames), CaseName);
INSTANTIATE_TEST_SUITE_P(Every, MatchInOutageTest, testing::Values("all"), CaseName);

}  // namespace
