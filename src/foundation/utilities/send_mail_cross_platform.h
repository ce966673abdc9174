#pragma once

#include <string>
#include <string_view>

namespace Norvik {

/// Opens the device's mail composer on a prepared mail.
class SendMailCrossPlatform {
public:
    static void SendEmail(std::string_view email, std::string_view subject, std::string_view body);
    /// With the support report as its body.
    static void SendContactUsEmail(std::string_view email);

    /// A blank becomes "%20", and a plus sign "%2B".
    static std::string MyEscapeURL(std::string_view text);
};

}  // namespace Norvik
