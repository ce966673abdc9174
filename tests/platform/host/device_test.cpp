/*
 * Checks which addresses may be opened, how a system locale name becomes a tag and a language, and
 * that a density survives the trip through a window size.
 */
#include "platform/host/device.h"

#include <gmock/gmock.h>

#include "support/runtime_test.h"

namespace {

using DeviceTest = RuntimeTest;

TEST_F(DeviceTest, OpensOnlyWebMailAndStoreAddresses) {
    const std::vector<std::string> allowed{"https://a.example/?q=1", "HTTP://a.example",
                                           "mailto:a@b.example?body=", "market://details?id=a"};
    for (const std::string& url : allowed) EXPECT_TRUE(Device::OpenUrl(url)) << url;
    // A leading space, a line break inside, or a longer scheme that merely starts with "http" is
    // enough for refusal.
    for (const char* url : {"", "file:///etc/passwd", "/bin/sh", "--help", " https://a", "https://a\nb", "httpx://a"}) {
        EXPECT_FALSE(Device::OpenUrl(url)) << url;
    }
    EXPECT_EQ(Device::OpenedUrls(), allowed);
}

TEST(Locale, IsReadFromItsName) {
    // Encoding and modifier are dropped, and so is the numeric region in "es_419". "hi_IN" keeps
    // its name though its language is `Unknown`.
    const std::tuple<const char*, const char*, SystemLanguage> cases[] = {
        {"fr_CA.UTF-8", "fr-CA", SystemLanguage::French}, {"de_DE@euro", "de-DE", SystemLanguage::German},
        {"es_419", "es", SystemLanguage::Spanish},        {"zh_TW", "zh-TW", SystemLanguage::ChineseTraditional},
        {"hi_IN", "hi-IN", SystemLanguage::Unknown},      {"C.UTF-8", "en-US", SystemLanguage::English},
        {"POSIX", "en-US", SystemLanguage::English},
    };
    for (const auto& [given, name, language] : cases) {
        EXPECT_EQ(Locale::Parse(given).Name(), name);
        EXPECT_EQ(Locale::Parse(given).ToSystemLanguage(), language) << given;
    }
}

TEST(DeviceProfile, AWindowOfItsSizeGivesBackItsDensity) {
    for (const DeviceKind kind : {DeviceKind::Phone, DeviceKind::Tablet}) {
        const DeviceProfile& profile = DeviceProfile::Of(kind);
        // The match must be exact for each whole density, so rounding to pixels may not shift it
        // by even one.
        for (int dpi = 60; dpi <= 640; ++dpi) ASSERT_EQ(profile.DpiToFit(profile.PixelSize(dpi)), dpi);
    }
}

}  // namespace
