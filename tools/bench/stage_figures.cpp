#include "bench/bench.h"
#include "platform/core/runtime.h"
#include "platform/scene/screen.h"
#include "platform/scene/tween.h"
#include "platform/widgets/stage.h"
#include "platform/widgets/view.h"

namespace {

constexpr int ObjectCount = 2000;
constexpr int TweenCount = 100;
constexpr int FrameCount = 600;
constexpr double FrameSeconds = 1.0 / 60;

/// Five objects: a row, two pictures, a bar and a label.
View Tile(int index, const SpritePtr& sprite) {
    constexpr int Columns = 16;
    const Vec2 place = Vec2(index % Columns, index / Columns) * Vec2(80, 32);
    return Row({.padding = 2, .gap = 2, .width = 78, .height = 30}, Picture(sprite).Size(16),
               Label({.font = {.size = 10}}, std::to_string(index)).Flex(), Box(Color::Black()).Size(4, 16),
               Picture(sprite).Size(16))
        .Background(Color::White())
        .At(Anchor::BottomLeft, place);
}

Object& SpawnCrowd() {
    const auto texture = std::make_shared<Texture>(1, 1, [] { return Bitmap{1, 1, {0xFFFFFFFF}}; });
    const auto sprite = std::make_shared<const Sprite>(Sprite{.texture = texture});
    return Spawn(CanvasView(0, Repeat(ObjectCount / 5, [&](int index) { return Tile(index, sprite); })));
}

void Animate(Object& tile, int index) {
    switch (index % 4) {
        case 0: Tween::MoveAnchored(tile, tile.AnchoredPosition() + Vec2(10, 10), 1).PingPong(Tween::Forever); break;
        case 1: Tween::RotateBy(tile, 20, 1).PingPong(Tween::Forever); break;
        case 2: Tween::Scale(tile, 1.2F, 1).PingPong(Tween::Forever); break;
        default: Tween::Size(tile, tile.SizeDelta() + Vec2(10, 0), 1).PingPong(Tween::Forever); break;
    }
}

/// Answers whether the frame had to be drawn.
bool Frame() {
    Stage::Step(FrameSeconds);
    return Stage::Draw() != nullptr;
}

void MeasureStage() {
    const Runtime runtime;
    const Stage stage;
    Screen::Set({1280, 800}, 160);
    Object& crowd = SpawnCrowd();
    for (int frame = 0; frame < 3; ++frame) Frame();

    int draws = 0;
    const std::uint64_t allocationsBefore = AllocationCount();
    const double stillMilliseconds = Milliseconds([&] {
        for (int frame = 0; frame < FrameCount; ++frame) draws += Frame() ? 1 : 0;
    });
    const std::uint64_t allocations = AllocationCount() - allocationsBefore;

    for (int index = 0; index < TweenCount; ++index) Animate(crowd.Child(index * 4), index);
    std::vector<double> frames;
    for (int frame = 0; frame < FrameCount; ++frame) frames.push_back(Milliseconds(Frame));

    Report("crowd_frame_ms", Percentile(frames, 0.5));
    Report("still_frame_us", stillMilliseconds * 1000 / FrameCount);
    Report("still_draws", draws);
    Report("still_allocations", static_cast<double>(allocations));
}

const Topic topic("stage", MeasureStage);

}  // namespace
