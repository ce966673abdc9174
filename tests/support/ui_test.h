#pragma once

#include "app/scenes.h"
#include "platform/scene/scenes.h"
#include "player/user_data.h"
#include "support/app_test.h"
#include "support/log_texts.h"
#include "ui/dialogs/dialog_canvas_controller.h"
#include "ui/localization/localization_controller.h"
#include "ui/views/views.h"

/// The app with nothing on screen but the felt and the dialog canvas, and of its services only the texts running.
class UiTest : public AppTest {
protected:
    void SetUp() override { Open(); }

    void Open(DeviceKind device = DeviceKind::Phone, const std::string& language = "en") {
        driver.Quit();
        driver.options.app.device = device;
        Launch();
        Scenes::Register(FirstScene, [this] {
            Norvik::UserData::Initialize();
            page = Spawn(Norvik::ScaledCanvas(Norvik::Layers::Scene, Norvik::FeltBackground()));
            Spawn(Template(Norvik::DialogCanvasView));
        });
        Start();
        auto& texts = Norvik::NV_LocalizationController::instance();
        texts.InitializeService({});
        ASSERT_TRUE(WaitFor([&] { return texts.IsReady(); }));
        texts.ApplyLanguage(language, false);
    }

    static Norvik::DialogCanvasController& Dialogs() { return Norvik::DialogCanvasController::instance(); }
    static Ref<Object> Find(std::string_view path) { return Object::FindInScene(path); }

    /// At once, where `Tap` waits for its target to come to rest.
    static void TapNow(Vec2 point) {
        Pointer::Press(point);
        Pointer::Release(point);
    }

    Ref<Object> page;
};
