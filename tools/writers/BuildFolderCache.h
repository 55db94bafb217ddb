// A folder that costs seconds to write and depends only on the build of
// what writes it (a program, a test executable): written once per build
// under a cache root and read by every process after, instead of written
// anew by each.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

namespace qx::test {

// "<size>-<modification time>" of the file: a relink gives another name.
std::string BuildNameOf(const std::filesystem::path& file, std::error_code& error);

// Writes into the empty folder it is given; empty on success, else what failed.
using FolderWrite = std::function<std::string(const std::filesystem::path& folder)>;

// Sets folder to root/build, writing it first through `write` when no
// process has: one process at a time holds the build's lock while it looks
// and writes (the others wait and then read its folder), the folder is
// written beside its place and renamed into it once whole, and the folders
// of other builds under root go. Empty on success, else what failed (and no
// folder stays for the build).
std::string EnsureBuildFolder(const std::filesystem::path& root, const std::string& build, const FolderWrite& write,
                              std::filesystem::path& folder);

}  // namespace qx::test
