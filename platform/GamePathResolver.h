// Maps the game's backslash paths onto the case-sensitive file system of the
// game folder, with a cache of the folder listings it has read.
#pragma once

#include <string>
#include <string_view>

namespace qx::client::data {

// Turns a game path ("Data\Local\Connect.msil", ".\Data\x") into a path on
// disk relative to the working directory: '\' becomes '/', empty and "."
// components are dropped, and each component takes the name its folder lists
// for it (the exact name, else the only case-insensitive match). A component
// that matches nothing (or several names equally) is kept as written, so new
// files can be named. An empty path gives ".". Returns false for paths that
// are absolute ('/', '\' or a drive letter), contain ".." or a NUL byte.
bool ResolveGamePath(const std::string& gamePath, std::string& diskPath);

// False for the paths ResolveGamePath refuses: absolute, or with a ".."
// component. Looks at the text only.
bool StaysInGameFolder(std::string_view gamePath);

// Forgets the cached folder listings (after files were created or removed
// behind the file system's back).
void ClearPathCache();

// Forgets the cached listing of one folder, given as ResolveGamePath returned
// it ("." for the game folder); called after a file was created in it.
void ForgetFolderListing(const std::string& diskFolder);

}  // namespace qx::client::data
