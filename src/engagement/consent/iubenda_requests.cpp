/*
 * Builds what each call sends: the two posts put a record into jsonData as text, the three reads
 * fill requestParameters. All of it happens in the constructors, so an options object is ready to
 * send once it exists. The same user ID is named differently by resource: "id" for subjects,
 * "subject_id" for consents.
 */
#include "engagement/consent/iubenda_requests.h"

#include "engagement/consent/iubenda_config.h"
#include "foundation/settings/project_settings.h"

namespace Norvik::Iubenda {
namespace {

Subject SubjectOf(const std::string& userId) {
    // The address is made up from the user ID and the configured domain; the name fields stay
    // unset.
    return {.id = userId, .email = userId + '@' + NV_ProjectSettings::iubendaConfig().subjectMailDomain};
}

template <class T>
void AddIfSet(RequestParameters& parameters, std::string name, const std::optional<T>& value) {
    // Tests presence, not the value: a limit of 0 would still be added.
    if (value) parameters.emplace_back(std::move(name), *value);
}

}  // namespace

PostConsentRequestOptions::PostConsentRequestOptions(const std::string& userId, std::vector<LegalNotice> legalNotices,
                                                     Preferences preferences) {
    // Designators must follow the order of Consent's members, so reordering that struct breaks
    // this line.
    jsonData = ToText(
        Consent{.subject = SubjectOf(userId), .preferences = preferences, .legal_notices = std::move(legalNotices)});
}

PostSubjectRequestOptions::PostSubjectRequestOptions(const std::string& userId) {
    jsonData = ToText(SubjectOf(userId));
}

GetSubjectRequestOptions::GetSubjectRequestOptions(const Field& userId) {
    AddIfSet(requestParameters, "id", userId);
}

GetLegalNoticeRequestOptions::GetLegalNoticeRequestOptions(const Field& policyIdentifier, std::optional<int> limit,
                                                           const Field& language) {
    AddIfSet(requestParameters, "identifier", policyIdentifier);
    AddIfSet(requestParameters, "limit", limit);
    AddIfSet(requestParameters, "language", language);
}

GetConsentRequestOptions::GetConsentRequestOptions(const Field& userId, std::optional<int> limit) {
    AddIfSet(requestParameters, "subject_id", userId);
    AddIfSet(requestParameters, "limit", limit);
}

}  // namespace Norvik::Iubenda
