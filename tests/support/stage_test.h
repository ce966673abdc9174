#pragma once

#include "drive/robot.h"
#include "platform/host/device.h"
#include "platform/io/data_folder.h"
#include "platform/io/temporary_folder.h"
#include "platform/scene/screen.h"
#include "platform/scene/world.h"
#include "platform/widgets/stage.h"
#include "platform/widgets/view.h"
#include "support/runtime_test.h"

/// A base, so that the folder outlasts the runtime.
struct WithDataFolder {
    TemporaryFolder dataFolder;
};

/// A running `Stage` with an empty data folder and one empty canvas, on a phone screen at 160 DPI, where a point is a
/// pixel. The `robot` finds, taps and reads objects by name, as a script does.
class StageTest : protected WithDataFolder, public RuntimeTest {
protected:
    StageTest() {
        DataFolder::Open(dataFolder.Root());
        Files::SetDurableWrites(false);
    }

    /// Makes the screen that device's, at the density at which pictures are judged.
    void UseDevice(DeviceKind kind) {
        constexpr float TabletFactor = 1.4F;
        Device::SetKind(kind);
        Screen::Set(DeviceProfile::Of(kind).PixelSize(Robot::Dpi), Robot::Dpi);
        const float density = Screen::Dpi() / DeviceProfile::ReferenceDpi;
        canvas->Get<Canvas>()->SetScaleFactor(kind == DeviceKind::Tablet ? density * TabletFactor : density);
    }

    void StepOnce() override { Stage::Step(FrameSeconds); }

    /// Whether the stage runs any hook of the component, rather than letting it rest.
    static bool IsHooked(const Component& component) {
        return std::ranges::any_of(Detail::World::Get().hooked, [&](const auto& list) {
            return std::ranges::any_of(list, [&](const Ref<Component>& listed) { return listed.Get() == &component; });
        });
    }

    /// Spawns the view on the canvas and lets one frame pass.
    Ref<Object> Show(View view) {
        const Ref<Object> object = Spawn(canvas, std::move(view));
        Step();
        return object;
    }

    void Tap(std::string_view name) { robot.Tap(name); }
    void Shot(const std::filesystem::path& file) { robot.Shot(file); }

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
    Robot robot{[this] { StepOnce(); }};
};
