/*
 * Builds and reads chat bodies around one layout: a 10-byte name, then up to 180 bytes of text.
 * ChatFields makes that part for both the server's answer and the client's request, so the two
 * can't drift apart, and ReadChatRequest takes the request apart again.
 */
#include "tools/writers/ChatFrameWriter.h"

#include <algorithm>

#include "tools/writers/PeerFrames.h"

namespace qx::test {

namespace {

constexpr uint8_t kChatHead = 0x00;
constexpr size_t kChatNameBytes = 10;
constexpr size_t kChatTextBytes = 180;

Bytes ChatFields(const std::string& name, const std::string& text) {
  // The text's terminator goes with it while both fit the text's bytes.
  const size_t n = std::min(text.size() + 1, kChatTextBytes);
  // Zero filling pads the name and supplies the terminator. "hello" gives 10 + 6 bytes, the last
  // one zero; a text of 180 bytes or more fills its field with no terminator.
  Bytes data(kChatNameBytes + n, 0);
  std::copy_n(name.begin(), std::min(name.size(), kChatNameBytes), data.begin());
  std::copy_n(text.begin(), std::min(text.size(), n), data.begin() + static_cast<std::ptrdiff_t>(kChatNameBytes));
  return data;
}

}  // namespace

Bytes MakeChatAnswer(const std::string& name, const std::string& text) {
  return MakeC1Frame(kChatHead, ChatFields(name, text));
}

Bytes MakeNoticeFrame(uint8_t kind, const std::string& text) {
  Bytes data{kind, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  data.insert(data.end(), text.begin(), text.end());
  data.push_back(0);
  return MakeC1Frame(0x0D, data);
}

Bytes ChatRequestBody(const std::string& name, const std::string& text) {
  Bytes body{kChatHead};
  const Bytes fields = ChatFields(name, text);
  body.insert(body.end(), fields.begin(), fields.end());
  return body;
}

ChatRequestFields ReadChatRequest(const Bytes& body) {
  ChatRequestFields fields;
  // The least body is 12 bytes: head, name and one text byte. Anything shorter, or with another
  // head, returns with valid still false.
  if (body.size() < 2 + kChatNameBytes || body[0] != kChatHead) return fields;
  fields.valid = true;
  const auto name = body.begin() + 1;
  fields.name.assign(name, std::find(name, name + static_cast<std::ptrdiff_t>(kChatNameBytes), 0));
  const auto text = name + static_cast<std::ptrdiff_t>(kChatNameBytes);
  // The search for the terminator stops here, so a text without one ends at 180 bytes or at the
  // body's end.
  const auto end = text + static_cast<std::ptrdiff_t>(std::min(kChatTextBytes, static_cast<size_t>(body.end() - text)));
  fields.text.assign(text, std::find(text, end, 0));
  return fields;
}

}  // namespace qx::test
