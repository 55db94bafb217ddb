// The chat and whisper requests: the narrow chat line of windows and hot
// keys, the typed wide line of the chat input box and the private message,
// with the flood counter and repeat rule the two chat senders share and the
// two local commands that switch incoming whispers off and on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qx::network {

inline constexpr uint8_t kChatRequestHead = 0x00;
inline constexpr uint8_t kWhisperRequestHead = 0x02;
inline constexpr int kChatRequestNameSize = 10;
// The longest text a chat or whisper request carries; a longer one is cut
// to this many bytes without its terminator.
inline constexpr int kChatRequestTextSize = 180;
// A passed chat line sets the counter to this; above kChatFloodLimit no
// line leaves, above 0 a repeat of the last line does not.
inline constexpr int kChatFloodRestart = 70;
inline constexpr int kChatFloodLimit = 50;

// Texts of the global table the chat senders read.
inline constexpr int kWalkingDropPrefixText = 260;
inline constexpr int kWhisperOffCommandText = 264;
inline constexpr int kWhisperOnCommandText = 265;
inline constexpr int kWhisperOffLineText = 267;
inline constexpr int kWhisperOnLineText = 268;

// The whisper-refusal flag of the chat input box, switched by the two local
// commands and read by the whisper answer.
void SetWhisperRefused(bool refused);
bool IsWhisperRefused();

// A narrow zero-terminated text of a window, script or hot key; true when
// it left as a chat request, false when the flood counter, the repeat rule
// or one of the local rules kept it back.
bool SendRequestChat(const char* text);
// The typed line of the chat input box, sent as UTF-8; the hidden-name rule
// does not apply to it.
void SendRequestChatWide(std::u16string_view text);
// A private message to the 10-byte name at target; the text is narrow.
void SendRequestWhisper(const char* target, const char* text);

// True while the flood counter or the repeat rule would keep the text back
// now; says nothing and changes nothing.
bool ChatLineHeldBack(const char* text);
// The counter the main scene lowers by one on each logic tick while above 0.
int ChatFloodCounter();
void TickChatFloodCounter();
// The target of the last whisper sent (empty before any).
std::string LastWhisperTarget();
// Back to the start: counter 0, no last text, no last target, whispers on.
void ResetChatRequestState();

}  // namespace qx::network
