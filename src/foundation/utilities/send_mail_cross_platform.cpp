#include "foundation/utilities/send_mail_cross_platform.h"

#include "platform/core/format.h"
#include "platform/core/strings.h"
#include "platform/host/device.h"

namespace Norvik {

void SendMailCrossPlatform::SendEmail(std::string_view email, std::string_view subject, std::string_view body) {
    Device::OpenUrl(Concat("mailto:", email, "?subject=", MyEscapeURL(subject), "&body=", MyEscapeURL(body)));
}

void SendMailCrossPlatform::SendContactUsEmail(std::string_view email) {
    SendEmail(email, "", "");  // TODO: the texts, from NV_LocalizationController and Common::GenerateSupportReport
}

std::string SendMailCrossPlatform::MyEscapeURL(std::string_view text) {
    return UrlEscape(text);
}

}  // namespace Norvik
