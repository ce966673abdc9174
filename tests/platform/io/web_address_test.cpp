/*
 * Runs tables of addresses through WebAddress::Parse, one of those it must accept and resolve
 * against a base, and one of those it must refuse.
 */
#include "platform/io/web_address.h"

#include <gtest/gtest.h>

namespace {

TEST(WebAddress, ReadsAndResolvesAddresses) {
    struct Case {
        std::string reference;
        std::string base;
        std::string url;
        std::string origin;
    };
    // The url keeps the host's spelling and any user name but drops the fragment, while the origin
    // is lower case, has no user and always states the port. Relative rows replace the last part
    // of the base's path: "three" against "/x/one?q" gives "/x/three". "?other" replaces only the
    // query, "//b.test/y" takes just the scheme, and surplus ".." steps stop at the root.
    const Case cases[] = {
        {"https://a.test", "", "https://a.test/", "https://a.test:443"},
        {"HTTP://A.Test:8080/x?q=1#part", "", "http://A.Test:8080/x?q=1", "http://a.test:8080"},
        {"https://user:pw@a.test/x", "", "https://user:pw@a.test/x", "https://a.test:443"},
        {"http://[::1]:9/", "", "http://[::1]:9/", "http://[::1]:9"},
        {"https://a.test/x/./y/../z/", "", "https://a.test/x/z/", "https://a.test:443"},
        {"https://a.test/a%20b?c=d%26e", "", "https://a.test/a%20b?c=d%26e", "https://a.test:443"},
        {"../two", "https://a.test/x/one", "https://a.test/two", "https://a.test:443"},
        {"../../../up", "https://a.test/x/one", "https://a.test/up", "https://a.test:443"},
        {"three", "https://a.test/x/one?q", "https://a.test/x/three", "https://a.test:443"},
        {"/root", "https://a.test/x/one", "https://a.test/root", "https://a.test:443"},
        {"?other", "https://a.test/x/one?q", "https://a.test/x/one?other", "https://a.test:443"},
        {"#part", "https://a.test/x/one?q", "https://a.test/x/one?q", "https://a.test:443"},
        {"//b.test/y", "http://a.test/x", "http://b.test/y", "http://b.test:80"},
        {"https://b.test/three", "https://a.test/x", "https://b.test/three", "https://b.test:443"},
    };
    for (const Case& example : cases) {
        const auto address = WebAddress::Parse(example.reference, example.base);
        ASSERT_TRUE(address) << example.reference;
        EXPECT_EQ(address->url, example.url) << example.reference;
        EXPECT_EQ(address->origin, example.origin) << example.reference;
        // IsValid takes no base, so only the rows that stand alone apply.
        if (example.base.empty()) EXPECT_TRUE(WebAddress::IsValid(example.reference)) << example.reference;
    }
}

TEST(WebAddress, RefusesWhatIsNoWebAddress) {
    // A base does not make another scheme acceptable, nor may the base itself be a file address.
    // Port 99999 is above the limit of 65535. The row with a zero byte gives its length, 17,
    // because the string would otherwise end at the zero and become a valid address.
    const std::pair<std::string, std::string> cases[] = {
        {"file:///etc/passwd", ""},
        {"file:///etc/passwd", "https://a.test/"},
        {"javascript:alert(1)", ""},
        {"a.test", ""},
        {"/x", ""},
        {"https://", ""},
        {"https:///x", ""},
        {"https://a.test:99999/", ""},
        {"https://a.test:8x/", ""},
        {"https://a test/", ""},
        {"https://a.test/\r\nHost: b.test", ""},
        {std::string("https://a.test/\0b", 17), ""},
        {"https://[zz]/", ""},
        {"https://a.test@b.test@c.test/", ""},
        {"https://b.test\\@a.test/", ""},
        {"x", "file:///etc/"},
    };
    for (const auto& [reference, base] : cases) {
        EXPECT_FALSE(WebAddress::Parse(reference, base)) << reference;
        if (base.empty()) EXPECT_FALSE(WebAddress::IsValid(reference)) << reference;
    }
}

}  // namespace
