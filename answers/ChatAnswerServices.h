// What the chat, whisper and notice answers ask of the chat bubbles over
// characters, the chat input box's block list, the notice display, the login
// interface's message window and the guild windows. Each registers its own
// as it lands; until then the null service does the least: no bubble, nobody
// blocked, no notice.
#pragma once

#include <cstdint>
#include <string>

namespace qx::network {

class IChatAnswerServices {
 public:
  virtual ~IChatAnswerServices() = default;

  // A bubble with the text over the first live player or monster carrying
  // the name; nothing when there is none. Colour type 0 is a player's own
  // chat, 1 a post or a "#" line of someone who is not a game master.
  virtual void AddHeadChatByName(const std::string& /*name*/, const std::string& /*text*/, int /*colourType*/) {}
  // The name is on the player's block list: its plain chat is not shown.
  virtual bool IsBlocked(const std::string& /*name*/) { return false; }
  // A bubble over the character of the pool index.
  virtual void AddHeadChat(const std::string& /*name*/, const std::string& /*text*/, int /*characterIndex*/,
                           int /*colourType*/) {}
  // A notice over the game view; style 0 plain, 1 the guild's.
  virtual void CreateNotice(const std::string& /*text*/, int /*style*/) {}
  // The last notice stays this many frames (its own time, not the default).
  virtual void SetNoticeDisplayFrames(int64_t /*frames*/) {}
  // A server notice while the character scene (or no chat log) is up.
  virtual void ShowLoginMessage(const std::string& /*text*/) {}
  // The guild notice of the guild information window and the guild data.
  virtual void StoreGuildNotice(const std::string& /*text*/) {}
};

IChatAnswerServices& ChatAnswerServices();
// Null puts the null service back.
void SetChatAnswerServices(IChatAnswerServices* services);
// True while a service other than the null one is registered.
bool ChatAnswerServicesRegistered();

}  // namespace qx::network
