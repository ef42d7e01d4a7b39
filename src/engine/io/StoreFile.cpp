/*
 * Reads and writes the table of entries through SQLite, with a fresh connection for each call.
 * `Database` skips every statement after the first error, so both functions can list their steps
 * without checks and ask for the outcome at the end. Each works inside one transaction: a reader
 * sees a single state of the file, and a writer changes all or nothing.
 */
#include "engine/io/StoreFile.h"

#include <initializer_list>
#include <vector>

#include <sqlite3.h>

namespace engine::store_file {
namespace {

// How long to wait for another copy of the game. The launch can afford to; a frame cannot, and tries again later.
constexpr int kReadPatienceMs = 3000;
constexpr int kWritePatienceMs = 50;

/// A connection that keeps its first error and does nothing after it. Closing it undoes an unfinished transaction.
class Database {
public:
    Database(const std::filesystem::path& file, int patienceMs) {
        status_ = sqlite3_open(file.c_str(), &connection_);
        if (status_ == SQLITE_OK) sqlite3_busy_timeout(connection_, patienceMs);
    }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database() { sqlite3_close(connection_); }

    using Row = std::vector<std::string>;

    std::vector<Row> run(const char* sql, std::initializer_list<const std::string*> parameters = {}) {
        std::vector<Row> rows;
        sqlite3_stmt* statement = nullptr;
        // After an earlier error the statement stays null, which `sqlite3_finalize` accepts, and
        // no rows come back.
        if (status_ == SQLITE_OK) status_ = sqlite3_prepare_v2(connection_, sql, -1, &statement, nullptr);
        int index = 0;
        for (const std::string* text : parameters) {
            if (status_ != SQLITE_OK) break;
            // SQLite counts parameters from 1. `SQLITE_STATIC` means that it does not copy the
            // text, so the strings must live until the statement is finalized below.
            status_ = sqlite3_bind_text64(statement, ++index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
        }
        if (status_ == SQLITE_OK) {
            while ((status_ = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(rowOf(statement));
            // Reaching the end of the rows is success, and has to read as such or the next
            // statement would be skipped.
            if (status_ == SQLITE_DONE) status_ = SQLITE_OK;
        }
        sqlite3_finalize(statement);
        return rows;
    }

    Outcome outcome() const {
        switch (status_) {
            case SQLITE_OK: return Outcome::Done;
            case SQLITE_BUSY: return Outcome::Busy;
            case SQLITE_CORRUPT:
            case SQLITE_NOTADB: return Outcome::Damaged;
            default: return Outcome::Failed;
        }
    }

private:
    static Row rowOf(sqlite3_stmt* statement) {
        Row row(sqlite3_column_count(statement));
        for (int column = 0; column < std::ssize(row); ++column) {
            // The pointer is null for NULL and for a value of no bytes; the string then stays
            // empty.
            if (const void* bytes = sqlite3_column_blob(statement, column)) {
                row[column].assign(static_cast<const char*>(bytes), sqlite3_column_bytes(statement, column));
            }
        }
        return row;
    }

    sqlite3* connection_ = nullptr;
    int status_ = SQLITE_OK;
};

}  // namespace

Outcome read(const std::filesystem::path& file, StringMap<std::string>& values) {
    std::error_code error;
    // Opening would create the file, so a missing one is answered first. Other errors, such as a
    // forbidden folder, go on and show up when opening.
    if (std::filesystem::status(file, error).type() == std::filesystem::file_type::not_found) return Outcome::Done;

    Database database(file, kReadPatienceMs);
    database.run("BEGIN");
    const bool isSound = database.run("PRAGMA integrity_check") == std::vector<Database::Row>{{"ok"}};
    // A game that was killed during its very first save leaves a file with no table.
    const bool isBlank = database.run("SELECT name FROM sqlite_master").empty();
    const auto rows = isBlank ? std::vector<Database::Row>{} : database.run("SELECT key, value FROM entries");
    // Asked before `isSound`, which is also false when the check could not run: a file that is
    // merely busy must not be reported as damaged, since the store moves damaged files away.
    if (database.outcome() != Outcome::Done) return database.outcome();
    if (!isSound) return Outcome::Damaged;

    for (const auto& row : rows) values.insert_or_assign(row[0], row[1]);
    return Outcome::Done;
}

Outcome write(const std::filesystem::path& file, const StringMap<std::string>& values,
              const std::set<std::string>& keys) {
    std::error_code ignored;  // opening fails as well, then
    std::filesystem::create_directories(file.parent_path(), ignored);

    Database database(file, kWritePatienceMs);
    // Takes the write lock at once, so another writer is met here and not halfway through the
    // changes.
    database.run("BEGIN IMMEDIATE");
    database.run("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
    for (const std::string& key : keys) {
        if (const auto entry = values.find(key); entry != values.end()) {
            database.run("REPLACE INTO entries VALUES (?, ?)", {&key, &entry->second});
        } else {
            database.run("DELETE FROM entries WHERE key = ?", {&key});
        }
    }
    // Skipped like any other statement after an error; closing the connection then rolls the
    // changes back.
    database.run("COMMIT");
    return database.outcome();
}

}  // namespace engine::store_file
