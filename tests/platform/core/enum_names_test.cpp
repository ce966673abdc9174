/*
 * Checks that the members of an enumeration are found without a list of them, and that names and
 * attached texts lead back to their values. The enumerations below have gaps and extreme values
 * that a plain count from zero would miss.
 */
#include "platform/core/enum_names.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

enum class Button { Invalid = -1, Ok, Retry2 = 255, Close = 512, None = 8192 };
// 255 is the largest value of the type, where a counter of the same type would wrap around.
enum class Small : std::uint8_t { First, Last = 255 };

template <class, class>
struct Service {
    enum class Code { NotFound = 1001, Banned = 1002 };
    // Names the range to search, as codes above 1000 aren't found otherwise. Being a friend
    // defined in the class, it is found through its argument's type, even inside a template.
    friend constexpr EnumRange RangeOf(Code) { return {1000, 1100}; }
};

// Only Ok has a text of its own; the others fall back to their names.
EnumTexts<Button> TextsOf(Button) {
    return {{Button::Ok, "OK!"}};
}

TEST(EnumNames, FindsNegativeFlagAndFarMembers) {
    EXPECT_THAT(ValuesOf<Button>(),
                ElementsAre(Button::Invalid, Button::Ok, Button::Retry2, Button::Close, Button::None));
    EXPECT_THAT(ValuesOf<Small>(), ElementsAre(Small::First, Small::Last));
    EXPECT_EQ(NameOf(Service<int, char>::Code::Banned), "Banned");
    EXPECT_EQ(NameOf(Button::Retry2), "Retry2");
    // A value without a name is written as its number.
    EXPECT_EQ(NameOf(static_cast<Button>(-3)), "-3");
}

TEST(EnumNames, ParsesNamesAndAttachedTexts) {
    EXPECT_EQ(ParseEnum<Button>("None"), Button::None);
    EXPECT_EQ(ParseEnum<Button>("none"), std::nullopt);
    EXPECT_EQ(ParseEnum<Button>("none", LetterCase::Ignore), Button::None);

    for (const Button button : ValuesOf<Button>()) EXPECT_EQ(EnumFromText<Button>(TextOf(button)), button);
    EXPECT_EQ(TextOf(Button::Ok), "OK!");
    // The attached text takes the name's place, so the name is no longer read here.
    EXPECT_EQ(EnumFromText<Button>("Ok"), std::nullopt);
}

}  // namespace
