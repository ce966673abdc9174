#include "ui/dialogs/about_us.h"

#include <fmt/format.h>

#include "engagement/consent/consent_controller.h"
#include "foundation/remote_config/remote_config_controller.h"
#include "foundation/states/start_states.h"
#include "foundation/states/state_manager.h"
#include "foundation/utilities/open_hyperlinks.h"
#include "platform/io/web_address.h"
#include "platform/widgets/rich_text.h"
#include "player/location/geo_location_controller.h"
#include "ui/dialogs/dialog_canvas_controller.h"
#include "ui/localization/localization_controller.h"
#include "ui/views/views.h"

namespace Norvik::inline UI {
namespace {

/// The maker's page comes from remote config, and goes into the markup as the value of a link. Only a web address is
/// linked, and the characters that would end that value are written as an address writes them, so the text can
/// neither style the popup nor send the player elsewhere.
std::string HomePageLink(const std::string& address) {
    if (!WebAddress::Parse(address)) return {};
    std::string link;
    for (const char c : address) {
        if (std::string_view("\"'<>").find(c) != std::string_view::npos) {
            link += fmt::format("%{:02X}", c);
        } else {
            link += c;
        }
    }
    return EscapeRichText(link);
}

}  // namespace

void NV_AboutUs::WithdrawConsent() {
    DialogCanvasController::RequestConfirmationPrompt(LocalizationKeyGroup("NV_Consent_Revoke_Confirmation_Title"),
                                                      LocalizationKeyGroup("NV_Consent_Revoke_Confirmation_Content"),
                                                      ConfirmationOption::Yes | ConfirmationOption::No,
                                                      "CONSENT_WITHDRAW")
        .SetCallback([about = Ref(this)](ConfirmationOption answer) {
            if (about) about->Hide();
            if (answer != ConfirmationOption::Yes) return;
            NV_ConsentController::instance().WithdrawConsent();
            StateManager::instance().SetState<GDPRState>();
        });
}

void NV_AboutUs::OnBeforeShow() {
    using Texts = NV_LocalizationController;
    const std::string homePage =
        HomePageLink(NV_RemoteConfigController::instance().GetRCValueStr(RCNorvikInternal::RCNV_HYQ_URL));
    const std::string& cookiePolicy = NV_ConsentController::GetLegalNotice(LegalNoticeIdentifier::COOKIE_POLICY);
    const std::string& terms = NV_ConsentController::GetLegalNotice(LegalNoticeIdentifier::TERMS_CONDITIONS);
    txtTitle->ForceText(Texts::GetString("NV_AboutUs_Title"));
    txt->ForceText(Texts::GetString("NV_AboutUs_Body", homePage, cookiePolicy, terms));

    const GeoData& place = NV_GeoLocationController::instance().GeoData();
    const bool inCalifornia = place.IsLocated && place.IsCalifornian();
    withdrawConsentButton->txt->ForceText(
        Texts::GetString(inCalifornia ? "NV_Consent_CCPA_Withdraw_Consent" : "NV_Consent_GDPR_Withdraw_Consent"));
    withdrawConsentButton->onClick.Replace(*this, &NV_AboutUs::WithdrawConsent);
}

View AboutUsView(NV_AboutUs& about) {
    return Popup(about, {.screen = ScreenType::ABOUT_US, .picture = "ComingSoonImg"},
                 Message().Add<OpenHyperlinks>().Bind(about.txt),
                 Actions(SecondaryButton("WithdrawConsent", {}, {.wraps = true}).Bind(about.withdrawConsentButton)));
}

}  // namespace Norvik::inline UI
