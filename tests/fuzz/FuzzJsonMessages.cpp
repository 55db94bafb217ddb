// The JSON message reader over any text: the frame checks, the parse, the
// item-move permissions, the move-level rules and the NPC-talk window lookup
// never read past the frame, never throw out of the reader and never open a
// script window that was not registered.
//
// Input: byte 0 bit 0 asks for a raw frame (the rest is the whole frame, its
// size field as the bytes give it), else the rest is the text that a C2 frame
// of head 0xFE sub-code 0x00 carries.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "answers/JsonMessages.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tools/writers/FeatureFrameWriter.h"

QX_FUZZ_TARGET(FuzzJsonMessages)(const uint8_t* data, size_t size) {
  static bool registered = false;
  if (!registered) {
    qx::network::RegisterNpcTalkWindow("NpcTalk");
    registered = true;
  }
  if (size < 1) return 0;
  if ((data[0] & 1) != 0) {
    const std::vector<uint8_t> frame(data + 1, data + size);
    qx::network::ReceiveJsonPacket(frame.data(), static_cast<int>(frame.size()));
    return 0;
  }
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::vector<uint8_t> frame = qx::test::MakeJsonMessageFrame(text);
  qx::network::ReceiveJsonPacket(frame.data(), static_cast<int>(frame.size()));
  return 0;
}
