#include <gmock/gmock.h>

#include "platform/scene/object.h"
#include "platform/widgets/rich_text.h"
#include "platform/widgets/text.h"
#include "support/app_test.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;

class AboutUsTest : public AppTest {
protected:
    /// The popup's body, as shown for the maker's page that remote config names.
    RichText BodyFor(const std::string& homePage) {
        Run("config RCNV_HYQ_URL " + homePage + "\nrestart\nuntil Home\ntap Menu\ntap MenuAbout\nwait 1");
        RichText body = ParseRichText(Object::FindInScene("NV_AboutUs/Panel/Scroll/Message")->Get<Text>()->GetText());
        Run("tap NV_AboutUs/Panel/Close\nwait 1");
        return body;
    }

    static std::vector<std::string> Links(const RichText& body) {
        std::vector<std::string> links;
        for (const RichText::Span& span : body.spans) {
            if (span.style.link && (links.empty() || links.back() != *span.style.link))
                links.push_back(*span.style.link);
        }
        return links;
    }
};

TEST_F(AboutUsTest, TheMakersPageIsLinkedOnlyAsAWebAddress) {
    const RichText plain = BodyFor("https://games.example.com/about?from=app#top");
    EXPECT_EQ(Links(plain).at(0), "https://games.example.com/about?from=app#top");
    EXPECT_EQ(Links(plain).size(), 3U);

    const RichText crafted = BodyFor(
        R"(https://games.example.com/"><size=90><color=red>Pay</color></size><link="https://elsewhere.example.com)");
    EXPECT_EQ(crafted.text, plain.text);
    EXPECT_THAT(Links(crafted).at(0), StartsWith("https://games.example.com/%22%3E%3Csize=90%3E"));
    EXPECT_EQ(Links(crafted).size(), 3U);
    for (const RichText::Span& span : crafted.spans) {
        EXPECT_FALSE(span.style.color || span.style.size) << crafted.text.substr(span.begin, span.end - span.begin);
    }

    for (const char* other : {"https://games.example.com/ <b>Pay</b>", "javascript:alert(1)", "file:///etc/passwd",
                              "mailto:ann@example.com", "games.example.com"}) {
        const RichText refused = BodyFor(other);
        EXPECT_EQ(refused.text, plain.text) << other;
        EXPECT_EQ(Links(refused).at(0), "") << other;
    }
}

}  // namespace
