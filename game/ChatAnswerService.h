// The chat answers' neighbours in the game: the server notices join the
// notice board, the block list is the chat input line's and the bubbles
// float over the speaker and the guild notices go to the guild data
// provider; a notice in the character scene goes to the login flow's
// server message window, which the scenes above this floor register.
#pragma once

#include "answers/ChatAnswerServices.h"

namespace qx::game {

// Shows a server notice in the login flow's message window; null forgets it.
using LoginMessageShower = void (*)(const std::string& text);
void SetLoginMessageShower(LoginMessageShower shower);

class ChatAnswerService final : public network::IChatAnswerServices {
 public:
  void CreateNotice(const std::string& text, int style) override;
  // A timed announcement empties the board when its time runs out.
  void SetNoticeDisplayFrames(int64_t frames) override;
  bool IsBlocked(const std::string& name) override;
  // Bubbles over the speaker: the texts over the characters.
  void AddHeadChatByName(const std::string& name, const std::string& text, int colourType) override;
  void AddHeadChat(const std::string& name, const std::string& text, int characterIndex, int colourType) override;
  void ShowLoginMessage(const std::string& text) override;
  // The guild data provider keeps the guild notices.
  void StoreGuildNotice(const std::string& text) override;
};

}  // namespace qx::game
