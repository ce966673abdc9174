#include "foundation/logging/debug_manager.h"

#include <algorithm>

#include "analytics/analytics_controller.h"
#include "analytics/analytics_manager.h"
#include "devtools/debug_analytics_tab.h"
#include "devtools/debug_general_info_tab.h"
#include "devtools/debug_log_tab.h"
#include "devtools/debug_notifications_tab.h"
#include "devtools/easter_egg.h"
#include "foundation/logging/guard.h"
#include "foundation/remote_config/remote_config_controller.h"
#include "foundation/states/scene_controller.h"
#include "platform/core/json.h"
#include "platform/host/device.h"
#include "platform/widgets/text.h"
#include "player/firebase/firestore_controller.h"
#include "player/playfab/playfab_utils.h"
#include "player/user_data.h"
#include "session/norvik_adapter.h"
#include "ui/dialogs/dialog_canvas_controller.h"
#include "ui/windows/overlay_tabbed_sheet_template.h"

namespace Norvik {
namespace {

constexpr int DefaultAILevel = 2;

}  // namespace

std::string DebugManager::RoundsLine() {
    using enum UserGameStatisticType;
    const UserStatistics& stats = UserData::userStats();
    const int days =
        NV_RemoteConfigController::instance().GetRCValueForGeneric(RCNorvikInternal::RCNV_AI_WIN_RATIO_DAYS_RANGE, 0);
    return Format("RP:{0} |  RW:{1} | R WR:{2} | Last_AI:{3} | Curr_AI:{4}", stats.GetStatValue(RoundsPlayed),
                  stats.GetStatValue(RoundsWon),
                  stats.GetUserStatistic(RoundsWinningRatio).GetStatisticValueSinceXDays(days),
                  stats.GetStatValue(LastAILevelCompleted, DefaultAILevel),
                  stats.GetStatValue(LastAILevelStarted, DefaultAILevel));
}

void DebugManager::OnCreated() {
    SetOverlayActive(false);
    NV_FirestoreController::instance().WhenReady(*this, [this] { LoadDeveloperDevices(); });
    if (!overlayTabbedSheet) return;
    overlayTabbedSheet->btnClose->onClick.Add(*this, &DebugManager::Close);
    debugEasterEgg->OnEasterEggClicked.Add(*this, [] { DialogCanvasController::instance().TryShowDebugMenu(); });
}

void DebugManager::OnEnabled() {
    UserStatistics::OnPlayerSegmentChanged->Add(handlers, [this](HYQ_Lifecycle lifecycle, HYQ_Engagement engagement) {
        Attempt([&] { OnPlayerSegmentChanged(lifecycle, engagement); });
    });
    NorvikAdapter::OnRoundStartedEvent->Add(handlers, [this] { UpdateInfoTxt(); });
    SceneController::OnSceneChanged->Add(handlers, [this](GameScene, GameScene next) {
        if (next == GameScene::Home) Attempt([this] { UpdateInfoTxt(); });
    });
    if (overlayTabbedSheet) FeedTabs();
}

void DebugManager::FeedTabs() {
    NV_NotificationScheduler::OnNotificationsScheduled->Add(
        handlers, std::bind_front(&DebugNotificationsTab::OnNotificationsScheduled, notificationsTab));
    PlayfabUtils::OnLoginSuccess->Add(handlers, [this](const Backend::LoginResult&) { generalTab->UpdateIdsTxt(); });
    Debug::OnLog->Add(handlers, std::bind_front(&DebugLogTab::HandleLog, debugTab));

    NV_AnalyticsController& analytics = *NV_AnalyticsManager::instance().controller;
    analytics.OnEventSent.Add(handlers, std::bind_front(&DebugAnalyticsTab::HandleEventSent, analyticsTab));
    analytics.OnPropertySent.Add(handlers, std::bind_front(&DebugAnalyticsTab::HandlePropertySent, analyticsTab));
}

Task<> DebugManager::LoadDeveloperDevices() {
    try {
        const Backend::DocumentSnapshot document =
            co_await NV_FirestoreController::ProjectCollection(DEVICES_COLLECTION).Document(DEVELOPER_DEVICES).Get();
        if (const auto developerDevices = document.TryGet<std::vector<std::string>>("device_ids")) {
            SetIsDeveloperDevice(std::ranges::count(*developerDevices, Device::UniqueId()) > 0);
        }
    } catch (const std::exception& error) {
        Debug::LogException(error, this);
        co_return;
    }
    if (IsDebugActive()) {
        DialogCanvasController::instance().TryShowDebugMenu();
    } else {
        handlers.Reset();
        SetOverlayActive(false);
    }
}

void DebugManager::Show() {
    SetOverlayActive(true);
    if (overlayTabbedSheet) overlayTabbedSheet->ShowAllTabs();
}

void DebugManager::Close() {
    if (overlayTabbedSheet) overlayTabbedSheet->OnCloseClicked();
    SetOverlayActive(false);
}

void DebugManager::SetOverlayActive(bool active) const {
    if (parent) parent->SetActive(active);
}

void DebugManager::OnPlayerSegmentChanged(HYQ_Lifecycle lifecycle, HYQ_Engagement engagement) {
    lastPlayerSegment = Concat(lifecycle, " | ", engagement);
    if (analyticsTab) analyticsTab->HandlePlayerSegmentChanged(lifecycle, engagement);
    UpdateInfoTxt();
}

void DebugManager::UpdateInfoTxt() {
    if (lastPlayerSegment.empty()) {
        const UserStatistics& stats = UserData::userStats();
        return OnPlayerSegmentChanged(stats.playerLifecycle(), stats.playerEngagement());
    }
    if (txtInfo) txtInfo->SetText(Concat("SEG:[", lastPlayerSegment, "]\n", RoundsLine()));
}

}  // namespace Norvik
