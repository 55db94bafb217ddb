/*
 * Holds the friend window's page as one RML text and writes it to the sample folder. The model's
 * three tab flags choose which page, entry bar and count line are shown, while the status line,
 * the name menu and the confirmation box have flags of their own. No element calls the model on a
 * click, so the handling code works from the ids and from each row's "data-name". What is typed in
 * the two inputs is not bound either and has to be read from the elements.
 */
#include "tools/sample/SampleCommunityDocument.h"

#include "tools/writers/GameFolderWriter.h"

namespace qx::sample {

// The window stays hidden until it carries the class "open", and only the window takes pointer
// events, not the body around it. The page does not check that a single tab flag is set: with two
// of them true, both pages would lie on the same spot. Elements hidden by data-if still exist,
// which is why the two inputs need different ids. Friend and blocked rows put the name in
// "data-name", but a letter's row puts its Key there, since one sender can have several letters.
std::string SampleCommunityDocumentText() {
  // The positions are worked out by hand. The tabs' own widths override the 94px of .tab: 114 + 3
  // + 124 + 3 + 94 fills the 338px strip, so widening one means moving the others. The reader runs
  // from 68 to 388px and reaches past 380px, where the entry bar of the other tabs begins; that
  // fits because the letters tab has no bar. Its three 88px buttons start at 4, 125 and 246, with
  // 33px between them. The confirmation box is centred: (350 - 240) / 2 = 55.
  return R"rml(<rml>
<head>
<title>Community</title>
<style>
body { display: block; width: 100%; height: 100%; margin: 0; font-family: sans; font-size: 13px; pointer-events: none; color: #e6e6e6; }
div { display: block; }
#community_window { display: none; position: absolute; right: 2%; top: 10%; width: 350px; height: 430px;
  background-color: #101620; border: 2px #b08a3c; pointer-events: auto; overflow: hidden; }
#community_window.open { display: block; }
#community_root { position: absolute; left: 0; top: 0; width: 100%; height: 100%; }
#title { position: absolute; left: 0; top: 6px; width: 100%; text-align: center; font-weight: bold; color: #ffd678; }
#close_button { position: absolute; right: 6px; top: 4px; width: 20px; height: 20px; text-align: center; color: #ff9a8a; background-color: #2a1a1a; }
.tabs { position: absolute; left: 6px; top: 30px; width: 338px; height: 32px; }
/* Every caption is drawn at the interface's 14px at least: the letters' tab,
   "Cartas (2 novas)" while letters wait unread, is the widest. */
.tab { position: absolute; top: 0; width: 94px; height: 32px; line-height: 32px; font-size: 11px; white-space: nowrap; overflow: hidden;
  text-align: center; background-color: #26303e; color: #c8c8c8; }
.tab.on { background-color: #5a4420; color: #ffe6a0; }
.page { position: absolute; left: 6px; top: 68px; width: 338px; height: 300px; overflow: auto; }
.group { display: block; height: 20px; padding-left: 4px; background-color: #1e2836; color: #ffd678; }
.row { display: block; height: 20px; padding-left: 10px; }
/* A letter's sender, subject and date wrap inside its row, which grows to hold them. */
.row.letter { height: auto; min-height: 20px; padding-top: 2px; padding-bottom: 2px; }
.row.sel { background-color: #3c3418; }
.row .loc { color: #8fc88f; margin-left: 8px; }
.row.off { color: #8c8c8c; }
.letter.unread { color: #ffffff; font-weight: bold; }
.empty { display: block; padding: 10px; color: #8c8c8c; text-align: center; }
.count { position: absolute; left: 6px; bottom: 8px; color: #a0a0a0; }
.bar { position: absolute; left: 6px; bottom: 28px; width: 338px; height: 22px; }
input { position: absolute; left: 0; top: 0; width: 250px; height: 20px; background-color: #0c1018; border: 1px #4a5468; color: #ffffff; }
.btn { position: absolute; top: 0; right: 0; width: 80px; height: 20px; text-align: center; background-color: #34405a; }
#status { position: absolute; left: 6px; bottom: 54px; width: 338px; color: #8fc88f; }
#status.error { color: #ff8a7a; }
#friend_name_menu { position: absolute; left: 0; top: 0; width: 130px; background-color: #0a0e16; border: 1px #b08a3c; }
.item { display: block; height: 20px; padding-left: 6px; }
#reader { position: absolute; left: 6px; top: 68px; width: 338px; height: 320px; background-color: #0c1018; }
#reader .subject { display: block; color: #ffd678; font-weight: bold; margin: 4px; }
#reader .meta { display: block; color: #a0a0a0; margin: 4px; }
#reader .text { display: block; margin: 4px; height: 230px; overflow: auto; }
.rbtn { position: absolute; bottom: 4px; width: 88px; height: 20px; text-align: center; background-color: #34405a; }
#confirm { position: absolute; left: 55px; top: 150px; width: 240px; height: 90px; background-color: #0a0e16; border: 1px #b08a3c; }
#confirm .q { display: block; margin: 8px; text-align: center; }
</style>
</head>
<body data-model="community_model">
<div id="community_window">
<div id="community_root">
  <div id="title">{{Title}}</div>
  <div id="close_button">x</div>
  <div class="tabs">
    <div id="tab_friendly" class="tab" style="left: 0; width: 114px;" data-class-on="FriendlyTab">{{FriendTabText}}</div>
    <div id="tab_letters" class="tab" style="left: 117px; width: 124px;" data-class-on="LettersTab">{{LetterTabText}}</div>
    <div id="tab_blocked" class="tab" style="left: 244px; width: 94px;" data-class-on="BlockedTab">{{BlockedTabText}}</div>
  </div>

  <div class="page" data-if="FriendlyTab">
    <div id="group_online" class="group">{{OnlineHeader}}</div>
    <div data-if="!OnlineCollapsed">
      <div class="row" data-for="f : OnlineFriends" data-class-sel="f.Selected" data-attr-data-name="f.Name">{{f.Name}}<span class="loc">{{f.LocationText}}</span></div>
    </div>
    <div id="group_offline" class="group">{{OfflineHeader}}</div>
    <div data-if="!OfflineCollapsed">
      <div class="row off" data-for="f : OfflineFriends" data-class-sel="f.Selected" data-attr-data-name="f.Name">{{f.Name}}</div>
    </div>
  </div>
  <div class="bar" data-if="FriendlyTab">
    <input type="text" id="add_input" maxlength="10"/>
    <div id="btn_add" class="btn">{{AddButtonText}}</div>
  </div>
  <div class="count" data-if="FriendlyTab">{{FriendCountText}}</div>

  <div class="page" data-if="LettersTab">
    <div class="empty" data-if="LettersEmpty">{{LettersEmptyText}}</div>
    <div class="row letter" data-for="l : Letters" data-class-sel="l.Selected" data-class-unread="l.Unread" data-attr-data-name="l.Key">{{l.From}} - {{l.Subject}} ({{l.Date}})</div>
  </div>
  <div class="count" data-if="LettersTab">{{LetterCountText}}</div>
  <div id="reader" data-if="LettersTab &amp;&amp; ReadVisible">
    <div class="subject">{{ReadSubject}}</div>
    <div class="meta">{{ReadMeta}}</div>
    <div class="text">{{ReadText}}</div>
    <div id="letter_whisper" class="rbtn" style="left: 4px;">{{LetterWhisperText}}</div>
    <div id="letter_delete" class="rbtn" style="left: 125px;">{{LetterDeleteText}}</div>
    <div id="letter_close" class="rbtn" style="left: 246px;">{{CloseText}}</div>
  </div>

  <div class="page" data-if="BlockedTab">
    <div id="group_blocked" class="group">{{BlockedHeader}}</div>
    <div data-if="!BlockedCollapsed">
      <div class="empty" data-if="BlockedEmpty">{{BlockedEmptyText}}</div>
      <div class="row" data-for="b : BlockedPlayers" data-class-sel="b.Selected" data-attr-data-name="b.Name">{{b.Name}}</div>
    </div>
  </div>
  <div id="status" data-if="StatusVisible" data-class-error="StatusError">{{StatusText}}</div>
  <div class="bar" data-if="BlockedTab">
    <input type="text" id="block_input" maxlength="10"/>
    <div id="btn_block" class="btn">{{BlockButtonText}}</div>
  </div>
  <div class="count" data-if="BlockedTab">{{BlockedCountText}}</div>

  <div id="friend_name_menu" data-if="MenuVisible">
    <div class="item" style="color: #ffd678;">{{MenuName}}</div>
    <div id="menu_whisper" class="item" data-if="!BlockedTab">{{WhisperText}}</div>
    <div id="menu_delete" class="item" data-if="!BlockedTab">{{DeleteFriendText}}</div>
    <div id="menu_unblock" class="item" data-if="BlockedTab">{{UnblockText}}</div>
    <div id="menu_close" class="item">{{CloseText}}</div>
  </div>

  <div id="confirm" data-if="DeleteVisible">
    <div class="q">{{DeleteText}}</div>
    <div id="delete_ok" class="rbtn" style="left: 30px;">{{YesText}}</div>
    <div id="delete_cancel" class="rbtn" style="left: 122px;">{{NoText}}</div>
  </div>
</div>
</div>
</body>
</rml>
)rml";
}

// The order of the blocks matters, for later ones are drawn over earlier ones: the reader over the
// letters, the name menu over the pages and the confirmation box over all of them. The group
// headers stand outside the blocks they collapse, so they remain there to be clicked open again.
// The name menu serves two tabs: BlockedTab swaps whisper and delete for unblock, and the close
// row stays in both.
void WriteSampleCommunityDocument(const std::filesystem::path& root) {
  // The reader's condition is written with &amp;amp;&amp;amp; because the text is markup; the
  // parsed expression reads it as a plain "and" of both flags.
  const std::string text = SampleCommunityDocumentText();
  test::WriteTextUnder(root, "Data/UI/Community.rml", text);
}

}  // namespace qx::sample
