/*
 * Opens an SQLite database, sets up its one table, verifies it, and prepares the two statements
 * that later writes reuse. Check turns any result other than OK, ROW or DONE into a Failure, whose
 * cause tells the caller whether to give up, move the file aside or try again. Both forms of Write
 * go through InTransaction and end in WriteOne.
 */
#include "engine/platform/store_file.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using Cause = StoreFile::Failure::Cause;

// The exclusive lock is what turns a second copy of the game away. It also spares the log its
// shared index file, which could not be made on a full disk.
constexpr const char* kSetUp = R"(
  PRAGMA locking_mode = EXCLUSIVE;
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID;
)";

Cause CauseOf(int result) {
  switch (result) {
    case SQLITE_BUSY:
      return Cause::kInUse;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR:  // The statements are fixed, so it is the file that does not fit them.
      return Cause::kDamaged;
    case SQLITE_FULL:
      return Cause::kDiskFull;
    default:
      return Cause::kOther;
  }
}

// Built from two pointers, so zero bytes inside a text survive, and an empty value that arrives as
// null with length 0 gives an empty string.
std::string TextAt(sqlite3_stmt* row, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
  return {bytes, bytes + sqlite3_column_bytes(row, column)};
}

// The value column has no declared type, so SQLite stores ints, floats and texts as they were
// bound, and the kind survives a round trip.
StoreFile::Value ValueAt(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
      return sqlite3_column_int(row, column);
    case SQLITE_FLOAT:
      return static_cast<float>(sqlite3_column_double(row, column));
    default:
      return TextAt(row, column);
  }
}

int Bind(sqlite3_stmt* to, int place, int value) { return sqlite3_bind_int(to, place, value); }
int Bind(sqlite3_stmt* to, int place, float value) { return sqlite3_bind_double(to, place, value); }
int Bind(sqlite3_stmt* to, int place, const std::string& value) {
  // SQLITE_STATIC means that SQLite keeps the pointer without copying, so the string must outlive
  // the step in WriteOne.
  return sqlite3_bind_text64(to, place, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

// sqlite3_close refuses while statements are open. `put_` and `erase_` are declared after
// `database_`, so they are finalized before it closes.
void StoreFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }
void StoreFile::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

StoreFile::StoreFile(const std::string& path) {
  std::error_code ignored;  // Opening reports it.
  fs::create_directories(fs::path(path).parent_path(), ignored);
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(path.c_str(), &opened);
  // sqlite3_open can hand out a connection even when it fails, so it is owned before the result is
  // checked.
  database_.reset(opened);
  Check(result);

  // Closing folds the log into the file, which must not happen to a file that proves damaged.
  sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Execute(kSetUp);
  // The check stops at the first problem and returns one row, which reads "ok" for a sound file.
  const Statement verdict = Prepare("PRAGMA integrity_check(1)");
  Check(sqlite3_step(verdict.get()));
  if (TextAt(verdict.get(), 0) != "ok") Check(SQLITE_CORRUPT);
  put_ = Prepare("REPLACE INTO entries (key, value) VALUES (?, ?)");
  erase_ = Prepare("DELETE FROM entries WHERE key = ?");
  sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

StoreFile::Values StoreFile::ReadAll() {
  Values values;
  const Statement rows = Prepare("SELECT key, value FROM entries");
  // Check passes both ROW and DONE, so the loop ends at DONE, and an error raises instead of
  // giving a partial map.
  while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) {
    values.emplace(TextAt(rows.get(), 0), ValueAt(rows.get(), 1));
  }
  return values;
}

void StoreFile::Write(const Keys& keys, const Values& values) {
  InTransaction([&] {
    for (const std::string& key : keys) {
      const auto found = values.find(key);
      // A key without a value is passed as null, which WriteOne takes as an order to delete the
      // row.
      WriteOne(key, found == values.end() ? nullptr : &found->second);
    }
  });
}

void StoreFile::Write(const std::string& key, const Value& value) {
  InTransaction([&] { WriteOne(key, &value); });
}

void StoreFile::InTransaction(const auto& write) {
  try {
    Execute("BEGIN");
    write();
    Execute("COMMIT");
  } catch (const Failure&) {
    // The result is ignored, since there may be no transaction left to undo, and the first failure
    // is the one to report.
    sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void StoreFile::WriteOne(const std::string& key, const Value* value) {
  sqlite3_stmt* statement = value ? put_.get() : erase_.get();
  Check(Bind(statement, 1, key));
  if (value) Check(std::visit([&](const auto& held) { return Bind(statement, 2, held); }, *value));
  const int result = sqlite3_step(statement);
  // Reset comes before the check, so that a failed step still leaves the statement ready to be
  // bound again.
  sqlite3_reset(statement);
  Check(result);
}

std::string StoreFile::MoveAside(const std::string& path) {
  std::string aside = path + ".damaged";
  // For game.db the names tried are game.db.damaged, game.db.damaged-2, game.db.damaged-3 and so
  // on.
  for (int copy = 2; fs::exists(aside); ++copy) aside = fmt::format("{}.damaged-{}", path, copy);
  // The log goes first, so that a stop between the renames cannot leave an old log beside a new
  // database.
  for (const char* suffix : {"-wal", ""}) {
    if (fs::exists(path + suffix)) fs::rename(path + suffix, aside + suffix);
  }
  return aside;
}

int StoreFile::Check(int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
  throw Failure(sqlite3_errstr(result), CauseOf(result));
}

void StoreFile::Execute(const char* sql) {
  Check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

StoreFile::Statement StoreFile::Prepare(const char* sql) {
  sqlite3_stmt* prepared = nullptr;
  Check(sqlite3_prepare_v2(database_.get(), sql, -1, &prepared, nullptr));
  return Statement(prepared);
}
