#include "engagement/consent/iubenda_manager.h"

#include "engagement/consent/iubenda_config.h"
#include "foundation/settings/project_settings.h"
#include "platform/core/json.h"
#include "platform/core/strings.h"

namespace Norvik {
namespace {

using namespace Iubenda;

template <class Answer>
Task<bool> Send(RequestType type, GDPRCategory resource, WebRequestOptions options,
                std::function<void(const Answer&)> onAnswer) {
    return IubendaHTTPRequest::SendAsync(
        {type, resource, std::move(options), [onAnswer = std::move(onAnswer)](const Json& json) {
             const auto answer = FromJson<Answer>(json);
             if (onAnswer) onAnswer(answer);
         }});
}

template <class Answer>
Task<bool> Post(GDPRCategory resource, const Json& body, std::function<void(const Answer&)> onAnswer) {
    return Send(RequestType::POST, resource, {.jsonData = ToText(body)}, std::move(onAnswer));
}

template <class Item>
Task<bool> GetList(GDPRCategory resource, RequestParameters parameters,
                   std::function<void(const std::vector<Item>&)> onAnswer) {
    return Send(RequestType::GET, resource, {.requestParameters = std::move(parameters)}, std::move(onAnswer));
}

}  // namespace

std::string IubendaManager::GetRequestURL(GDPRCategory category) {
    return IubendaConfig::domain() + ToLower(NameOf(category));
}

Task<bool> IubendaManager::GiveConsent(ConsentCallback onConsentGiven) const {
    return PostConsent(true, std::move(onConsentGiven));
}

Task<bool> IubendaManager::WithdrawConsent(ConsentCallback onConsentWithdrawn) const {
    return PostConsent(false, std::move(onConsentWithdrawn));
}

Task<> IubendaManager::RegisterUser() const {
    co_await Post<Subject>(GDPRCategory::SUBJECTS, OwnSubject(), {});
}

Task<> IubendaManager::FetchLegalNotices() {
    const auto keep = Guarded([this](const std::vector<LegalNotice>& notices) {
        for (const LegalNotice& notice : notices) LatestLegalNotices[notice.identifier] = notice;
    });
    for (const char* identifier : {"privacy_policy", "cookie_policy", "term"}) {
        co_await GetList<LegalNotice>(GDPRCategory::LEGAL_NOTICES,
                                      {{"identifier", identifier}, {"limit", 1}, {"language", "en"}}, keep);
    }
}

Task<> IubendaManager::FetchUserPreferences() {
    const auto keep = Guarded([this](const std::vector<GetSubject>& subjects) {
        if (!subjects.empty()) UserPreferences = subjects.front().preferences;
    });
    co_await GetList<GetSubject>(GDPRCategory::SUBJECTS, {{"id", id}}, keep);
}

Task<> IubendaManager::GetConsent(std::function<void(const std::vector<Consent>&)> onConsentRetrieved) const {
    co_await GetList<Consent>(GDPRCategory::CONSENT, {{"subject_id", id}, {"limit", 1}}, onConsentRetrieved);
}

Task<bool> IubendaManager::PostConsent(bool general, ConsentCallback onPosted) const {
    Consent record{.subject = OwnSubject(), .preferences = {general}};
    for (const auto& [identifier, notice] : LatestLegalNotices) record.legal_notices.push_back(notice);
    return Post(GDPRCategory::CONSENT, record, std::move(onPosted));
}

Subject IubendaManager::OwnSubject() const {
    return {.id = id, .email = id + '@' + NV_ProjectSettings::iubendaConfig().subjectMailDomain};
}

}  // namespace Norvik
