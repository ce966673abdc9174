/*
 * Holds the plain records that requests are written from and answers are read into, with the
 * helpers that date them. Consent serves both ways: it is posted with a decision and read back as
 * the stored record. Its nested Subject is also posted alone, and GetSubject extends it with what
 * only an answer holds.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/date_time.h"
#include "platform/core/json_fwd.h"

// What the consent-records service and the app say to each other. An unset member is sent as null.
namespace Norvik::Iubenda {

/// The service's resources.
enum class GDPRCategory { CONSENT, SUBJECTS, LEGAL_NOTICES };

using Field = std::optional<std::string>;

// SubjectOf fills this with designated initializers, which C++ accepts only in declaration order;
// the same holds for Consent.
struct Subject {
    Field id;
    Field email;
    Field first_name;
    Field last_name;
    Field full_name;
    bool verified = false;
    Field owner_id;
};

struct Preferences {
    bool general = false;
};

struct LegalNotice {
    TimeSpan GetAge() const;

    // The key under which the manager stores the notice.
    std::string identifier;
    Field version;
    Field timestamp;
    Field id;
    Field owner_id;
    std::map<std::string, std::string> content;  ///< By language code.
};

struct Consent {
    Field id;
    Field owner;
    Field source;
    Subject subject;
    Preferences preferences;
    std::vector<LegalNotice> legal_notices;
    Field ip_address;
};

struct PostConsentResult {
    Field id;
    Field timestamp;
    Field subject_id;
};

struct GetPreference {
    bool value = false;
    Field consent_id;
};

struct GetPreferences {
    // Unset means that no decision came back, which differs from a decision whose value is false.
    std::optional<GetPreference> general;
};

struct GetSubject : Subject {
    std::optional<GetPreferences> preferences;
};

// Writing is declared for the two records that are posted whole, reading for those that an answer
// consists of.
void to_json(Json& json, const Subject& subject);
void to_json(Json& json, const Consent& consent);
void from_json(const Json& json, Subject& subject);
void from_json(const Json& json, Consent& consent);
void from_json(const Json& json, LegalNotice& notice);
void from_json(const Json& json, PostConsentResult& result);
void from_json(const Json& json, GetSubject& subject);

struct IubendaUtils {
    /// Of the form "2026-03-02T12:00:00+01:00"; anything else throws.
    static DateTime ParseTimestamp(const Field& text);
    static TimeSpan GetTimestampAge(const Field& text);
};

}  // namespace Norvik::Iubenda
