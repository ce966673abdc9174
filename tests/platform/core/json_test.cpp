/*
 * Checks how records are read from JSON and written back, what errors say, and how the JSON and
 * CBOR parsers stand up to deep or incomplete input. JSON_RECORD lists a type's fields, and both
 * directions work from that list, nested records included.
 */
#include "platform/core/json.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Rare is 4 and not 1, so reading a number by position would show.
enum class Rarity { Common, Rare = 4 };

struct Item {
    int price = 7;
    Rarity rarity = Rarity::Common;
    // An optional field can hold null, so null clears this default, while a missing field keeps
    // it. A plain field such as price keeps its default for null too.
    std::optional<std::string> note = "none";
};
JSON_RECORD(Item, price, rarity, note)

struct Shop {
    std::vector<Item> items;
    std::map<std::string, Item> offers;
};
JSON_RECORD(Shop, items, offers)

TEST(Json, RecordsKeepTheirDefaultsAndReadEnumerationsEitherWay) {
    // Names are read whatever their case, and 2.0 passes as a whole number. Writing always gives
    // the number of an enumeration.
    const auto shop = FromJson<Shop>(ParseJson(R"({"items": [{"rarity": "rare", "price": null},
                                                             {"rarity": 4, "price": 2.0, "note": null}]})"));
    EXPECT_EQ(ToText(shop), R"({"items":[{"price":7,"rarity":4,"note":"none"},{"price":2,"rarity":4,"note":null}],)"
                            R"("offers":{}})");
}

TEST(Json, ErrorsNameTheField) {
    // The path tells lists by index and maps by key. 4294967296 is whole but too large for an int,
    // so it fails for its range.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"items": [{}, {"price": "9"}]})", "items[1].price: expected a whole number, found string"},
        {R"({"items": [{"price": 1.5}]})", "items[0].price: expected a whole number"},
        {R"({"items": [{"price": 4294967296}]})", "items[0].price: expected a number from"},
        {R"({"offers": {"daily": {"rarity": "Epic"}}})", "offers.daily.rarity: unknown name \"Epic\""},
        {R"({"items": [3]})", "items[0]: expected an object"},
        {R"({"items": [})", "line 1, column 12"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { FromJson<Shop>(ParseJson(text)); }, ThrowsMessage<JsonError>(HasSubstr(message)));
    }
    // Unlike a record's field, a required one has no default to fall back on.
    EXPECT_THAT([] { RequireField<int>(Json::object(), "id"); }, ThrowsMessage<JsonError>(HasSubstr("id: ")));
}

TEST(Json, DeepNestingIsRefusedWithoutExhaustingTheStack) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // The limit itself is still allowed; one level more is not.
    EXPECT_TRUE(TryParseJson(nested(MaxJsonDepth)));
    EXPECT_FALSE(TryParseJson(nested(MaxJsonDepth + 1)));
    // In CBOR this byte opens a list of one item, so a million of them nest a million deep. A
    // parser that recursed without a limit would crash here.
    EXPECT_THROW(ParseCbor(std::string(1'000'000, '\x81')), JsonError);

    std::string chunksInChunks;
    // Each pair opens a text made of chunks and adds an empty chunk, so the next pair lies inside
    // it. Such texts may not be nested, and this must be found without recursion.
    for (int i = 0; i < 500'000; ++i) chunksInChunks += "\x7F\x60";
    EXPECT_THROW(ParseCbor(chunksInChunks), JsonError);
}

TEST(Json, CborRoundTripsAndEveryTruncationFails) {
    const Json record =
        ParseJson(R"({"z_": [127, -24417, 0.1, null], "a": {"a long name with _ and \u007f in it": true}})");
    const std::string bytes = ToCbor(record);
    EXPECT_EQ(ParseCbor(bytes), record);
    // Every shorter piece must throw, the empty one included, rather than yield part of the
    // record.
    for (std::size_t size = 0; size < bytes.size(); ++size) EXPECT_THROW(ParseCbor(bytes.substr(0, size)), JsonError);
}

TEST(Json, BadUtf8IsWrittenAsTheReplacementCharacter) {
    // The byte FF never occurs in valid UTF-8.
    EXPECT_EQ(ToText("a\xFF"), "\"a\uFFFD\"");
}

}  // namespace
