// The names of the plain files of one folder of the game folder, as the
// operating system lists them (in no particular order).
#pragma once

#include <string>
#include <vector>

namespace qx::client::data {

// The folder is a game path (resolved like every data path; a climbing or
// absolute path lists nothing). A missing folder gives no names.
std::vector<std::string> ListGameFolderFiles(const std::string& gameFolder);

}  // namespace qx::client::data
