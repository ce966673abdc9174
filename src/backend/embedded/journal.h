#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "backend/service.h"
#include "platform/core/json_fwd.h"

namespace Backend {

class Database;

struct JournalEntry {
    std::string kind;  ///< such as "event" or "property"
    std::string name;
    std::string details;  ///< JSON text

    Json Details() const;
};

/// What the services that only listen have received; it keeps the newest `Capacity` entries.
class Journal {
public:
    static constexpr int Capacity = 2000;

    explicit Journal(Database& database) : database(database) {}

    /// Never throws: an entry that cannot be stored is dropped, and the first such loss is logged.
    void Write(Service service, std::string_view kind, std::string_view name, const Json& details);
    void Write(Service service, std::string_view kind, std::string_view name = {});

    /// The service's entries, oldest first; only those of one kind if it is given.
    std::vector<JournalEntry> Read(Service service, std::string_view kind = {}) const;

    void Clear();

private:
    Database& database;
    bool lossLogged = false;
};

}  // namespace Backend
