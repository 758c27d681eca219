/*
 * Lets mkdtemp replace the X's in path_ with a unique ending, and ignores errors on removal, since
 * a destructor must not throw.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/error.h"

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "zelmora-XXXXXX") {
  if (!mkdtemp(path_.data())) throw Error("cannot make the folder " + path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}
