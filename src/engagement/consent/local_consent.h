#pragma once

#include "engagement/consent/iubenda_records.h"

namespace Norvik {

struct LegalNoticeConsent {
    TimeSpan GetAge() const { return Iubenda::IubendaUtils::GetTimestampAge(timestamp); }

    std::string identifier;
    std::optional<std::string> version;
    std::optional<std::string> timestamp;
};

/// The player's decision, as the device keeps it.
struct LocalConsent {
    void ApplyConsent(const std::map<std::string, Iubenda::LegalNotice>& notices);
    void ApplyWithdrawConsent();

    /// The last decision has not reached the consent-records service.
    bool shouldUpdateRemote = false;
    std::optional<bool> general;
    std::optional<std::vector<LegalNoticeConsent>> legalNotices;
    std::optional<DateTime> date;
};

void to_json(Json& json, const LocalConsent& consent);
void from_json(const Json& json, LocalConsent& consent);

}  // namespace Norvik
