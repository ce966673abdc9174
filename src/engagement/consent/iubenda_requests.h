/*
 * Pairs each call's method and resource with the options it sends and the type it reads, so that a
 * caller only fills in braces and awaits SendAsync. The reads answer with a list, even where the
 * limit is 1, and the posts with a single record.
 */
#pragma once

#include "engagement/consent/iubenda_http_request.h"

// The five calls of the consent-records service. A parameter that is unset stays out of the address.

namespace Norvik::Iubenda {

// Send takes a plain WebRequestOptions by value, which slices these types. They may therefore add
// constructors but no members, since a member of their own would be lost on the way.
struct PostConsentRequestOptions : WebRequestOptions {
    PostConsentRequestOptions(const std::string& userId, std::vector<LegalNotice> legalNotices,
                              Preferences preferences);
};

struct PostSubjectRequestOptions : WebRequestOptions {
    explicit PostSubjectRequestOptions(const std::string& userId);
};

struct GetSubjectRequestOptions : WebRequestOptions {
    explicit GetSubjectRequestOptions(const Field& userId);
};

struct GetLegalNoticeRequestOptions : WebRequestOptions {
    GetLegalNoticeRequestOptions(const Field& policyIdentifier, std::optional<int> limit, const Field& language);
};

// Not explicit, so that the manager can write the options as a nested {id, 1}.
struct GetConsentRequestOptions : WebRequestOptions {
    GetConsentRequestOptions(const Field& userId, std::optional<int> limit);
};

using PostConsentRequest = IubendaHTTPRequestPost<GDPRCategory::CONSENT, PostConsentRequestOptions, PostConsentResult>;
using PostSubjectRequest = IubendaHTTPRequestPost<GDPRCategory::SUBJECTS, PostSubjectRequestOptions, Subject>;
using GetSubjectRequest = IubendaHTTPRequestGet<GDPRCategory::SUBJECTS, GetSubjectRequestOptions, GetSubject>;
using GetLegalNoticeRequest =
    IubendaHTTPRequestGet<GDPRCategory::LEGAL_NOTICES, GetLegalNoticeRequestOptions, LegalNotice>;
using GetConsentRequest = IubendaHTTPRequestGet<GDPRCategory::CONSENT, GetConsentRequestOptions, Consent>;

}  // namespace Norvik::Iubenda
