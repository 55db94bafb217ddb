// What the chat line answer asks of the chat bubbles over characters and of
// the chat input box's block list. Each registers its own as it lands; until
// then the null service does the least: no bubble, nobody blocked.
#pragma once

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
};

IChatAnswerServices& ChatAnswerServices();
// Null puts the null service back.
void SetChatAnswerServices(IChatAnswerServices* services);
// True while a service other than the null one is registered.
bool ChatAnswerServicesRegistered();

}  // namespace qx::network
