#include "platform/widgets/stage.h"

#include <gmock/gmock.h>

#include "platform/scene/screen.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"
#include "support/stage_test.h"

namespace {

using StageDrawTest = StageTest;

using testing::Optional;
using testing::UnorderedElementsAre;

/// The rectangles where the picture says it changed, or none.
std::optional<std::vector<Rect>> Changed(const DrawList* list) {
    if (!list || !list->changed) return std::nullopt;
    return std::vector(list->changed->Rects().begin(), list->changed->Rects().end());
}

SpritePtr Plain(int side) {
    return std::make_shared<Sprite>(Sprite{.texture = std::make_shared<Texture>(side, side, nullptr)});
}

TEST_F(StageDrawTest, APictureThatLooksAsBeforeIsNotDrawnAgainUnlessAsked) {
    const auto box = Show(Box(Color::Black()).Size(20));
    ASSERT_TRUE(Stage::Draw());

    box->SetAnchoredPosition({5, 0});
    box->SetAnchoredPosition({0, 0});
    Step();
    EXPECT_FALSE(Stage::Draw());

    Stage::Invalidate();
    EXPECT_TRUE(Stage::Draw());
}

TEST_F(StageDrawTest, APictureSaysWhereItDiffersFromTheOneBefore) {
    const auto still = Show(Box(Color::Black()).Size(20));
    const auto moving = Show(Box(Color::White()).Size(10));
    still->SetAnchoredPosition({-100, -100});
    Step();
    const DrawList* drawn = Stage::Draw();
    ASSERT_TRUE(drawn);
    const std::uint64_t first = drawn->number;

    const Vec2 center = Screen::Size() / 2;
    moving->SetAnchoredPosition({30, 0});
    Step();
    drawn = Stage::Draw();
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->number, first + 1);
    // Where the box was and where it is now, and a pixel around.
    EXPECT_THAT(Changed(drawn), Optional(UnorderedElementsAre(Rect{center - Vec2(6, 6), center + Vec2(36, 6)})));

    // A batch more, and one fewer: only where it is, or was.
    const auto picture = Show(Picture(Plain(8)).Size(4));
    drawn = Stage::Draw();
    ASSERT_TRUE(drawn);
    const Rect pictureArea{center - Vec2(3, 3), center + Vec2(3, 3)};
    EXPECT_THAT(Changed(drawn), Optional(UnorderedElementsAre(pictureArea)));
    picture->DestroyNow();
    Step();
    EXPECT_THAT(Changed(Stage::Draw()), Optional(UnorderedElementsAre(pictureArea)));
    const auto behind = Show(Picture(Plain(8)).Size(4));
    behind->SetSiblingIndex(0);
    Step();
    EXPECT_THAT(Changed(Stage::Draw()), Optional(UnorderedElementsAre(pictureArea)));

    // Far apart, two changes stay apart.
    still->SetAnchoredPosition({-100, -90});
    moving->SetAnchoredPosition({40, 0});
    Step();
    EXPECT_THAT(Changed(Stage::Draw()),
                Optional(UnorderedElementsAre(Rect{center - Vec2(111, 111), center - Vec2(89, 79)},
                                              Rect{center + Vec2(24, -6), center + Vec2(46, 6)})));

    Stage::Invalidate();
    drawn = Stage::Draw();
    ASSERT_TRUE(drawn);
    EXPECT_FALSE(drawn->changed);
}

TEST_F(StageDrawTest, ABoxMovedByARoundingErrorIsDrawnWhereItWas) {
    const auto still = Show(Box(Color::Black()).Size(20));
    const auto moving = Show(Box(Color::White()).Size(10));
    moving->SetAnchoredPosition({30, 0});
    Step();
    const DrawList* drawn = Stage::Draw();
    ASSERT_TRUE(drawn);
    const std::vector<Vertex> before = drawn->vertices;

    // Drawn a thousandth of a pixel off, it would differ by a level where only a part is redrawn over it.
    still->SetAnchoredPosition({0.0005F, 0});
    moving->SetAnchoredPosition({40, 0});
    Step();
    drawn = Stage::Draw();
    ASSERT_TRUE(drawn);
    ASSERT_EQ(drawn->vertices.size(), before.size());
    for (std::size_t corner = 0; corner < 4; ++corner) {
        EXPECT_EQ(drawn->vertices[corner].position, before[corner].position) << corner;
    }
    const Vec2 center = Screen::Size() / 2;
    EXPECT_THAT(Changed(drawn), Optional(UnorderedElementsAre(Rect{center + Vec2(24, -6), center + Vec2(46, 6)})));
}

TEST_F(StageDrawTest, AnotherTextureOfTheSameSizeIsDrawn) {
    const auto picture = Show(Picture(Plain(8)).Size(20));
    ASSERT_TRUE(Stage::Draw());

    // The old texture goes first, so that the new one may take its place in memory.
    picture->Get<Image>()->SetSprite(nullptr);
    picture->Get<Image>()->SetSprite(Plain(8));
    Step();
    const DrawList* drawn = Stage::Draw();
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->batches.size(), 1U);
}

TEST_F(StageDrawTest, WhatAnOpaqueCoverHidesIsLeftOutAndMayChangeUnseen) {
    const auto below = Show(Box(Color::Black()).Size(20));
    const auto cover = Show(Box(Color::Hex(0x083A2E)).Fill());
    const DrawList* drawn = Stage::Draw();
    ASSERT_TRUE(drawn);
    ASSERT_EQ(drawn->batches.size(), 1U);
    EXPECT_EQ(drawn->vertices.size(), 4U);

    below->SetAnchoredPosition({30, 30});
    Step();
    EXPECT_FALSE(Stage::Draw());

    cover->Get<Image>()->SetColor(Color::Hex(0x083A2E).WithAlpha(0.5F));
    Step();
    drawn = Stage::Draw();
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->vertices.size(), 8U);
}

TEST_F(StageDrawTest, ACoverARoundingErrorShortOfTheEdgesStillHidesWhatIsBehind) {
    Show(Box(Color::Black()).Size(20));
    for (const auto& [margin, vertices] : {std::pair(0.0001F, 4U), std::pair(0.1F, 8U)}) {
        Object& cover = *Show(Box(Color::White()).Size(Screen::Size() - Vec2(margin, margin)));
        EXPECT_EQ(Stage::Draw()->vertices.size(), vertices) << margin;
        cover.DestroyNow();
    }
}

TEST_F(StageDrawTest, APictureCoversOnlyOnceItIsKnownToBeOpaque) {
    Show(Box(Color::Black()).Size(20));
    const SpritePtr felt = Plain(8);
    Show(Picture(felt).Fill().With<Image>([](Image& image) { image.SetMode(Image::Mode::Cover); }));
    EXPECT_EQ(Stage::Draw()->batches.size(), 2U);

    felt->texture->opaque = false;
    Stage::Invalidate();
    EXPECT_EQ(Stage::Draw()->batches.size(), 2U);

    felt->texture->opaque = true;
    Stage::Invalidate();
    const DrawList* drawn = Stage::Draw();
    ASSERT_TRUE(drawn);
    ASSERT_EQ(drawn->batches.size(), 1U);
    EXPECT_EQ(drawn->batches[0].texture, felt->texture.get());
}

/// Tells when the renderer's copy of a texture is freed.
struct Watched : Texture::Upload {
    explicit Watched(bool& freed) : freed(freed) {}
    ~Watched() override { freed = true; }
    bool& freed;
};

const DrawBatch* PictureIn(const DrawList& drawn) {
    const auto found = std::ranges::find_if(
        drawn.batches, [](const DrawBatch& batch) { return batch.texture && batch.texture->Drawing(); });
    return found == drawn.batches.end() ? nullptr : &*found;
}

TEST_F(StageDrawTest, ALargeFadingGroupIsShownFromAPictureOfItsShapesWhichOnlyTheirChangeDrawsAnew) {
    const auto group = Show(Box(Color::White()).Size(300).Alpha(0.5F).Children(Box(Color::Black()).Size(100)));
    const DrawList* drawn = Stage::Draw();
    ASSERT_TRUE(drawn);
    const DrawBatch* shown = PictureIn(*drawn);
    ASSERT_TRUE(shown);
    ASSERT_EQ(drawn->batches.size(), 1U);
    EXPECT_EQ(shown->quadCount, 1);
    EXPECT_EQ(drawn->vertices[0].a, 128);
    const Texture& picture = *shown->texture;
    const Vec2 center = Screen::Size() / 2;
    EXPECT_EQ(Vec2(picture.Width(), picture.Height()), Vec2(300, 300));
    EXPECT_EQ(drawn->vertices[0].position, center - Vec2(150, 150));
    // Its shapes at full opacity, each over the last.
    const DrawList& shapes = *picture.Drawing();
    ASSERT_EQ(shapes.vertices.size(), 8U);
    EXPECT_TRUE(std::ranges::all_of(shapes.vertices, [](const Vertex& corner) { return corner.a == 255; }));
    const std::uint64_t version = shapes.number;
    const std::uint64_t serial = picture.Serial();

    // While only the alpha changes, the picture stays, and the frame changes where its quad lies.
    group->Get<AlphaGroup>()->SetAlpha(0.25F);
    Step();
    drawn = Stage::Draw();
    ASSERT_TRUE(drawn);
    ASSERT_EQ(PictureIn(*drawn), &drawn->batches[0]);
    EXPECT_EQ(drawn->batches[0].texture, &picture);
    EXPECT_EQ(picture.Serial(), serial);
    EXPECT_EQ(shapes.number, version);
    EXPECT_EQ(drawn->vertices[0].a, 64);
    ASSERT_TRUE(drawn->changed);
    EXPECT_EQ(drawn->changed->Bounds(), (Rect{center - Vec2(151, 151), center + Vec2(151, 151)}));

    // When a shape moves, the picture is drawn anew where it was and is.
    group->Child(0).SetAnchoredPosition({20, 0});
    Step();
    drawn = Stage::Draw();
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->batches[0].texture, &picture);
    EXPECT_NE(picture.Serial(), serial);
    EXPECT_EQ(shapes.number, version + 1);
    ASSERT_TRUE(shapes.changed);
    EXPECT_EQ(shapes.changed->Bounds(), (Rect{center - Vec2(51, 51), center + Vec2(71, 51)}));

    // In the first frame that no longer shows it, it is freed.
    bool freed = false;
    picture.upload = std::make_unique<Watched>(freed);
    group->Get<AlphaGroup>()->SetAlpha(0.75F);
    Step();
    ASSERT_TRUE(Stage::Draw());
    EXPECT_FALSE(freed);
    group->Get<AlphaGroup>()->SetAlpha(1);
    Step();
    drawn = Stage::Draw();
    ASSERT_TRUE(drawn);
    EXPECT_TRUE(freed);
    EXPECT_FALSE(PictureIn(*drawn));
    EXPECT_EQ(drawn->vertices.size(), 8U);
}

TEST_F(StageDrawTest, AFadingGroupThatAPictureWouldNotSpareIsDrawnFaded) {
    // A small one, one of a single shape, and one within a picture.
    const auto small = [] { return Box(Color::Black()).Size(100).Alpha(0.5F); };
    Show(small().At({0, 0}, {60, 60}));
    Show(Box(Color::Black()).Size(280).Alpha(0.5F));
    Show(Box(Color::White()).Size(300).Alpha(0.5F).Children(small()));
    const DrawList* drawn = Stage::Draw();
    ASSERT_TRUE(drawn);
    ASSERT_EQ(drawn->vertices.size(), 12U);
    EXPECT_EQ(drawn->vertices[0].a, 128);
    EXPECT_EQ(drawn->vertices[4].a, 128);
    const DrawBatch* shown = PictureIn(*drawn);
    ASSERT_EQ(shown, &drawn->batches.back());
    const DrawList& shapes = *shown->texture->Drawing();
    ASSERT_EQ(shapes.vertices.size(), 8U);
    EXPECT_EQ(shapes.vertices[0].a, 255);
    EXPECT_EQ(shapes.vertices[4].a, 128);
}

TEST_F(StageDrawTest, ALayerWithinAFadingGroupIsDrawnInItsOwnPlaceAndFaded) {
    Show(Box(Color::White())
             .Size(300)
             .Alpha(0.5F)
             .Children(Box(Color::Black()).Size(100).Layer(10), Box(Color::Black()).Size(50)));
    Show(Box(Color::White()).Size(200));
    const DrawList* drawn = Stage::Draw();
    ASSERT_TRUE(drawn);
    ASSERT_EQ(drawn->vertices.size(), 12U);
    EXPECT_TRUE(PictureIn(*drawn) == &drawn->batches[0]);
    EXPECT_EQ(PictureIn(*drawn)->texture->Drawing()->vertices.size(), 8U);
    EXPECT_EQ(drawn->vertices.back().a, 128);
}

}  // namespace
