/*
 * Holds the chat's page as one RML text and writes it to the sample folder. The page is bound to
 * the "ChatData" model, which fills the lines, tabs and menus through data attributes and shows or
 * hides the blocks with data-if. Only the tabs call back into the model by themselves. The menu
 * rows, "+" and "*" carry just an id, so the code that handles their clicks has to find them by
 * it.
 */
#include "tools/sample/SampleChatDocument.h"

#include <vector>

#include "tools/writers/GameFolderWriter.h"

namespace qx::sample {

// The body covers the whole screen but takes no pointer events, so clicks beside the chat pass
// through. The log with its tab bar and the two menu panels turn them on again; the system strip
// does not, and stays click-through. The strip's 200px bottom offset follows from the chat's
// height: 180px of log and 18px of tab bar make 198px, which leaves a gap of 2px. Change one of
// these heights and the offset has to follow.
std::string SampleChatDocumentText() {
  // The "rml" delimiter is needed, as SelectTab(tab.Index)" holds the two characters that would
  // end a plain raw string. chat_fill is as high as the log and pushes the lines down: with 48px
  // of lines the content is 228px, so scrolled to its end the log shows them at its bottom edge. A
  // line's Class replaces the whole class attribute and must name chat-line too if the padding is
  // wanted. In the same way a part's Class needs chat-part, or the div stays a block and breaks
  // the line.
  return R"rml(<rml>
<head>
<title>Chat</title>
<style>
body { display: block; width: 100%; height: 100%; margin: 0; font-family: sans; color: #e8e8e8; pointer-events: none; }
div { display: block; }
/* A word longer than a chat line (a file's path, say) goes on over the next lines. */
#chat_root, #chat_system_wrap { overflow-wrap: break-word; }
#chat_root { position: absolute; left: 0px; bottom: 0px; width: 400px; }
#chat_system_wrap { position: absolute; left: 0px; bottom: 200px; width: 400px; }
#chat_system_stack { height: 60px; }
#chat_system_log { height: 100%; overflow: hidden; color: #c8c8ff; }
#chat_log_wrap { position: relative; width: 400px; pointer-events: auto; }
#chat_log_stack { position: relative; height: 180px; }
#chat_log_bg { position: absolute; left: 0px; top: 0px; width: 100%; height: 100%; background-color: #00000060; }
#chat_log { position: absolute; left: 0px; top: 0px; width: 100%; height: 100%; overflow-y: auto; }
#chat_fill { height: 100%; }
.chat-line { padding-left: 4px; }
.chat-prefix { display: inline; color: #f0d46a; margin-right: 3px; }
.chat-name { display: inline; color: #ffffff; }
.chat-sep { display: inline; }
.chat-text { display: inline; }
.chat-part { display: inline; }
.chat-whisper { color: #ffb4ff; }
.chat-system { color: #c8c8ff; }
.chat-error { color: #ff6a5a; }
.chat-party { color: #6ad2ff; }
.chat-guild { color: #a0ff8a; }
.chat-alliance { color: #ffd070; }
.chat-gm { color: #ffe040; }
.chat-gens { color: #ff9a4a; }
.chat-world { color: #e0b0ff; }
#chat_tab_bar { position: relative; height: 18px; background-color: #00000060; pointer-events: auto; }
.chat-tab { display: inline-block; padding: 0px 8px; color: #b8b8b8; }
.chat-tab.selected { color: #ffffff; background-color: #ffffff24; }
.chat-tab:hover { color: #ffe080; }
#chat_tab_add, #chat_settings { display: inline-block; padding: 0px 6px; color: #f0c860; }
#chat_new_messages { position: absolute; right: 8px; bottom: 4px; padding: 1px 8px; background-color: #b83a3ae0;
  border-radius: 3px; color: #ffffff; pointer-events: auto; }
/* The name menu and the ignore prompt are placed from the log's lower left
   corner, under its tab bar, where the panel puts the pointer's place. */
#chat_menu_anchor { position: relative; height: 0px; }
#chat_name_menu, #chat_ignore_confirm { position: absolute; left: 0px; top: 0px; }
#chat_name_menu_panel, #chat_ignore_panel { width: 180px; padding: 6px; background-color: #05060af2; border: 1px #c8a24a; border-radius: 4px;
  pointer-events: auto; }
.menu-title { color: #f0c860; margin-bottom: 4px; }
.menu-item { padding: 3px 6px; color: #ffffff; }
.menu-item:hover { background-color: #ffffff20; }
.menu-item.off { color: #707070; }
</style>
</head>
<body data-model="ChatData">
<div id="chat_system_wrap" data-if="VisibleSystemLog.size > 0">
  <div id="chat_system_stack"><div id="chat_system_log">
    <div data-for="line : VisibleSystemLog" data-attr-class="line.Class"><div class="chat-text">{{line.Text}}</div></div>
  </div></div>
</div>
<div id="chat_root">
  <div id="chat_log_wrap">
    <div id="chat_log_stack">
      <div id="chat_log_bg"></div>
      <div id="chat_log"><div id="chat_fill"></div><div id="chat_lines">
        <div data-for="line : VisibleLog" data-attr-class="line.Class"><div class="chat-prefix" data-if="line.HasPrefix">{{line.Prefix}}</div><div class="chat-name" data-if="line.HasName" data-attr-chat-name="line.Name">{{line.Name}}</div><div class="chat-sep" data-if="line.HasName">: </div><div class="chat-text" data-if="line.Parts.size == 0">{{line.Text}}</div><div data-for="part : line.Parts" data-attr-class="part.Class" data-attr-item-key="part.Key" data-attr-style="part.Style">{{part.Text}}</div></div>
      </div></div>
      <div id="chat_new_messages" data-if="NewMessagesVisible">{{NewMessagesText}}</div>
    </div>
    <div id="chat_tab_bar">
      <div class="chat-tab" data-for="tab : Tabs" data-class-selected="tab.Selected" data-attr-tab-index="tab.Index"
        data-event-click="SelectTab(tab.Index)" data-event-mousedown="OpenTabMenu(tab.Index)">{{tab.Name}}</div>
      <div id="chat_tab_add">+</div><div id="chat_settings">*</div>
    </div>
  </div>
  <div id="chat_menu_anchor">
  <div id="chat_name_menu" data-if="NameMenuVisible">
    <div id="chat_name_menu_panel">
      <div class="menu-title">{{NameMenuTitle}}</div>
      <div class="menu-item" id="chat_name_whisper" data-class-off="!NameMenuCanAct">Sussurrar</div>
      <div class="menu-item" id="chat_name_party" data-class-off="!NameMenuCanAct">Convidar para party</div>
      <div class="menu-item" id="chat_name_ignore" data-class-off="!NameMenuCanAct">Ignorar</div>
      <div class="menu-item" id="chat_name_overview" data-class-off="!NameMenuCanAct">Ver equipamento</div>
    </div>
  </div>
  <div id="chat_ignore_confirm" data-if="IgnoreConfirmVisible">
    <div id="chat_ignore_panel">
      <div class="menu-title">Ignorar {{IgnoreConfirmText}}?</div>
      <div class="menu-item" id="chat_ignore_yes">Sim</div>
      <div class="menu-item" id="chat_ignore_no">Não</div>
    </div>
  </div>
  </div>
</div>
</body>
</rml>
)rml";
}

// The two text blocks of a line exclude each other: Text shows only while Parts is empty, so a
// line with parts has to carry its full wording in them. The "off" class greys a name menu row but
// leaves it under the pointer.
void WriteSampleChatDocument(const std::filesystem::path& root) {
  // "Não" is not plain ASCII, so this source has to stay UTF-8 for the word to reach the document
  // intact.
  const std::string text = SampleChatDocumentText();
  test::WriteTextUnder(root, "Data/UI/Chat.rml", text);
}

}  // namespace qx::sample
