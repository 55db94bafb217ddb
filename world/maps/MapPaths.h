// The paths of a world's files, formatted whole: a path that does not fit the
// room of a game path is logged and not used, never cut to another name.
#pragma once

#include <cstddef>
#include <string>

namespace qx::world {

inline constexpr size_t kMaxMapPath = 259;
// The exit code of a client that could not read a world's terrain.
inline constexpr int kDamagedWorldFileExitCode = 1;

// out = format with the folder (%s) and the number (%d); false (out holding
// the cut name for the log) when it is longer than kMaxMapPath.
bool FormatMapPath(std::string& out, const char* format, const std::string& folder, int number);

}  // namespace qx::world
