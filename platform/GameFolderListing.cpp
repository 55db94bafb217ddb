/*
 * Resolves the folder to its disk path, then walks that one level without entering subfolders; a
 * file system error gives a short or empty list instead of an exception.
 */
#include "platform/GameFolderListing.h"

#include <filesystem>
#include <system_error>

#include "platform/GamePathResolver.h"

namespace qx::client::data {

std::vector<std::string> ListGameFolderFiles(const std::string& gameFolder) {
  std::vector<std::string> names;
  std::string diskFolder;
  if (!ResolveGamePath(gameFolder, diskFolder)) return names;
  std::error_code error;
  std::filesystem::directory_iterator it(diskFolder, error);
  if (error) return names;
  for (const std::filesystem::directory_iterator end; it != end; it.increment(error)) {
    if (error) break;
    std::error_code typeError;
    // The test follows links, so a link to a plain file counts; an entry whose type cannot be read
    // is skipped.
    if (it->is_regular_file(typeError)) names.push_back(it->path().filename().string());
  }
  return names;
}

}  // namespace qx::client::data
