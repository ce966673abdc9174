#include "backend/embedded/consent_server.h"

#include <algorithm>

#include "backend/embedded/content.h"
#include "backend/embedded/database.h"
#include "backend/embedded/journal.h"
#include "platform/core/date_time.h"
#include "platform/core/json.h"

namespace Backend {
namespace {

constexpr int DefaultLimit = 10;

}  // namespace

WebResponse ConsentServer::Answer(Call& call) {
    if (call.Header("ApiKey").empty()) return ErrorResponse(403, "The request lacks an API key");

    const std::string resource = call.TakeSegment();
    if (call.IsPost() && resource == "consent") return JsonResponse(PostConsent(call.Body()));
    if (call.IsPost() && resource == "subjects") return JsonResponse(PostSubject(call.Body()));
    if (call.IsGet()) {
        const int limit = std::max(ParseInt(call.Parameter("limit")).value_or(DefaultLimit), 0);
        if (resource == "consent") return JsonResponse(GetConsent(call.Parameter("subject_id"), limit));
        if (resource == "subjects") return JsonResponse(GetSubjects(call.Parameter("id")));
        if (resource == "legal_notices") return JsonResponse(GetLegalNotices(call.Parameter("identifier"), limit));
    }
    return ErrorResponse(404, "Not found");
}

Json ConsentServer::PostConsent(Json record) {
    const auto subject = RequireField<Json>(record, "subject");
    const auto subjectId = RequireField<std::string>(subject, "id");
    const std::int64_t id = database.Integer("SELECT max(id) FROM consent_records").value_or(0) + 1;
    record["id"] = std::to_string(id);
    record["timestamp"] = DateTime::UtcNow().ToString("yyyy-MM-ddTHH:mm:sszzz");

    database.Transaction([&] {
        database.Run("INSERT OR IGNORE INTO consent_subjects VALUES (?, ?)", subjectId, ToText(subject));
        database.Run("INSERT INTO consent_records VALUES (?, ?, ?)", id, subjectId, ToText(record));
    });
    journal.Write(Service::Consent, "consent", subjectId, record);
    return {{"id", record["id"]}, {"timestamp", record["timestamp"]}, {"subject_id", subjectId}};
}

Json ConsentServer::PostSubject(const Json& subject) {
    const auto id = RequireField<std::string>(subject, "id");
    database.Run("REPLACE INTO consent_subjects VALUES (?, ?)", id, ToText(subject));
    journal.Write(Service::Consent, "subject", id, subject);
    return subject;
}

/// The newest first.
Json ConsentServer::GetConsent(const std::string& subjectId, int limit) {
    Json records = Json::array();
    database.ForEach(
        "SELECT record FROM consent_records WHERE ? IN ('', subject_id) ORDER BY id DESC LIMIT ?",
        [&](const Row& row) { records.push_back(ParseJson(row.Text(0))); }, subjectId, limit);
    return records;
}

/// Each with the preferences of its latest consent record.
Json ConsentServer::GetSubjects(const std::string& id) {
    Json subjects = Json::array();
    database.ForEach(
        "SELECT id, subject FROM consent_subjects WHERE ? IN ('', id)",
        [&](const Row& row) {
            Json& subject = subjects.emplace_back(ParseJson(row.Text(1)));
            subject["preferences"] = nullptr;
            for (const Json& record : GetConsent(row.Text(0), 1)) {
                for (const auto& [name, value] : FieldOr(record, "preferences", std::map<std::string, Json>())) {
                    subject["preferences"][name] = {{"value", value}, {"consent_id", record.at("id")}};
                }
            }
        },
        id);
    return subjects;
}

Json ConsentServer::GetLegalNotices(const std::string& identifier, int limit) {
    Json notices = Json::array();
    for (const Json& notice : ContentFile(database, "consent/legal_notices")) {
        const bool wanted = identifier.empty() || FieldOr(notice, "identifier", "") == identifier;
        if (wanted && std::ssize(notices) < limit) notices.push_back(notice);
    }
    return notices;
}

}  // namespace Backend
