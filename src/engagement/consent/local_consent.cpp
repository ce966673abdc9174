/*
 * Records a decision in the device's copy, stamped with the current time.
 */
#include "engagement/consent/local_consent.h"

#include "platform/core/json.h"

namespace Norvik {

JSON_RECORD(LegalNoticeConsent, identifier, version, timestamp)
JSON_RECORD(LocalConsent, shouldUpdateRemote, general, legalNotices, date)

void LocalConsent::ApplyConsent(const std::map<std::string, Iubenda::LegalNotice>& notices) {
    general = true;
    // Starts a fresh list, so notices from an earlier consent do not linger.
    legalNotices.emplace();
    for (const auto& [identifier, notice] : notices) {
        legalNotices->push_back({identifier, notice.version, notice.timestamp});
    }
    date = DateTime::Now();
}

void LocalConsent::ApplyWithdrawConsent() {
    general = false;
    // A list that was never set stays unset instead of becoming empty.
    if (legalNotices) legalNotices->clear();
    date = DateTime::Now();
}

}  // namespace Norvik
