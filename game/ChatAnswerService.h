// The chat answers' neighbours in the game: the server notices join the
// notice queue and the block list is the chat input line's. Bubbles, the
// notice's own time, the login message window and the guild notice keep the
// least behaviour.
#pragma once

#include "net/answers/ChatAnswerServices.h"

namespace qx::game {

class ChatAnswerService final : public network::IChatAnswerServices {
 public:
  void CreateNotice(const std::string& text, int style) override;
  bool IsBlocked(const std::string& name) override;
};

}  // namespace qx::game
