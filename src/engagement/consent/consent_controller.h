#pragma once

#include "engagement/consent/local_consent.h"
#include "foundation/files/json_object_local_file.h"
#include "foundation/services/base_service.h"

namespace Norvik {

enum class LegalNoticeIdentifier { PRIVACY_POLICY, COOKIE_POLICY, TERMS_CONDITIONS };

/// Owns the player's privacy consent, and keeps the consent-records service in step with it. Until it has started, or
/// if it has failed, it answers from the location alone.
class NV_ConsentController final : public BaseService<NV_ConsentController> {
public:
    /// A European must opt in; anyone else located counts as consenting until they withdraw, and a player whose
    /// location is unknown as refusing until they decide.
    bool HaveConsent() const;
    /// Whether the consent scene must be shown: only in Europe and California.
    bool IsConsentRequired() const;
    /// "CCPA", "GDPR" or "NONE".
    static std::string_view ConsentPolicy();
    static bool IsCCPANoticeRequired();

    void GiveConsent();
    void WithdrawConsent();

    /// Makes the player known to the consent-records service, if the device is online.
    Task<> RegisterUser();
    /// Notes consent on the device alone, for a player who was shown a notice and has not objected.
    void RegisterLocalLegalNotices();

    static const std::string& GetLegalNotice(LegalNoticeIdentifier identifier);

    Event<bool> ConsentChanged;

private:
    Task<> InitializeRequirements() override;
    void LoadLocalConsent();
    void Save() const;
    void Announce(bool consent);
    void UpdateRemote();
    Task<> Send(bool consent, Task<> earlierDecisions);

    JsonObjectLocalFile<LocalConsent> localConsentFile{"LocalConsent", true};
    LocalConsent localConsent;
    Task<> sending;
    int unsentDecisions = 0;
};

}  // namespace Norvik
