#include "devtools/debug_general_info_tab.h"

#include "backend/local/share_sheet.h"
#include "backend/services.h"
#include "devtools/debug_canvas.h"
#include "foundation/common/common.h"
#include "foundation/display/dpi_manager.h"
#include "foundation/logging/guard.h"
#include "foundation/utilities/clipboard_extension.h"
#include "foundation/utilities/versioning_controller.h"
#include "monetization/ads/ad_controller.h"
#include "platform/core/json.h"
#include "platform/scene/screen.h"
#include "platform/widgets/rich_text.h"
#include "player/firebase/firebase_dependencies_controller.h"
#include "player/user_data.h"
#include "session/norvik_adapter.h"

namespace Norvik {

JSON_RECORD(AndroidDisplayMetrics, density, densityDPI, heightPixels, widthPixels, scaledDensity, xdpi, ydpi)

namespace {

std::string EngineMetrics(float scaleFactor) {
    const float banner = Common::GetBannerExpectedHeightInPixels(NV_AdController::instance().smartBanners());
    return Format("Screen.dpi: {0}/{1}, {2} - {3} | {4} || {5}/{6}:{7}:{8} ", DPIManager::dpi(), Screen::Dpi(),
                  Screen::Size().y, Screen::Size().x, scaleFactor, NorvikAdapter::screenResolutionVariant(),
                  Common::GetAppodealScreenVariant(), banner, banner / scaleFactor);
}

}  // namespace

void DebugGeneralInfoTab::OnCreated() {
    btnIDFAStatus->onClick.Add(*this, OnIDFAStatusClicked);
    btnShareFirebaseInstanceID->onClick.Add(*this, &DebugGeneralInfoTab::OnShareFirebaseInstanceIDClicked);
    btnDebugCanvas->onClick.Add(*this, [] { DebugCanvas::instance().ToggleDebug(); });
    OnIDFAStatusClicked();
}

void DebugGeneralInfoTab::UpdateIdsTxt() {
    txtIds->SetText(
        EscapeRichText(Format("PF:[{0}] HYQ:[{1}]", UserData::playfabPlayerId(), UserData::uniqueId().HYQID)));
}

void DebugGeneralInfoTab::OnActivate() {
    Attempt([this] {
        UpdateIdsTxt();  // offline, no login fills it
        txtVersions->SetText(Concat("App Version:\n", NV_VersioningController::AppVersion(), "\n",
                                    NorvikAdapter::GenerateVersionReport()));
        txtEngineMetrics->SetText(EngineMetrics(Common::GetParentCanvasScaleFactor(GetObject())));
        txtMetrics->SetText("Android Metrics\n" + ToText(Json(Common::DisplayMetricsAndroid())));
    });
}

Task<> DebugGeneralInfoTab::OnShareFirebaseInstanceIDClicked() {
    try {
        const std::string id = co_await NV_FirebaseDependenciesController::GetFirebaseInstanceID();
        ClipboardExtension::CopyToClipboard(id);
        Backend::Services::instance().shareSheet->Share("Firebase InstanceID", id);
    } catch (const std::exception& error) {
        Debug::LogException(error, ExceptionSource::NV);
    }
}

}  // namespace Norvik
