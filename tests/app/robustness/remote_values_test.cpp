#include "app/robustness/robustness_test.h"
#include "backend/services.h"
#include "platform/core/json.h"

namespace {

struct OddValue {
    const char* name;
    const char* json;
};

constexpr OddValue OddValues[] = {
    {"Null", "null"},          {"Text", R"("{9} <b>")"},
    {"List", "[[]]"},          {"Record", "{}"},
    {"True", "true"},          {"Zero", "0"},
    {"Minus", "-1"},           {"Huge", "1e38"},
    {"Largest", "2147483647"}, {"Smallest", "-2147483648"},
};

class RemoteValuesTest : public RobustnessTest, public testing::WithParamInterface<OddValue> {
protected:
    /// Every key that the app or the back end knows, with its usual value.
    std::map<std::string, std::string> UsualValues() {
        Until("PlayComputer");
        const Backend::RemoteConfig& client = Backend::Services::instance().remoteConfig;
        std::map<std::string, std::string> values;
        for (const std::string& key : client.Keys()) values[key] = client.Value(key).value_or("");
        return values;
    }

    /// Keeps the shape of a record, so that the odd value gets past its parser more often.
    void SpoilParts(Json& json) {
        const Json odd = ParseJson(GetParam().json);
        const bool fits = json.is_number() ? odd.is_number() : json.type() == odd.type();
        if (random.Range(0, fits && json.is_primitive() ? 2 : 30) == 0) {
            json = odd;
        } else if (json.is_structured()) {
            for (Json& part : json) SpoilParts(part);
        }
    }

    std::string WithPartsSpoilt(const std::string& usual) {
        Json json = Json::parse(usual, nullptr, false);
        if (json.is_discarded()) return usual;
        SpoilParts(json);
        return ToText(json);
    }

    void PlayWith(const std::map<std::string, std::string>& values) {
        UseNewDataFolder();
        Launch();
        for (const auto& [key, text] : values) Backend::Services::instance().embedded.SetRemoteConfig(key, text);
        PlayShortMatch();
        ASSERT_NO_THROW(Run("restart 1\nmonkey 20"));
    }
};

TEST_P(RemoteValuesTest, DoNotKeepThePlayerFromAMatch) {
    auto whole = UsualValues();
    auto inParts = whole;
    for (auto& [key, text] : whole) text = GetParam().json;
    for (auto& [key, text] : inParts) text = WithPartsSpoilt(text);
    PlayWith(whole);
    PlayWith(inParts);
}

INSTANTIATE_TEST_SUITE_P(, RemoteValuesTest, testing::ValuesIn(OddValues),
                         [](const auto& info) { return info.param.name; });

}  // namespace
