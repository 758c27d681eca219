/*
 * Keeps a map of values in memory, answers reads from it, and sends changes on to a StoreFile.
 * Opening loads the whole file into the map; after that a setter changes the map first and the
 * file second. A write that fails leaves its keys in `unsaved`, and a later write or the
 * destructor tries them again. With an empty path there is no file, and the same code runs on
 * memory alone.
 */
#include "engine/platform/store.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "engine/core/application.h"
#include "engine/platform/json_fields.h"
#include "engine/platform/store_file.h"

namespace fs = std::filesystem;

namespace {

struct Watch {
  std::function<void(const Store::Write&)> observer;
};

bool IsHeld(const StoreFile::Value& held, std::string_view value) {
  const auto* text = std::get_if<std::string>(&held);
  return text && *text == value;
}
// Another kind of value does not count as held: where the int 1 is stored, setting the float 1 is
// a change and gets written.
template <class Number>
bool IsHeld(const StoreFile::Value& held, Number value) {
  const auto* number = std::get_if<Number>(&held);
  return number && *number == value;
}

// A text takes the room of the one before, so that writing a key again takes nothing new.
void Assign(StoreFile::Value& held, std::string_view value) {
  if (auto* text = std::get_if<std::string>(&held)) {
    text->assign(value);
  } else {
    held = std::string(value);
  }
}
void Assign(StoreFile::Value& held, auto number) { held = number; }

std::string AsJson(const StoreFile::Value& value) {
  std::string text;
  json::detail::Writer writer(text);
  std::visit([&](const auto& held) { json::detail::WriteField(writer, held); }, value);
  return text;
}

}  // namespace

// Reads are answered from memory. The file follows, and `unsaved` holds the keys in which it lags.
struct Store::State {
  using Cause = StoreFile::Failure::Cause;

  std::string path, damagedCopy;
  std::optional<StoreFile> file;
  StoreFile::Values values;
  StoreFile::Keys unsaved;
  bool failing = false;
  // Recursive, because Set calls the observer with the lock held, and the observer may use the
  // same store on the same thread.
  std::recursive_mutex mutex;

  void Load() {
    std::error_code error;
    // On failure file_size returns the largest possible number, so the error has to be checked as
    // well. A missing file therefore counts as holding nothing.
    const bool mayHoldProgress = fs::file_size(path, error) > 0 && !error;
    try {
      values = file.emplace(path).ReadAll();
    } catch (const StoreFile::Failure& failure) {
      // ReadAll can fail with the file already open. It has to be closed here, since MoveAside
      // renames a file that is not open.
      file.reset();
      if (failure.cause == Cause::kInUse) {
        throw Error(fmt::format("Zelmora is already running on {}; close the other copy first",
                                fs::path(path).parent_path().string()));
      }
      if (failure.cause == Cause::kDamaged) {
        damagedCopy = StoreFile::MoveAside(path);
        ReportWarning(fmt::format("{} is damaged; it is kept as {} and a new one is begun", path,
                                  damagedCopy));
        // The damaged file is out of the way by now, so this second pass creates an empty one
        // under the old path.
        return Load();
      }
      // Playing on would later save a new game over the one that could not be read. Only a file
      // that is still blank needs room on the disk to be opened.
      if (mayHoldProgress && failure.cause != Cause::kDiskFull) {
        throw Error(
            fmt::format("cannot read {} ({}); check its permissions", path, failure.what()));
      }
      // The store goes on with no file and no values; `file` stays empty, and a later save tries
      // to open it again.
      ReportOnce(failure);
    }
  }

  // Writes the lagging keys in one transaction. They are cleared after it has succeeded, so a
  // failure leaves the whole list for the next try. Callers on a live store hold the mutex.
  void Save() {
    if (unsaved.empty()) return;
    try {
      // Reached without a file when opening failed in Load, or when the store is in memory, where
      // the empty path keeps one from being made.
      if (!file && !path.empty()) file.emplace(path);
      if (file) file->Write(unsaved, values);
      unsaved.clear();
      failing = false;
    } catch (const StoreFile::Failure& failure) {
      ReportOnce(failure);
    }
  }

  // When nothing lags, a changed key is written without being listed as lagging: a game writes some
  // of its keys every few seconds, and so this takes nothing from the heap.
  void Save(const StoreFile::Values::value_type& changed) {
    // Once something lags, the new key joins the list and goes out with it, so the file catches up
    // in a single transaction.
    if (!unsaved.empty()) {
      unsaved.insert(changed.first);
      return Save();
    }
    try {
      if (!file && !path.empty()) file.emplace(path);
      if (file) file->Write(changed.first, changed.second);
      failing = false;
    } catch (const StoreFile::Failure& failure) {
      unsaved.insert(changed.first);
      ReportOnce(failure);
    }
  }

  void ReportOnce(const StoreFile::Failure& failure) {
    // Only the first failure of a run warns. A successful write sets `failing` back to false, so
    // that a later run of failures is reported anew.
    if (std::exchange(failing, true)) return;
    ReportWarning(fmt::format("cannot save to {} ({}); the game goes on and will try again", path,
                              failure.what()));
  }

  template <class T>
  T Get(std::string_view key, T fallback) {
    const std::lock_guard lock(mutex);
    const auto found = values.find(key);
    // get_if yields null when the key holds another kind, so GetInt on a stored text gives the
    // fallback.
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
  }

  void Set(std::string_view key, const auto& value) {
    const std::lock_guard lock(mutex);
    auto entry = values.find(key);
    const bool isNew = entry == values.end();
    if (isNew) entry = values.try_emplace(std::string(key)).first;
    // A new entry starts as the int 0, the variant's first kind. Without `isNew`, setting a fresh
    // key to 0 would look unchanged and would not reach the file.
    const bool hasChanged = isNew || !IsHeld(entry->second, value);
    Assign(entry->second, value);
    // Memory is already up to date here, so an observer that reads the key back sees the new value
    // before it is on the disk.
    TellObserver(*entry, false);
    if (hasChanged) {
      Save(*entry);
    } else {
      // An unchanged value costs no write of its own, but still gives lagging keys another try.
      Save();
    }
    TellObserver(*entry, true);
  }

  void TellObserver(const StoreFile::Values::value_type& entry, bool hasReturned) const {
    if (!Application::Exists()) return;
    if (const auto& observer = Global<Watch>().observer) {
      observer({fs::path(path).stem(), entry.first, AsJson(entry.second), hasReturned});
    }
  }
};

Store::Store(const std::string& folder, const std::string& name)
    : state_(std::make_unique<State>()) {
  if (folder.empty()) return;
  state_->path = fs::absolute(folder) / (name + ".db");
  state_->Load();
}

Store::~Store() {
  // The last chance for lagging keys, taken while the state and its file still exist.
  AtBoundary([this] { state_->Save(); });
}

Store& Store::Game() {
  struct GameStore : Store {
    GameStore() : Store(Application::Current().Options().dataDir, kGameName) {}
  };
  return Global<GameStore>();
}

std::string Store::DefaultFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is passed over in favour of HOME, as if it were not set.
  if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "zelmora";
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw Error("HOME is not set; name a folder for the save with --data-dir");
  return fs::path(home) / ".local/share/zelmora";
}

const std::string& Store::DamagedCopy() const { return state_->damagedCopy; }

std::string Store::GetString(std::string_view key, std::string_view fallback) const {
  return state_->Get(key, std::string(fallback));
}
int Store::GetInt(std::string_view key, int fallback) const { return state_->Get(key, fallback); }
float Store::GetFloat(std::string_view key, float fallback) const {
  return state_->Get(key, fallback);
}

bool Store::Has(std::string_view key) const {
  const std::lock_guard lock(state_->mutex);
  return state_->values.contains(key);
}

bool Store::Holds(std::string_view key, std::string_view text) const {
  const std::lock_guard lock(state_->mutex);
  const auto found = state_->values.find(key);
  return found != state_->values.end() && IsHeld(found->second, text);
}

std::optional<std::string> Store::Describe(std::string_view key) const {
  const std::lock_guard lock(state_->mutex);
  const auto found = state_->values.find(key);
  if (found == state_->values.end()) return std::nullopt;
  // The text is JSON, so the string a comes back as "a" with its quotes, and the int 5 as 5.
  return AsJson(found->second);
}

void Store::SetString(std::string_view key, std::string_view value) { state_->Set(key, value); }
void Store::SetInt(std::string_view key, int value) { state_->Set(key, value); }
void Store::SetFloat(std::string_view key, float value) { state_->Set(key, value); }

void Store::Erase(std::string_view key) {
  const std::lock_guard lock(state_->mutex);
  // A key that was not held is not listed. For one that was, being in `unsaved` but missing from
  // `values` is what makes StoreFile delete its row.
  if (state_->values.erase(std::string(key)) > 0) state_->unsaved.emplace(key);
  state_->Save();
}

void Store::EraseAll() {
  const std::lock_guard lock(state_->mutex);
  // The keys have to be listed before the map is cleared, as nothing else remembers which rows to
  // delete.
  for (const auto& [key, value] : state_->values) state_->unsaved.insert(key);
  state_->values.clear();
  state_->Save();
}

void Store::ObserveWrites(std::function<void(const Write&)> observer) {
  Global<Watch>().observer = std::move(observer);
}
