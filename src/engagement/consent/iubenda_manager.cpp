/*
 * Turns the app's consent actions into calls to the consent-records service and keeps what it
 * reads back. Both decisions go through PostConsent, which attaches the notices gathered by
 * FetchLegalNotices, so one posted before that fetch carries an empty list. Initialize has to run
 * first, because every request except those for legal notices is built from id.
 */
#include "engagement/consent/iubenda_manager.h"

#include "engagement/consent/iubenda_config.h"
#include "engagement/consent/iubenda_requests.h"
#include "platform/core/strings.h"

namespace Norvik {

using namespace Iubenda;

std::string IubendaManager::GetRequestURL(GDPRCategory category) {
    // Nothing is put between the two parts, so the configured domain must bring its own trailing
    // separator.
    return IubendaConfig::domain() + ToLower(NameOf(category));
}

Task<bool> IubendaManager::GiveConsent(ConsentCallback onConsentGiven) const {
    return PostConsent(true, std::move(onConsentGiven));
}

Task<bool> IubendaManager::WithdrawConsent(ConsentCallback onConsentWithdrawn) const {
    return PostConsent(false, std::move(onConsentWithdrawn));
}

Task<> IubendaManager::RegisterUser() const {
    co_await PostSubjectRequest{PostSubjectRequestOptions(id)}.SendAsync();
}

Task<> IubendaManager::FetchLegalNotices() {
    const auto keep = Guarded([this](const std::vector<LegalNotice>& notices) {
        for (const LegalNotice& notice : notices) LatestLegalNotices[notice.identifier] = notice;
    });
    for (const char* identifier : {"privacy_policy", "cookie_policy", "term"}) {
        co_await GetLegalNoticeRequest{{identifier, 1, "en"}, keep}.SendAsync();
    }
}

Task<> IubendaManager::FetchUserPreferences() {
    const auto keep = Guarded([this](const std::vector<GetSubject>& subjects) {
        // No matching subject leaves the earlier preferences in place.
        if (!subjects.empty()) UserPreferences = subjects.front().preferences;
    });
    co_await GetSubjectRequest{GetSubjectRequestOptions(id), keep}.SendAsync();
}

Task<> IubendaManager::GetConsent(std::function<void(const std::vector<Consent>&)> onConsentRetrieved) const {
    co_await GetConsentRequest{{id, 1}, std::move(onConsentRetrieved)}.SendAsync();
}

Task<bool> IubendaManager::PostConsent(bool general, ConsentCallback onPosted) const {
    std::vector<LegalNotice> notices;
    for (const auto& [identifier, notice] : LatestLegalNotices) notices.push_back(notice);
    // SendAsync hands copies of the options and callback to Send, so this temporary may end before
    // the task does.
    return PostConsentRequest{{id, std::move(notices), {general}}, std::move(onPosted)}.SendAsync();
}

}  // namespace Norvik
