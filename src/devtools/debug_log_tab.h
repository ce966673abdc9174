#pragma once

#include "foundation/logging/log.h"
#include "platform/widgets/controls/text_input.h"
#include "platform/widgets/long_text.h"
#include "ui/windows/overlay_tab.h"

namespace Norvik {

/// The log of this run, with a filter, and the buttons that provoke failures.
class DebugLogTab final : public OverlayTab {
public:
    /// Also while the tab is hidden.
    void HandleLog(const Log& record);
    /// Shows anew all records of the run that contain `text`, in the same letter case.
    void OnFilterValueChanged(const std::string& text);

    void OnClearLogClicked();
    /// Shares a file of the records that pass the filter.
    void OnExportLogClicked() const;
    /// Shares the logger's own file.
    static void OnShareLogClicked();

    [[noreturn]] static void OnCrashTestClicked();
    [[noreturn]] static void OnExceptionTestClicked();
    /// Keeps the main thread busy until the system takes the app for hung.
    static void OnANRTestClicked();

    Ref<LongText> txtLog;
    Ref<TextInput> inputFilter;
    Ref<Button> btnClear;
    Ref<Button> btnExport;
    Ref<Button> btnShare;
    Ref<Button> btnCrashTest;
    Ref<Button> btnExceptionTest;
    Ref<Button> btnANRTest;

private:
    void OnCreated() override;
    bool PassesFilter(const Log& record) const;

    std::string filter;
    float previousLogTime = 0;
};

View DebugLogTabView(DebugLogTab& tab);

}  // namespace Norvik
