// What the game ships with, found by path: files under assets/, object templates and settings.
#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace resources {

// The assets folder: beside the program, else in the source tree. Empty when there is none.
const std::string& Folder();

// The bytes of a file under that folder, such as "config/fish.csv". A path cannot lead out of it.
std::optional<std::string> Read(std::string_view file);
// The same file as a "file://" address, for a program outside the game to open.
std::optional<std::string> FileAddress(std::string_view file);
// Its full path on this machine, for a person to open.
std::optional<std::string> FilePath(std::string_view file);

void RegisterTemplate(std::string path, Blueprint build);
// An object to clone, built on first use and never itself awake. Null for an unknown path.
Object* Template(const std::string& path);

void RegisterSettings(std::string path, std::any settings);
std::any* FindSettings(const std::string& path);

// Null when the path is unknown or holds something else.
template <class T>
T* Settings(const std::string& path) {
  return std::any_cast<T>(FindSettings(path));
}

}  // namespace resources
