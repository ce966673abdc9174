#include "backend/embedded/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace Backend {
namespace {

constexpr int BusyTimeoutMs = 200;

DatabaseError LastError(sqlite3* connection) {
    const int code = sqlite3_errcode(connection);
    return {fmt::format("Database error: {}", sqlite3_errmsg(connection)),
            code == SQLITE_CORRUPT || code == SQLITE_NOTADB};
}

}  // namespace

bool Row::IsNull(int column) const {
    return sqlite3_column_type(statement, column) == SQLITE_NULL;
}

std::int64_t Row::Integer(int column) const {
    return sqlite3_column_int64(statement, column);
}

double Row::Real(int column) const {
    return sqlite3_column_double(statement, column);
}

std::string Row::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

void Database::Cursor::Bind(std::nullopt_t) {
    Check(sqlite3_bind_null(statement.get(), ++bound));
}

void Database::Cursor::Bind(std::string_view text) {
    const char* data = text.empty() ? "" : text.data();  // a null pointer would bind NULL
    Check(sqlite3_bind_text64(statement.get(), ++bound, data, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Database::Cursor::Bind(double number) {
    Check(sqlite3_bind_double(statement.get(), ++bound, number));
}

void Database::Cursor::BindInteger(std::int64_t number) {
    Check(sqlite3_bind_int64(statement.get(), ++bound, number));
}

bool Database::Cursor::Next() {
    const int result = sqlite3_step(statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) Check(result);
    return result == SQLITE_ROW;
}

void Database::Cursor::Check(int result) const {
    if (result != SQLITE_OK) throw LastError(sqlite3_db_handle(statement.get()));
}

void Database::Cursor::Reset::operator()(sqlite3_stmt* statement) const {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

void Database::Release::operator()(sqlite3* connection) const {
    sqlite3_close_v2(connection);
}

void Database::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::filesystem::path& file) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    connection.reset(opened);
    if (result != SQLITE_OK) throw LastError(opened);
    if (sqlite3_db_readonly(opened, "main") == 1) throw DatabaseError("Database error: the file is read-only", false);
    sqlite3_busy_timeout(opened, BusyTimeoutMs);

    // With a write-ahead log a commit does not wait for the disk, and a power cut still leaves the file sound.
    RunScript("PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    // The log is copied into the file every 128 pages, and cut back to 512 KiB after that, so that it never keeps hold
    // of more disk than a few saves need: on a full disk, the player's own records come first.
    RunScript("PRAGMA wal_autocheckpoint = 128; PRAGMA journal_size_limit = 524288");
    RunScript("PRAGMA cache_size = -128");  // KiB; the rest would fill with journal pages that nobody reads again
    if (Text("PRAGMA quick_check(1)") != "ok") throw DatabaseError("Database error: the file is damaged", true);
}

Database Database::InMemory() {
    return Database(":memory:");
}

void Database::Checkpoint() noexcept {
    if (connection) sqlite3_wal_checkpoint_v2(connection.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

void Database::RunScript(Sql script) {
    if (sqlite3_exec(connection.get(), script.text, nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw LastError(connection.get());
    }
}

void Database::Transaction(const std::function<void()>& work) {
    Run("SAVEPOINT work");
    try {
        work();
        Run("RELEASE work");
    } catch (...) {
        // After some errors, such as a full disk, SQLite has already rolled back by itself.
        if (!sqlite3_get_autocommit(connection.get())) RunScript("ROLLBACK TO work; RELEASE work");
        throw;
    }
}

sqlite3_stmt* Database::Statement(Sql sql) {
    auto& statement = statements[sql.text];
    if (!statement) {
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v2(connection.get(), sql.text, -1, &prepared, nullptr) != SQLITE_OK) {
            throw LastError(connection.get());
        }
        statement.reset(prepared);
    }
    return statement.get();
}

int Database::ChangedRows() const {
    return sqlite3_changes(connection.get());
}

}  // namespace Backend
