#include "table/cards/card_art.h"

#include <gtest/gtest.h>

#include "platform/io/bundle.h"
#include "platform/io/package.h"
#include "support/runtime_test.h"

namespace {

using CardArtTest = RuntimeTest;

/// How far the point lies outside the rounded rectangle, in the rectangle's units; 0 or less inside it.
float Outside(Vec2 point, const Rect& rect, float radius) {
    const Rect core = rect.Grown(-radius);
    const Vec2 off{std::max({core.min.x - point.x, point.x - core.max.x, 0.0F}),
                   std::max({core.min.y - point.y, point.y - core.max.y, 0.0F})};
    return off.Length() - radius;
}

// The shadow beneath a card is left out where the card is said to hide it, so no pixel that a bilinear sample
// within that part reads may let the shadow through, in any deck or quality, shipped or in the cloud.
TEST_F(CardArtTest, EveryCardIsOpaqueWithinItsRim) {
    int decks = 0;
    for (const std::string folder : {"assetbundles/android/", "backend/storage/assetbundles/android/"}) {
        for (const std::string& name : Package::List(folder)) {
            if (!name.starts_with("cards.")) continue;
            ++decks;
            const Bundle deck = Bundle::Open(Package::PathOf(folder + name));
            for (const std::string& alias : deck.Names()) {
                const SpritePtr card = deck.Load<Sprite>(alias);
                ASSERT_TRUE(card) << name << " " << alias;
                const Bitmap bitmap = card->texture->Paint();
                const float texel = card->Size().x / static_cast<float>(bitmap.width);
                const Rect opaque = Rect{{}, card->Size()}.Grown(-CardRim);
                int clear = 0;
                for (int y = 0; y < bitmap.height; ++y) {
                    for (int x = 0; x < bitmap.width; ++x) {
                        const Vec2 centre = Vec2(static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F) * texel;
                        if (Outside(centre, opaque, CardRadius) >= texel) continue;
                        if (bitmap.pixels[static_cast<std::size_t>(y) * bitmap.width + x] >> 24 != 0xFF) ++clear;
                    }
                }
                EXPECT_EQ(clear, 0) << name << " " << alias;
            }
        }
    }
    EXPECT_GE(decks, 9);
}

}  // namespace
