// The SQLite file behind a store. While it is open no other connection can open it.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "engine/core/error.h"

struct sqlite3;
struct sqlite3_stmt;

class StoreFile {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;
  using Keys = std::set<std::string, std::less<>>;

  // What every operation raises when it fails.
  struct Failure : Error {
    enum class Cause { kInUse, kDamaged, kDiskFull, kOther };
    Failure(const char* message, Cause cause) : Error(message), cause(cause) {}
    Cause cause;
  };

  // Makes the file and its folder when they are missing.
  explicit StoreFile(const std::string& path);

  Values ReadAll();
  // Brings `keys` in line with `values`: all of them or none.
  void Write(const Keys& keys, const Values& values);
  void Write(const std::string& key, const Value& value);

  // Renames a file that is not open to a name that nothing has, and returns that name.
  static std::string MoveAside(const std::string& path);

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

  static int Check(int result);
  void Execute(const char* sql);
  void InTransaction(const auto& write);
  Statement Prepare(const char* sql);
  void WriteOne(const std::string& key, const Value* value);

  std::unique_ptr<sqlite3, Closer> database_;
  Statement put_, erase_;
};
