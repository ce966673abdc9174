#include <regex>

#include "platform/core/json.h"
#include "platform/io/package.h"
#include "support/runtime_test.h"
#include "ui/localization/localization_config.h"
#include "ui/localization/localization_key_group.h"

namespace {

using namespace Norvik;
using LanguageFilesTest = RuntimeTest;
using Texts = std::map<std::string, std::string>;

Texts TextsOf(const std::string& language) {
    auto texts = FromJson<Texts>(Package::ReadJson("languages/nvlocalization_" + language + ".json"));
    texts.merge(FromJson<Texts>(Package::ReadJson("languages/gmlocalization_" + language + ".json")));
    return texts;
}

std::set<std::string> PlaceholdersOf(const std::string& text) {
    static const std::regex placeholder(R"(\{\d+[^}]*\})");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), std::sregex_token_iterator()};
}

TEST_F(LanguageFilesTest, EveryLanguageHasTheSameKeysWithTheSamePlaceholders) {
    const Texts english = TextsOf("en");
    const std::vector<FormatArg> args(10);
    for (const std::string& language : LocalizationConfig::instance().availableLanguages) {
        const Texts texts = TextsOf(language);
        EXPECT_EQ(texts.size(), english.size()) << language;
        for (const auto& [key, text] : texts) {
            SCOPED_TRACE(language + " " + key);
            ASSERT_TRUE(english.contains(key));
            EXPECT_FALSE(text.empty());
            EXPECT_EQ(PlaceholdersOf(text), PlaceholdersOf(english.at(key)));
            EXPECT_NO_THROW(FormatList(text, args));
        }
    }
}

TEST_F(LanguageFilesTest, EveryListedKeyHasAText) {
    const Texts english = TextsOf("en");
    for (const auto key : ValuesOf<NV_Localization_Key>()) EXPECT_TRUE(english.contains(NameOf(key))) << NameOf(key);
}

}  // namespace
