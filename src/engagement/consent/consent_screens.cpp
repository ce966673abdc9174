#include "engagement/consent/consent_screens.h"

#include "engagement/consent/consent_controller.h"
#include "foundation/settings/game_settings.h"
#include "foundation/settings/project_settings.h"
#include "foundation/states/start_states.h"
#include "foundation/states/state_manager.h"
#include "player/location/geo_location_controller.h"
#include "ui/bundles/image_ab.h"
#include "ui/localization/localization_controller.h"
#include "ui/windows/modal_window_bottom_sheet.h"

namespace Norvik {
namespace {

using Texts = NV_LocalizationController;

std::string HexDigits(Color color) {
    return color.WithAlpha(1).ToHex().substr(1);
}

std::string Introduction(Color linkColor) {
    return Texts::GetString("NV_Consent_GDPR_Intro",
                            NV_ConsentController::GetLegalNotice(LegalNoticeIdentifier::COOKIE_POLICY),
                            HexDigits(linkColor), Texts::GetString(NV_ProjectSettings::gameSettings().gameTypeKey));
}

}  // namespace

void GDPRScreen::OnStart() {
    GiveConsentButton->onClick.Add(*this, [this] {
        GiveConsentButton->SetInteractable(false);  // the scene stays while the next one fades in
        NV_ConsentController::instance().GiveConsent();
    });

    const std::string& game = NV_GameSettings::gameName();
    std::string text = Texts::GetString("NV_Consent_Welcome", game) + '\n' + Texts::GetString("NV_Consent_HYQ", game) +
                       "\n\n" + Introduction(LinkColor);
    if (NV_GeoLocationController::instance().GeoData().IsCalifornian())
        text += Texts::GetString("NV_Consent_GDPR_CCPA");
    text += Texts::GetString("NV_Consent_GDPR_End",
                             NV_ConsentController::GetLegalNotice(LegalNoticeIdentifier::PRIVACY_POLICY),
                             HexDigits(LinkColor));
    GDPRContent->SetText(std::move(text));
}

void NV_CCPANotice::Prompt() {
    bottomSheet->buttons.front()->onClick.Add(*bottomSheet, &NV_ModalWindowBottomSheet::Hide);
    WithdrawConsentButton->onClick.Add(*this, &NV_CCPANotice::OnWithdrawConsentButtonClicked);
    Content->SetText(Introduction(LinkColor) + Texts::GetString("NV_Consent_GDPR_CCPA"));

    NV_ConsentController::instance().RegisterUser();
    NV_ConsentController::instance().RegisterLocalLegalNotices();
    bottomSheet->Show();
}

void NV_CCPANotice::OnWithdrawConsentButtonClicked() {
    bottomSheet->Hide();
    NV_ConsentController::instance().WithdrawConsent();
    StateManager::instance().SetState<GDPRState>();
}

void NV_BottomSheetGDPR::OnCreated() {
    gdprIcon->Set(NV_GameSettings::consentImg());
}

void GDPRPrompt::OnCreated() {
    btnAccept->onClick.Add(*this, &GDPRPrompt::OnAccept);
    btnDecline->onClick.Add(*this, &GDPRPrompt::OnDecline);
}

void GDPRPrompt::Prompt(std::string text, std::function<void(bool)> result) {
    Debug::LogCustom("Prompting for GDPRConsent", Debug::LogCategory::GDPR);
    GDPRResult = std::move(result);
    gdprText->SetText(std::move(text));
    SetActive(true);
}

void GDPRPrompt::Answer(bool accepted, std::string_view logLine) {
    Debug::LogCustom(logLine, Debug::LogCategory::GDPR);
    HidePrompt();
    if (const auto result = GDPRResult) result(accepted);
}

}  // namespace Norvik
