/*
 * Compares versions, a mail link and web requests with the exact texts expected of them. Versions
 * are also ordered against plain strings. The mail test reads its link back from the URLs that
 * Device has recorded.
 */
#include <gmock/gmock.h>

#include "foundation/logging/debug.h"
#include "foundation/online/web_request_utils.h"
#include "foundation/utilities/semantic_version.h"
#include "foundation/utilities/send_mail_cross_platform.h"
#include "platform/host/device.h"
#include "support/services_test.h"

namespace Norvik {
namespace {

using UtilitiesTest = ServicesTest;

TEST_F(UtilitiesTest, ParsesVersions) {
    // A part that is not a number counts as zero, so "3-beta" gives 1.2.0, but a text of two parts
    // zeroes the whole version, build included.
    const std::pair<SemanticVersion, const char*> cases[] = {
        {SemanticVersion(" 1.6.0\n", " 12"), "1.6.0(12)"},
        {SemanticVersion("1.2.3.4", "x"), "1.2.3.4(0)"},
        {SemanticVersion("1.2.3-beta"), "1.2.0(0)"},
        {SemanticVersion("1.2", "7"), "0.0.0(0)"},
        {SemanticVersion::ConvertLegacyIntegerVersion(213), "1.11.3(0)"},
        {SemanticVersion::ConvertLegacyIntegerVersion(50), "1.40.0(0)"},
        {SemanticVersion::ConvertLegacyIntegerVersion(1234), "1.2.3(0)"},
        {SemanticVersion::ConvertLegacyIntegerVersion(-5), "0.0.0(0)"},
    };
    for (const auto& [version, text] : cases) EXPECT_EQ(version.ToString(), text);
    EXPECT_EQ(Debug::Logs().size(), 1U);

    // Parts compare as numbers; as text, 1.10.0 would sort before 1.6.0.
    EXPECT_TRUE(SemanticVersion("1.10.0") >= "1.6.0");
    EXPECT_TRUE("1.5.9" < SemanticVersion("1.6.0"));
    // Neither the fourth part nor the build takes part in equality.
    EXPECT_TRUE(SemanticVersion("1.6.0", "12") == SemanticVersion("1.6.0.1", "13"));
}

TEST_F(UtilitiesTest, EscapesAMail) {
    SendMailCrossPlatform::SendEmail("help@example.com", "A+B C", "");
    EXPECT_THAT(Device::OpenedUrls(), testing::ElementsAre("mailto:help@example.com?subject=A%2BB%20C&body="));
}

TEST_F(UtilitiesTest, BuildsRequests) {
    WebRequestOptions options{.requestParameters = {{"id", "abc"}, {"page", 2}},
                              .formData = FormData{{"n", 3}, {"name", "a&b"}}};
    const WebRequest form = WebRequestUtils::CreateRequest(RequestType::POST, "A", options);
    // The ampersand inside a&b is escaped so that it cannot split the form field.
    EXPECT_EQ(form.method + " " + form.url + " " + form.body, "POST A?id=abc&page=2 n=3&name=a%26b");

    options.jsonData = "{}";
    // The form data is still set here, so JSON takes precedence over it.
    const WebRequest json = WebRequestUtils::CreateRequest(RequestType::POST, "A", options);
    EXPECT_EQ(json.headers.at("Content-Type") + " " + json.body, "application/json {}");
    EXPECT_EQ(WebRequestUtils::CreateRequest(RequestType::GET, "A").url, "A");
}

}  // namespace
}  // namespace Norvik
