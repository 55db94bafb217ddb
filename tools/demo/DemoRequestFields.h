// Fields the demo server reads out of the requests it answers.
#pragma once

#include <cstddef>
#include <string>

#include "tools/writers/PeerFrames.h"

namespace qx::demo {

// A character name of at most 10 bytes at `at`, cut at its first NUL; empty
// where the body ends before it.
inline std::string NameAt(const test::Bytes& body, size_t at) {
  std::string name;
  for (size_t i = at; i < body.size() && i < at + 10 && body[i] != 0; ++i) name.push_back(static_cast<char>(body[i]));
  return name;
}

}  // namespace qx::demo
