/*
 * Composes a mailto address from its parts and has the device open it; the contact mail fills in
 * localized texts, the version and the support report.
 */
#include "foundation/utilities/send_mail_cross_platform.h"

#include "foundation/common/common.h"
#include "foundation/settings/game_settings.h"
#include "foundation/utilities/versioning_controller.h"
#include "platform/core/format.h"
#include "platform/core/strings.h"
#include "platform/host/device.h"
#include "ui/localization/localization_controller.h"

namespace Norvik {

void SendMailCrossPlatform::SendEmail(std::string_view email, std::string_view subject, std::string_view body) {
    // Subject and body are escaped because a plain "&" in them would end the field and begin
    // another. The address itself is inserted as given.
    Device::OpenUrl(Concat("mailto:", email, "?subject=", MyEscapeURL(subject), "&body=", MyEscapeURL(body)));
}

void SendMailCrossPlatform::SendContactUsEmail(std::string_view email) {
    // Includes the build number, as in "1.6.0(12)", so the subject tells builds of one version
    // apart.
    const std::string version = NV_VersioningController::AppVersion().ToString();
    SendEmail(email, NV_LocalizationController::GetString("NV_ContactUs_Subject", NV_GameSettings::gameName(), version),
              NV_LocalizationController::GetString("NV_ContactUs_Body", Common::GenerateSupportReport()));
}

std::string SendMailCrossPlatform::MyEscapeURL(std::string_view text) {
    return UrlEscape(text);
}

}  // namespace Norvik
