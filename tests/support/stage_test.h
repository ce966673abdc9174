#pragma once

#include "platform/widgets/stage.h"
#include "platform/widgets/view.h"
#include "support/runtime_test.h"

/// A running `Stage` with one empty canvas, on a phone screen at 160 DPI, where a point is a pixel.
class StageTest : public RuntimeTest {
protected:
    void StepOnce() override { Stage::Step(FrameSeconds); }

    /// Spawns the view on the canvas and lets one frame pass.
    Ref<Object> Show(View view) {
        const Ref<Object> object = Spawn(canvas, std::move(view));
        Step();
        return object;
    }

    void Tap(Vec2 position) {
        Pointer::Press(position);
        Step();
        Pointer::Release(position);
        Step();
    }

    void Drag(Vec2 from, Vec2 to, int frames = 10) {
        Pointer::Press(from);
        for (int i = 1; i <= frames; ++i) {
            Pointer::Move(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
            Step();
        }
        Pointer::Release(to);
        Step();
    }

private:
    Stage stage;

protected:
    Ref<Object> canvas = Spawn(CanvasView(0).Name("Canvas"));
};
