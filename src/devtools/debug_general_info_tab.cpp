#include "devtools/debug_general_info_tab.h"

#include "backend/local/share_sheet.h"
#include "backend/services.h"
#include "devtools/debug_canvas.h"
#include "foundation/common/common.h"
#include "foundation/logging/guard.h"
#include "foundation/utilities/clipboard_extension.h"
#include "foundation/utilities/versioning_controller.h"
#include "monetization/ads/banner_background.h"
#include "platform/core/json.h"
#include "platform/widgets/rich_text.h"
#include "player/firebase/firebase_dependencies_controller.h"
#include "player/user_data.h"
#include "session/norvik_adapter.h"

namespace Norvik {

JSON_RECORD(AndroidDisplayMetrics, density, densityDPI, heightPixels, widthPixels, scaledDensity, xdpi, ydpi)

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
        txtEngineMetrics->SetText(ScreenMetrics("Screen.dpi: {0}/{1}, {2} - {3} | {4} || {5}/{6}:{7}:{8} ",
                                                Common::GetParentCanvasScaleFactor(GetObject())));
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
