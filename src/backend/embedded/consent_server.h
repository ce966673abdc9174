#pragma once

#include "backend/embedded/call.h"

namespace Backend {

class Database;
class Journal;

/// Answers the consent-records API: consent records, their subjects and the legal notices.
class ConsentServer {
public:
    ConsentServer(Database& database, Journal& journal) : database(database), journal(journal) {}

    WebResponse Answer(Call& call);

private:
    Json PostConsent(Json record);
    Json PostSubject(const Json& subject);
    Json GetConsent(const std::string& subjectId, int limit);
    Json GetSubjects(const std::string& id);
    Json GetLegalNotices(const std::string& identifier, int limit);

    Database& database;
    Journal& journal;
};

}  // namespace Backend
