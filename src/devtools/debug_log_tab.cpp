#include "devtools/debug_log_tab.h"

#include <chrono>

#include "backend/local/share_sheet.h"
#include "backend/services.h"
#include "foundation/logging/debug.h"
#include "foundation/logging/guard.h"
#include "foundation/logging/log_file.h"
#include "platform/io/data_folder.h"

namespace Norvik {
namespace {

constexpr std::chrono::seconds FreezeDuration{20};

std::string_view ColorOf(LogType type) {
    switch (type) {
        case LogType::Error:
        case LogType::Exception: return "#FF0000";
        case LogType::Warning: return "#F8BC04";
        default: return "#FFFFFF";
    }
}

void ShareLogs(const Path& file) {
    Backend::Services::instance().shareSheet->ShareFile("Logs", file);
}

}  // namespace

void DebugLogTab::OnCreated() {
    inputFilter->onChanged.Add(*this, &DebugLogTab::OnFilterValueChanged);
    btnClear->onClick.Add(*this, &DebugLogTab::OnClearLogClicked);
    btnExport->onClick.Add(*this, &DebugLogTab::OnExportLogClicked);
    btnShare->onClick.Add(*this, OnShareLogClicked);
    btnCrashTest->onClick.Add(*this, OnCrashTestClicked);
    btnExceptionTest->onClick.Add(*this, OnExceptionTestClicked);
    btnANRTest->onClick.Add(*this, OnANRTestClicked);
}

bool DebugLogTab::PassesFilter(const Log& record) const {
    return filter.empty() || record.FormattedMessage().find(filter) != std::string::npos;
}

void DebugLogTab::HandleLog(const Log& record) {
    if (!PassesFilter(record)) return;
    txtLog->Append(Format("\n[{0:G}] - [{1:0.00} : {2:00.000}]: <color={3}>{4}: </color>", record.timeUTC,
                          record.logTime - previousLogTime, record.logTime, ColorOf(record.Type),
                          EscapeRichText(record.FormattedMessage())));
    previousLogTime = record.logTime;
}

void DebugLogTab::OnFilterValueChanged(const std::string& text) {
    OnClearLogClicked();
    filter = text;
    previousLogTime = 0;  // or the first line would come a negative time after the last
    for (const Log& record : Debug::Logs()) HandleLog(record);
}

void DebugLogTab::OnClearLogClicked() {
    txtLog->SetText({});
}

void DebugLogTab::OnExportLogClicked() const {
    std::string content;
    for (const Log& record : Debug::Logs()) {
        if (PassesFilter(record)) content += record.ToString() + '\n';
    }
    Attempt([&] {
        const Path file = DataFolder::PathOf(Format("{0:mmddyy_hhmmss}-filtered-logs.txt", DateTime::Now()));
        Files::Write(file, content);
        ShareLogs(file);
    });
}

void DebugLogTab::OnShareLogClicked() {
    if (const auto file = CurrentLogFile()) Attempt([&] { ShareLogs(*file); });
}

void DebugLogTab::OnCrashTestClicked() {
    Debug::LogCustomFatalException(std::runtime_error("Test crash"), ExceptionSource::Unhandled, "");
}

void DebugLogTab::OnExceptionTestClicked() {
    throw std::logic_error("Test error");
}

void DebugLogTab::OnANRTestClicked() {
    // The app's own clocks may stand still within a frame.
    const auto end = std::chrono::steady_clock::now() + FreezeDuration;
    while (std::chrono::steady_clock::now() < end) {
    }
}

}  // namespace Norvik
