// Small text files of one user in a cache folder of their own: the folder
// ($XDG_CACHE_HOME, else $HOME/.cache, then "Halvor/Za2") made with mode
// 0700, each file 0600, opened without following a link, so another user of
// the machine can neither read them nor plant a link that a write follows.
#pragma once

#include <cstddef>
#include <string>

namespace qx::client::platform {

// The folder, created when missing; empty when there is no absolute base or
// it cannot be made (or is not a folder of this user).
std::string UserCacheFolder();
// The whole file when it is a regular file of at most maxBytes; false when
// it is missing, a link, too long or unreadable.
bool ReadPrivateFile(const std::string& path, std::string& text, size_t maxBytes);
// Writes the file anew (or appends to it); false on any failure.
bool WritePrivateFile(const std::string& path, const std::string& text);
bool AppendPrivateFile(const std::string& path, const std::string& text);
void RemovePrivateFile(const std::string& path);

}  // namespace qx::client::platform
