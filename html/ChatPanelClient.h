// The client's HTML chat: the panel over the running host, its services,
// the chat log's hooks (switch, update, mouse) and its step of the HTML
// panel pass.
#pragma once

namespace qxrml {

class ChatPanel;

ChatPanel& ClientChatPanel();
// Sets the chat log's hooks and adds the reload step to the HTML pass.
void RegisterHtmlChatPanel();

}  // namespace qxrml
