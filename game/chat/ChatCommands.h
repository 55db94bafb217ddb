// The chat command processor: every line the player sends from the chat
// input line, and every chat macro fired with Alt and a digit, passes here
// first. A local command acts (a window, a request, a chat log line) and is
// consumed; any other line goes to the server as chat.
#pragma once

#include <string>

namespace qx::game {

inline constexpr int kMacroCooldownFrames = 100;

// True when the line was consumed. fromMacro runs only the tail steps.
bool ProcessChatCommand(const std::string& line, bool fromMacro);
// The pre-check of the server's move command; true when refused (consumed).
bool CheckMoveCommand(const std::string& line);
// Whether the text after the line's first three characters is a command a
// macro must not hold.
bool IsForbiddenMacroText(const std::string& line);
// Fires one macro text: a command, else an emote and the chat request.
void SendMacroText(const std::string& text);

// The frames until the next macro may fire; the main scene lowers it.
int MacroCooldown();
void TickMacroCooldown();
void ResetMacroCooldown();

// While the chat line is closed and outside Razoz Udezov, Alt held with a
// digit fires that macro slot through the hero control's SendMacroText
// (digits 1..9 slots 1..9, digit 0 slot 10), once the cooldown is over.
void FireHeldChatMacros();
// The hero control's macro step: slot 1..10; an empty slot sends nothing.
void SendMacroSlot(int slot);

// The warp index the chat line's move command sends for a destination
// name: the warp window's FindWarpIndexByName (-1 unknown).
int FindWarpDestination(const std::string& name);

}  // namespace qx::game
