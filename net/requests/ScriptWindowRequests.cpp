/*
 * Sends a conversation's chosen action as text, after checking that it fits one frame.
 */
#include "net/requests/ScriptWindowRequests.h"

#include "net/StreamPacketEngine.h"
#include "net/requests/FeatureRequests.h"
#include "net/requests/RequestSubCodes.h"

namespace qx::network {

namespace {

// Kind, size, head and sub-code come before the text.
constexpr size_t kNpcTalkFrameHead = 4;
constexpr size_t kLargestC1Frame = 255;

}  // namespace

bool SendRequestNpcTalkAction(const std::string& jsonText) {
  // The 1 is for the closing NUL: 4 + 250 + 1 = 255, so 250 bytes is the longest text that is
  // sent.
  if (kNpcTalkFrameHead + jsonText.size() + 1 > kLargestC1Frame) return false;
  CStreamPacketEngine packet;
  packet.Init(0xC1, kFeatureInfoHead);
  packet.AddByte(kSubNpcTalkAction);
  packet.AddData(jsonText.c_str(), jsonText.size() + 1);
  packet.Send(SendPath::kPlain);
  return true;
}

}  // namespace qx::network
