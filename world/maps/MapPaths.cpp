/*
 * Formats a world file's path in full and accepts it only within the length limit.
 */
#include "world/maps/MapPaths.h"

#include <cstdio>
#include <vector>

#include "platform/ClientLogWrite.h"

namespace qx::world {

// Measures first, then writes with one byte more for the terminator. A path of 259 characters
// passes; 260 fails with out still holding the whole text, so callers must go by the result.
bool FormatMapPath(std::string& out, const char* format, const std::string& folder, int number) {
  const int length = std::snprintf(nullptr, 0, format, folder.c_str(), number);
  if (length < 0) {
    out.clear();
    return false;
  }
  std::vector<char> text(static_cast<size_t>(length) + 1);
  std::snprintf(text.data(), text.size(), format, folder.c_str(), number);
  out.assign(text.data(), static_cast<size_t>(length));
  if (out.size() <= kMaxMapPath) return true;
  ClientLogWrite("[WORLD] %.*s...: the path is %u characters long, more than %u, and is not read\r\n", 64,
                 out.c_str(), static_cast<unsigned>(out.size()), static_cast<unsigned>(kMaxMapPath));
  return false;
}

}  // namespace qx::world
