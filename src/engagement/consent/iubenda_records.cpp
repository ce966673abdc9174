/*
 * Maps the records to and from JSON and works out how old a timestamp is. The member names listed
 * here are the service's own keys, so renaming one changes what is exchanged.
 */
#include "engagement/consent/iubenda_records.h"

#include "platform/core/json.h"

namespace Norvik::Iubenda {

JSON_RECORD(Subject, id, email, first_name, last_name, full_name, verified, owner_id)
JSON_RECORD(Preferences, general)
JSON_RECORD(LegalNotice, identifier, version, timestamp, id, owner_id, content)
JSON_RECORD(Consent, id, owner, source, subject, preferences, legal_notices, ip_address)
JSON_RECORD(PostConsentResult, id, timestamp, subject_id)
JSON_RECORD(GetPreference, value, consent_id)
JSON_RECORD(GetPreferences, general)
JSON_RECORD(GetSubject, id, email, first_name, last_name, full_name, verified, owner_id, preferences)

TimeSpan LegalNotice::GetAge() const {
    return IubendaUtils::GetTimestampAge(timestamp);
}

DateTime IubendaUtils::ParseTimestamp(const Field& text) {
    // An unset field is parsed as an empty text and reported as "null" in the exception, which
    // GetAge passes on.
    const auto time = DateTime::ParseIso(text.value_or(""));
    if (!time) throw std::invalid_argument("Not a timestamp: " + text.value_or("null"));
    return time->ToLocal();
}

TimeSpan IubendaUtils::GetTimestampAge(const Field& text) {
    // Read at 15:00 in UTC+2, "12:00:00+01:00" is 13:00 local, so the age is two hours.
    return DateTime::Now() - ParseTimestamp(text);
}

}  // namespace Norvik::Iubenda
