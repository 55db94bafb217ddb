/*
 * Turns a typed or scripted line into a chat or whisper frame, or keeps it back. Both chat senders
 * run through one routine that checks the flood counter and the last line, records the new line,
 * applies the local rules and then sends. Whispers share only the frame builder and the name rule;
 * they neither read nor change the flood counter. Apart from a reset, the counter falls only
 * through its tick function, so that must be called regularly for chat to open again.
 */
#include "net/requests/ChatRequests.h"

#include <algorithm>
#include <cstring>

#include "net/NetworkWindowHooks.h"
#include "net/StreamPacketEngine.h"
#include "platform/ClientLogWrite.h"
#include "platform/TextConversion.h"
#include "text/GlobalText.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::network {

namespace {

constexpr size_t kLastTextCapacity = 255;

// The chat requests' state in one record: `g_iChatFloodCounter`,
// `g_szLastChatText` and `g_szLastWhisperTarget`, in that order.
struct ChatSenderState {
  int floodCounter = 0;
  std::string lastText;
  std::string lastWhisperTarget;
  bool whisperRefused = false;
};

ChatSenderState& ChatSender() {
  static ChatSenderState state;
  return state;
}

// An empty prefix matches nothing; otherwise an empty entry in the text table would match every
// line.
bool ChatTextStartsWith(std::string_view text, std::string_view prefix) {
  return !prefix.empty() && text.substr(0, prefix.size()) == prefix;
}

// The search is case-sensitive and matches anywhere in the name; strnlen keeps the read inside the
// array when the name fills it without a terminator.
bool HeroNameHidesChat() {
  const world::CHARACTER* hero = world::Hero;
  if (hero == nullptr) return false;
  const std::string_view name(hero->Name, strnlen(hero->Name, sizeof(hero->Name)));
  return name.find("halvor") != std::string_view::npos;
}

bool HeroIsWalking() {
  const world::CHARACTER* hero = world::Hero;
  return hero != nullptr && hero->RunCounter.current > 0.0;
}

// The 10 name bytes as they are, then the text: with its terminator when it
// is shorter than the limit, else its first kChatRequestTextSize bytes.
void SendNamedText(uint8_t head, const char* name, std::string_view text) {
  uint8_t data[kChatRequestNameSize + kChatRequestTextSize] = {};
  // A name shorter than the field stops at its terminator; the rest stays zero.
  if (name != nullptr) std::memcpy(data, name, strnlen(name, kChatRequestNameSize));
  // Five characters give n = 6, with the zeroed buffer supplying the terminator; 180 or more give
  // n = 180 and no terminator. The minimum in the copy below keeps it from reading past the end of
  // the view.
  const size_t withTerminator = text.size() + 1;
  const size_t n = withTerminator < static_cast<size_t>(kChatRequestTextSize) ? withTerminator : kChatRequestTextSize;
  std::memcpy(data + kChatRequestNameSize, text.data(), std::min(text.size(), n));
  CStreamPacketEngine packet;
  packet.Init(0xC1, head);
  packet.AddData(data, kChatRequestNameSize + n);
  packet.Send(SendPath::kPlain);
}

void HeroNameBytes(char (&out)[kChatRequestNameSize]) {
  std::memset(out, 0, sizeof(out));
  if (const world::CHARACTER* hero = world::Hero) {
    std::memcpy(out, hero->Name, std::min(sizeof(out), sizeof(hero->Name)));
  }
}

// After a passed line sets the counter to 70, 20 ticks bring it to 50 and a different line may
// pass; the same line must wait all 70, until 0.
bool HeldBack(const ChatSenderState& s, std::string_view text) {
  return s.floodCounter > kChatFloodLimit || (s.floodCounter > 0 && text == s.lastText);
}

// True when the text left as a chat request.
bool SendChatText(std::string_view text, bool nameRule) {
  ChatSenderState& s = ChatSender();
  if (HeldBack(s, text)) {
    ClientLogWrite("[CHAT] a line held back: too soon after the last\r\n");
    return false;
  }
  // The line is recorded before the local rules run, so a command handled here or a dropped line
  // also restarts the counter.
  s.lastText.assign(text.substr(0, kLastTextCapacity));
  s.floodCounter = kChatFloodRestart;

  if (nameRule && HeroNameHidesChat() && !ChatTextStartsWith(text, "/") && !ChatTextStartsWith(text, "!")) return false;
  // A walking hero skips the command branch, so the two whisper switches take effect only while he
  // stands.
  if (HeroIsWalking()) {
    if (ChatTextStartsWith(text, text::GetGlobalText(kWalkingDropPrefixText))) return false;
  } else if (ChatTextStartsWith(text, "/")) {
    if (ChatTextStartsWith(text, text::GetGlobalText(kWhisperOffCommandText))) {
      s.whisperRefused = true;
      AddNetworkSystemLine(text::GetGlobalText(kWhisperOffLineText));
      return false;
    }
    if (ChatTextStartsWith(text, text::GetGlobalText(kWhisperOnCommandText))) {
      s.whisperRefused = false;
      AddNetworkSystemLine(text::GetGlobalText(kWhisperOnLineText));
      return false;
    }
  }
  char name[kChatRequestNameSize];
  HeroNameBytes(name);
  SendNamedText(kChatRequestHead, name, text);
  return true;
}

}  // namespace

void SetWhisperRefused(bool refused) { ChatSender().whisperRefused = refused; }
bool IsWhisperRefused() { return ChatSender().whisperRefused; }

bool ChatLineHeldBack(const char* text) {
  if (text == nullptr) return false;
  return HeldBack(ChatSender(), std::string_view(text, strnlen(text, CStreamPacketEngine::kCapacity)));
}

bool SendRequestChat(const char* text) {
  if (text == nullptr) return false;
  return SendChatText(std::string_view(text, strnlen(text, CStreamPacketEngine::kCapacity)), true);
}

void SendRequestChatWide(std::u16string_view text) { SendChatText(client::platform::WideToUtf8(text), false); }

void SendRequestWhisper(const char* target, const char* text) {
  if (HeroNameHidesChat() || target == nullptr) return;
  // A null text still sends a frame, whose body is a single zero byte.
  const std::string_view body = text != nullptr ? std::string_view(text, strnlen(text, kChatRequestTextSize + 1))
                                                : std::string_view();
  SendNamedText(kWhisperRequestHead, target, body);
  ChatSender().lastWhisperTarget.assign(target, strnlen(target, kChatRequestNameSize));
}

int ChatFloodCounter() { return ChatSender().floodCounter; }

void TickChatFloodCounter() {
  if (ChatSender().floodCounter > 0) --ChatSender().floodCounter;
}

std::string LastWhisperTarget() { return ChatSender().lastWhisperTarget; }

void ResetChatRequestState() { ChatSender() = ChatSenderState{}; }

}  // namespace qx::network
