#include "backend/embedded/journal.h"

#include <utility>

#include <fmt/format.h>

#include "backend/embedded/database.h"
#include "platform/core/console.h"
#include "platform/core/json.h"

namespace Backend {

Json JournalEntry::Details() const {
    return ParseJson(details);
}

void Journal::Write(Service service, std::string_view kind, std::string_view name, const Json& details) {
    try {
        database.Transaction([&] {
            database.Run("INSERT INTO journal VALUES (NULL, ?, ?, ?, ?)", ServiceName(service), kind, name,
                         ToText(details));
            database.Run("DELETE FROM journal WHERE id <= last_insert_rowid() - ?", Capacity);
        });
    } catch (const DatabaseError& error) {
        if (!std::exchange(lossLogged, true)) Console::Warning(fmt::format("Journal entry lost. {}", error.what()));
    }
}

void Journal::Write(Service service, std::string_view kind, std::string_view name) {
    Write(service, kind, name, Json::object());
}

std::vector<JournalEntry> Journal::Read(Service service, std::string_view kind) const {
    std::vector<JournalEntry> entries;
    database.ForEach(
        "SELECT kind, name, details FROM journal WHERE service = ?1 AND ?2 IN ('', kind) ORDER BY id",
        [&](const Row& row) { entries.push_back({row.Text(0), row.Text(1), row.Text(2)}); }, ServiceName(service),
        kind);
    return entries;
}

void Journal::Clear() {
    database.Run("DELETE FROM journal");
}

}  // namespace Backend
