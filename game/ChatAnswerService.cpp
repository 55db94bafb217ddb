#include "game/ChatAnswerService.h"

#include "game/Notices.h"

namespace qx::game {

void ChatAnswerService::CreateNotice(const std::string& text, int style) { game::CreateNotice(text.c_str(), style); }

}  // namespace qx::game
