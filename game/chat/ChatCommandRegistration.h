// Hands the chat input line the command processor, the emotes and the warp
// list's move command.
#pragma once

namespace qx::game {

void RegisterChatCommands();

}  // namespace qx::game
