// The key-value store. A write that has returned survives the process being killed.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class Store {
 public:
  // Opens <folder>/<name>.db, or a store in memory when `folder` is empty. A damaged file is moved
  // aside. Raises an error with a message for the player when another process has the store open,
  // or when a file that may hold progress cannot be read. Safe from any thread.
  Store(const std::string& folder, const std::string& name);
  Store(const Store&) = delete;
  ~Store();

  // The game's own store, in the application's data folder, under kGameName.
  static Store& Game();
  static constexpr const char* kGameName = "game";
  // The user's data folder by the XDG rule.
  static std::string DefaultFolder();

  // Where the file was moved when it proved damaged on opening, or empty.
  const std::string& DamagedCopy() const;

  // A key that is missing or holds another kind of value reads as the fallback.
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  // Flags are the integers 1 and 0, and read as true only when 1.
  bool GetFlag(std::string_view key, bool fallback = false) const {
    return GetInt(key, fallback) == 1;
  }
  bool Has(std::string_view key) const;
  // Whether the key holds this very text.
  bool Holds(std::string_view key, std::string_view text) const;
  // The value as JSON, whatever its kind.
  std::optional<std::string> Describe(std::string_view key) const;

  // A write that fails is reported once, still reads back, and is tried again with later writes.
  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetFlag(std::string_view key, bool value) { SetInt(key, value); }
  void Erase(std::string_view key);
  void EraseAll();

  // undone.

  // While the current application lives, the observer hears each value that a store is given:
  // before it is written, and again once the write has returned.
  struct Write {
    std::string store, key, json;
    bool hasReturned = false;
  };
  static void ObserveWrites(std::function<void(const Write&)> observer);

 private:
  struct State;
  std::unique_ptr<State> state_;
};
