// Frames of the chat line as the game server sends it (head 0x00: speaker
// name and text) and the chat request read back as the server reads it.
#pragma once

#include <cstdint>
#include <string>

#include "tools/writers/PeerFrameTypes.h"

namespace qx::test {

// 0x00 (C1): the speaker's name in 10 bytes (zero-padded), then the text and its terminator.
Bytes MakeChatAnswer(const std::string& name, const std::string& text);

// 0x0D (C1): a notice of the kind (0 a screen notice), 9 bytes of counts and
// delay (zero), then the text and its terminator.
Bytes MakeNoticeFrame(uint8_t kind, const std::string& text);

// A chat request's plain body ([0x00, name (10), text...]) as the client
// builds it: the text with its terminator while that fits 180 bytes, else
// its first 180 bytes.
Bytes ChatRequestBody(const std::string& name, const std::string& text);

struct ChatRequestFields {
  bool valid = false;  // the name and at least one text byte
  std::string name;
  std::string text;  // up to its terminator or 180 bytes
};
// From a plain request body (request filter removed).
ChatRequestFields ReadChatRequest(const Bytes& plainBody);

}  // namespace qx::test
