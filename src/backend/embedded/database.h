#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Backend {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool damaged) : std::runtime_error(message), damaged(damaged) {}

    /// The file's content is at fault, rather than the disk or the statement.
    bool damaged;
};

/// The text of a statement. Only a literal converts to it, so values can reach the database only as parameters.
struct Sql {
    consteval Sql(const char* text) : text(text) {}
    const char* text;
};

/// The row that a query stands on; columns count from 0.
class Row {
public:
    explicit Row(sqlite3_stmt* statement) : statement(statement) {}

    bool IsNull(int column) const;
    std::int64_t Integer(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;

private:
    sqlite3_stmt* statement;
};

/// A connection to an SQLite database. Statements are prepared once and kept. Every call may throw `DatabaseError`.
class Database {
public:
    /// Opens or creates the file, and checks that it is sound.
    explicit Database(const std::filesystem::path& file);
    static Database InMemory();

    /// Runs several statements without parameters, such as a schema.
    void RunScript(Sql script);

    /// Runs one statement, and returns the number of rows that it changed.
    template <class... Values>
    int Run(Sql sql, const Values&... values) {
        Prepare(sql, values...).Next();
        return ChangedRows();
    }

    /// Calls `visit(const Row&)` for each row. It must not run the same statement.
    template <class Visit, class... Values>
    void ForEach(Sql sql, Visit visit, const Values&... values) {
        Cursor cursor = Prepare(sql, values...);
        while (cursor.Next()) visit(cursor.Current());
    }

    /// The first column of the first row; nothing when there is no row or it holds NULL.
    template <class... Values>
    std::optional<std::string> Text(Sql sql, const Values&... values) {
        return First(&Row::Text, Prepare(sql, values...));
    }
    template <class... Values>
    std::optional<std::int64_t> Integer(Sql sql, const Values&... values) {
        return First(&Row::Integer, Prepare(sql, values...));
    }

    /// Copies the write-ahead log into the file and empties it. What it cannot do now, the next checkpoint does.
    void Checkpoint() noexcept;

    /// Keeps all of the changes that `work` makes or, if it throws, none. Transactions may nest.
    void Transaction(const std::function<void()>& work);

private:
    /// One run of a kept statement.
    class Cursor {
    public:
        explicit Cursor(sqlite3_stmt* statement) : statement(statement) {}

        void Bind(std::nullopt_t);
        void Bind(std::string_view text);
        void Bind(std::integral auto number) { BindInteger(static_cast<std::int64_t>(number)); }
        void Bind(double number);
        template <class T>
        void Bind(const std::optional<T>& value) {
            value ? Bind(*value) : Bind(std::nullopt);
        }

        bool Next();
        Row Current() const { return Row(statement.get()); }

    private:
        struct Reset {
            void operator()(sqlite3_stmt* statement) const;
        };

        void BindInteger(std::int64_t number);
        void Check(int result) const;

        std::unique_ptr<sqlite3_stmt, Reset> statement;
        int bound = 0;
    };

    struct Release {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    template <class... Values>
    Cursor Prepare(Sql sql, const Values&... values) {
        Cursor cursor(Statement(sql));
        (cursor.Bind(values), ...);
        return cursor;
    }

    template <class T>
    static std::optional<T> First(T (Row::*read)(int) const, Cursor cursor) {
        if (!cursor.Next() || cursor.Current().IsNull(0)) return std::nullopt;
        return (cursor.Current().*read)(0);
    }

    sqlite3_stmt* Statement(Sql sql);
    int ChangedRows() const;

    std::unique_ptr<sqlite3, Release> connection;
    std::map<std::string_view, std::unique_ptr<sqlite3_stmt, Release>> statements;
};

}  // namespace Backend
