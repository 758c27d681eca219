/*
 * Finds files below a single assets folder and keeps object templates and settings by path in a
 * global Registry. Read and FilePath both go through Locate, and FileAddress goes through
 * FilePath, so a path that Locate turns down yields nothing from any of them. Templates are
 * registered as build functions and become objects on the stage's shelf when first asked for.
 */
#include "engine/core/resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/global.h"
#include "engine/core/stage.h"

namespace resources {
namespace {

namespace fs = std::filesystem;

struct Registry {
  // The build function is kept after use, so that the object can be made again once its handle is
  // empty.
  struct Entry {
    Blueprint build;
    Handle<Object> built;
  };
  std::map<std::string, Entry> templates;
  std::map<std::string, std::any> settings;
};

std::string FindFolder() {
  std::error_code ignored;
  // The link to the running program on Linux. If it cannot be read, program is empty and the first
  // two candidates are relative to the working directory.
  const fs::path program = fs::read_symlink("/proc/self/exe", ignored).parent_path();
  for (const fs::path& folder :
       {program / "assets", program / "../../assets", fs::path(ZELMORA_ASSETS)}) {
    // A folder counts only if it holds "art", so an unrelated folder named assets is passed over.
    if (fs::is_directory(folder / "art", ignored)) return folder.lexically_normal();
  }
  return "";
}

// A file that ships with the game, on the whole path.
std::optional<fs::path> Locate(std::string_view file) {
  const fs::path path(file);
  // Joining an absolute path would discard Folder(), and an empty Folder() would search the
  // working directory. The count compares whole path parts, so "../a.csv" is refused while
  // "a..b.csv" is not.
  if (Folder().empty() || path.is_absolute() || std::ranges::count(path, "..") > 0) {
    return std::nullopt;
  }
  std::error_code ignored;
  if (!fs::is_regular_file(Folder() / path, ignored)) return std::nullopt;
  return Folder() / path;
}

}  // namespace

const std::string& Folder() {
  // The search runs on the first call only, and its answer stays for the rest of the run, even an
  // empty one.
  static const std::string folder = FindFolder();
  return folder;
}

std::optional<std::string> Read(std::string_view file) {
  const std::optional<fs::path> path = Locate(file);
  if (!path) return std::nullopt;
  // Sized at once: a sound or a picture is large enough for a growing buffer to cost twice over.
  std::ifstream stream(*path, std::ios::binary | std::ios::ate);
  // tellg gives -1 on a stream that failed to open, which must not turn into a huge size.
  std::string bytes(static_cast<size_t>(std::max<std::streamoff>(stream.tellg(), 0)), '\0');
  stream.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Cuts off the zeros that are left when fewer bytes arrive than the size promised.
  bytes.resize(static_cast<size_t>(std::max<std::streamsize>(stream.gcount(), 0)));
  return bytes;
}

std::optional<std::string> FilePath(std::string_view file) {
  const std::optional<fs::path> path = Locate(file);
  if (!path) return std::nullopt;
  return fs::absolute(*path).lexically_normal().string();
}

std::optional<std::string> FileAddress(std::string_view file) {
  const std::optional<std::string> path = FilePath(file);
  if (!path) return std::nullopt;
  // Every byte outside the letters, digits and a few marks is written as %XX.
  constexpr std::string_view kPlain =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789/-._~";
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  std::string address = "file://";
  for (const char letter : *path) {
    if (kPlain.find(letter) != std::string_view::npos) {
      address += letter;
      continue;
    }
    // A plain char may be negative and would then index outside the digits. A space, 0x20, becomes
    // "%20".
    const auto byte = static_cast<unsigned char>(letter);
    address += {'%', kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
  }
  return address;
}

void RegisterTemplate(std::string path, Blueprint build) {
  // Registering a path again also empties the handle, so the next Template call uses the new build
  // function.
  Global<Registry>().templates[std::move(path)] = {std::move(build), nullptr};
}

Object* Template(const std::string& path) {
  auto& templates = Global<Registry>().templates;
  const auto found = templates.find(path);
  if (found == templates.end()) return nullptr;
  auto& [build, built] = found->second;
  // Builds on first use, and again if the object has since been destroyed. The object is named
  // after the last part of the path, so "fish/Shark" gives "Shark".
  if (!built) built = Stage::Current().shelf.AddChild(fs::path(path).filename(), build);
  return built.get();
}

void RegisterSettings(std::string path, std::any settings) {
  Global<Registry>().settings[std::move(path)] = std::move(settings);
}

std::any* FindSettings(const std::string& path) {
  auto& settings = Global<Registry>().settings;
  const auto found = settings.find(path);
  // Points into the registry itself, so a change made through it is seen by every later caller.
  return found == settings.end() ? nullptr : &found->second;
}

}  // namespace resources
