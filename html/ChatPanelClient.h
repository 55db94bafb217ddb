// The client's HTML chat: the panel over the running host, its services,
// the chat log's hooks (switch, update, mouse) and the step of the HTML
// panel pass for the chat and the PvP record panels beside it.
#pragma once

namespace qxrml {

class ChatPanel;

ChatPanel& ClientChatPanel();
// "Chat", then "Overview" and "KillLog": the chat's reload close and the
// PvP record panels' step, in the HTML panel pass.
void UpdateChatPanels();
// Sets the chat log's hooks.
void RegisterHtmlChatPanel();

}  // namespace qxrml
