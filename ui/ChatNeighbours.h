// What the chat input line and the chat log ask of systems built elsewhere:
// the command processor and emotes, the move command window and its
// request, the HTML chat panel, the item-link announcements,
// the character under the mouse and the command list popup. Each hook starts
// with its smallest behaviour; the owning subsystems and tests replace them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace qx::ui {

class CNewUIChatLogWindow;

struct ChatNeighbourHooks {
  // The command processor gets a typed line first; true when it handled it.
  std::function<bool(const std::string& text)> processChatCommand;
  // The chat-emote step of a typed line that goes out as chat.
  std::function<void(const std::string& text)> processChatEmote;
  // The hero flag that, with the four costume models, skips the emote step.
  std::function<bool()> heroEmoteFlag;
  // The move window's index of a target name (-1 unknown), its next check
  // value, and the move request.
  std::function<int(const std::string& name)> moveTargetIndex;
  std::function<int()> moveCheckValue;
  std::function<void(int checkValue, int targetIndex)> sendMoveCommand;
  // The "Chat" HTML panel is switched on.
  std::function<bool()> htmlChatPanel;
  // While it is: the panel's update, run by the log's drawing, and the
  // mouse handed to its document (true when the pointer is over it).
  std::function<void(CNewUIChatLogWindow& window)> updateHtmlChatPanel;
  std::function<bool()> feedHtmlChatMouse;
  // The item-link registry knows the announcement of this name and text.
  std::function<bool(const std::string& name, const std::string& text)> itemLinkAnnouncement;
  // The line colour of an announced item's chat line (true when the line is one).
  std::function<bool(const std::string& name, const std::string& text, uint8_t rgb[3])> itemLinkColour;
  // The line under the mouse: the announced item's tooltip, or its player's
  // announced items on Shift and a left click (true: the click is taken).
  std::function<bool(const std::string& name, const std::string& text)> itemLinkHover;
  // The name of the player under the mouse that a right click may take;
  // empty when there is none (or it is a monster or an NPC).
  std::function<std::string()> playerNameUnderMouse;
  // The current world is a Razoz Udezov world (Enter does not open the input
  // there while the event timer window is open).
  std::function<bool()> razozUdezovWorld;
  // The command list popup's text (cleared when the input opens).
  std::function<void(const std::string& text)> setCommandFilterText;
  // The command list popup over (x, y), its bottom in UI units, as wide as
  // the line, while the typed text begins with "/".
  std::function<void(int x, int y, const std::string& typed, int width)> renderCommandSuggestions;
};

ChatNeighbourHooks& GetChatNeighbourHooks();
void ResetChatNeighbourHooks();

}  // namespace qx::ui
