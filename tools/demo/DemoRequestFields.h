// Fields the demo server reads out of the requests it answers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "tools/writers/PeerFrameTypes.h"

namespace qx::demo {

// The head of a talk request; its body names the NPC's key, high byte first.
inline constexpr uint8_t kTalkHead = 0x30;

// The NPC key a talk request's body names; -1 for a body of another size.
inline int TalkKey(const test::Bytes& body) { return body.size() == 3 ? body[1] << 8 | body[2] : -1; }

// A character name of at most 10 bytes at `at`, cut at its first NUL; empty
// where the body ends before it.
inline std::string NameAt(const test::Bytes& body, size_t at) {
  std::string name;
  for (size_t i = at; i < body.size() && i < at + 10 && body[i] != 0; ++i) name.push_back(static_cast<char>(body[i]));
  return name;
}

}  // namespace qx::demo
