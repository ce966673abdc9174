#pragma once

#include "engagement/consent/iubenda_records.h"
#include "foundation/services/singleton.h"
#include "platform/core/task.h"

namespace Norvik {

/// The client of the consent-records service. It never retries, and its tasks never fail.
class IubendaManager final : public Singleton<IubendaManager> {
public:
    using ConsentCallback = std::function<void(const Iubenda::PostConsentResult&)>;

    void Initialize(std::string userId) { id = std::move(userId); }

    static std::string GetRequestURL(Iubenda::GDPRCategory category);

    /// These two answer whether the record has arrived.
    Task<bool> GiveConsent(ConsentCallback onConsentGiven = {}) const;
    Task<bool> WithdrawConsent(ConsentCallback onConsentWithdrawn = {}) const;
    Task<> RegisterUser() const;

    Task<> FetchLegalNotices();
    Task<> FetchUserPreferences();
    /// The player's latest record, if there is one.
    Task<> GetConsent(std::function<void(const std::vector<Iubenda::Consent>&)> onConsentRetrieved) const;

    /// By identifier.
    std::map<std::string, Iubenda::LegalNotice> LatestLegalNotices;
    std::optional<Iubenda::GetPreferences> UserPreferences;

private:
    Task<bool> PostConsent(bool general, ConsentCallback onPosted) const;

    std::string id;
};

}  // namespace Norvik
