#pragma once

#include "support/table_test.h"
#include "ui/dialogs/dialog_canvas_controller.h"
#include "ui/views/views.h"

/// The whole app at its home screen, on either device, for tabs that no screen of its own opens.
class TabbedSheetTest : public TableOnDeviceTest {
protected:
    void SetUp() override {
        Until("Home");
        Wait(2);  // for the login
    }

    /// Puts these templates' tabs in a window named "Tabs", and shows it.
    template <class... Templates>
    void OpenTabs(const std::string& titleKey, Templates... templates) {
        Spawn(Norvik::DialogCanvasController::instance().bottomSheetsParent,
              Norvik::TabbedSheet(tabs, "TABS", titleKey, Template(templates)...).Name("Tabs"));
        Wait(0.1);  // for its set-up
        ShowTabs();
    }

    void ShowTabs() {
        tabs->ShowAllTabs();
        Wait(1);
    }

    void CloseTabs() {
        Tap("Tabs/Close");
        Wait(1);
    }

    template <class T>
    static T& Find(std::string_view path) {
        return *Object::FindInScene(path)->Get<T>();
    }

    Ref<Norvik::OverlayTabbedSheetTemplate> tabs;
};
