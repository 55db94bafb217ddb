/*
 * Builds the text of two RmlUi documents as strings and leaves writing them to the caller. Nearly
 * all of each text is a fixed raw literal; only the character document is assembled from pieces,
 * with the word tables below worked in where class names and origins appear. State flows from the
 * data model into the page through the bindings, and controls are marked by a "data-key" attribute
 * that tells them apart. The binding names, the keys and the shares of the window used for layout
 * are therefore contracts with other code, and renaming or moving one here needs the same change
 * there.
 */
#include "tools/sample/SampleLoginFlowDocuments.h"

#include <vector>

#include "tools/sample/SampleShownWords.h"

namespace qx::sample {

namespace {

// The first seven classes' names and every class's origin title, which the
// character model gives in English whatever the language.
const std::vector<ShownWord> kClassNames = {
    {"Dark Wizard", "Mago"},      {"Dark Knight", "Cavaleiro"}, {"Fairy Elf", "Elfa"},      {"Magic Gladiator", "Gladiador"},
    {"Dark Lord", "Lorde"},       {"Summoner", "Invocadora"},   {"Rage Fighter", "Lutador"}};
// This table goes with the bindings "Origin" and "CcOrigin", the one above with "cls.Name" and
// "CcClassName". The English words here are in capitals and those above are not, so the tables
// cannot be swapped. Both are vectors built during static initialisation, so the character
// document must not be requested from another source file's static initialiser, which may run
// first. RmlUi reads text as UTF-8, so the accented letters have to reach the literals in that
// encoding.
const std::vector<ShownWord> kClassOrigins = {
    {"DARK WIZARD", "MAGO NEGRO"},           {"DARK KNIGHT", "CAVALEIRO NEGRO"}, {"FAIRY ELF", "ELFA FADA"},
    {"MAGIC GLADIATOR", "GLADIADOR MÁGICO"}, {"DARK LORD", "LORDE NEGRO"},         {"SUMMONER", "INVOCADORA"},
    {"RAGE FIGHTER", "LUTADOR FURIOSO"},     {"MIRAGE LANCER", "LANCEIRA MIRAGEM"}, {"RUNE WIZARD", "MAGO RÚNICO"},
    {"ROYAL GUARDIAN", "GUARDIÃO REAL"},     {"SHADOW ARCHER", "ARQUEIRA DAS SOMBRAS"},
    {"HOLY PRIESTESS", "SACERDOTISA DA LUZ"}, {"DARK PALADIN", "PALADINO SOMBRIO"},
    {"SWIFT HUNTRESS", "CAÇADORA VELOZ"}};

}  // namespace

// The whole document is one raw literal, which ends at the first closing parenthesis followed
// directly by a double quote. An attribute value that ends in a parenthesis would therefore cut it
// short, so write such conditions without the outer parentheses or give the literal a delimiter.
// The "&&" in attribute conditions is written as "&amp;&amp;" because the text is parsed as
// markup.
std::string SampleServerSelectDocumentText() {
  return R"(<rml>
<head>
<title>ServerSelect</title>
<style>
body { display: block; width: 100%; height: 100%; margin: 0; font-family: sans; color: #e8e0c8; }
div { display: block; }
.hidden { display: none; }
#top { position: absolute; left: 0%; top: 0%; width: 100%; height: 6%; background-color: rgba(8, 14, 26, 200); }
#top .link { display: inline-block; margin-left: 16px; margin-top: 8px; font-size: 15px; color: #c8a24a; }
/* The rules link and the version, right of the gold links, in the footer's grey. */
#top .side { position: absolute; right: 16px; top: 0px; }
#top .side .link { font-size: 13px; margin-top: 10px; color: #a8b8d0; }
#realm { position: absolute; left: 6%; top: 12%; right: 56%; height: 76%; background-color: rgba(14, 24, 40, 210);
  border: 1px #5a6a80; border-radius: 8px; }
#realm .eyebrow { margin: 18px 18px 0px 18px; font-size: 13px; color: #c8a24a; }
#realm .title { margin: 8px 18px 0px 18px; font-size: 28px; color: #f0c860; }
#realm .text { margin: 10px 18px 0px 18px; font-size: 15px; color: #c0c8d8; }
#realm .tag { margin: 18px 18px 0px 18px; font-size: 17px; color: #ffffff; }
#pick { position: absolute; left: 50%; top: 12%; right: 8%; height: 20%; }
#pick .eyebrow { font-size: 13px; color: #c8a24a; }
#pick .title { margin-top: 6px; font-size: 26px; color: #f0c860; }
#ping { position: absolute; right: 0px; top: 44px; font-size: 15px; color: #7fe08a; }
#ping.warn { color: #f0d060; }
#ping.bad { color: #f07060; }
#groups { margin-top: 10px; height: 30px; }
.group { display: inline-block; margin-right: 8px; padding: 4px 12px; font-size: 15px; color: #a8b8d0;
  background-color: rgba(22, 38, 61, 230); border: 1px #3a4a60; border-radius: 4px; }
.group.selected { color: #0b1424; background-color: #f0c860; border: 1px #f0c860; }
#rooms { position: absolute; left: 50%; top: 34%; right: 8%; height: 40%; }
.room { position: relative; height: 27%; background-color: rgba(22, 38, 61, 230); border: 1px #3a4a60;
  border-radius: 6px; }
.room:hover { background-color: rgba(36, 60, 94, 240); border: 1px #7a96c0; }
.room.selected { background-color: rgba(30, 72, 60, 245); border: 2px #f0c860; }
.room .name { position: absolute; left: 14px; top: 4px; font-size: 18px; color: #ffffff; }
.room .meta { position: absolute; left: 14px; top: 27px; font-size: 13px; color: #a8b8d0; }
.room .rec { position: absolute; left: 32%; top: 8px; font-size: 12px; color: #7fe08a; }
.room .status { position: absolute; right: 14px; top: 6px; font-size: 14px; color: #7fe08a; }
.room.full .status { color: #f0d060; }
.room.closed .status { color: #f07060; }
.room .bar { position: absolute; right: 14px; bottom: 9px; width: 45%; height: 5px; background-color: #050a12; }
.room .fill { height: 100%; background-color: #2f9be0; }
.room .pop { position: absolute; left: 14px; bottom: 4px; font-size: 12px; color: #a8b8d0; }
#empty { position: absolute; left: 50%; top: 40%; right: 8%; text-align: center; font-size: 16px; color: #a8b8d0; }
#foot { position: absolute; left: 50%; top: 75%; right: 8%; height: 17%; }
#remember { display: inline-block; font-size: 14px; color: #c0c8d8; padding: 4px 8px; border: 1px #5a6a80; }
#remember.on { color: #0b1424; background-color: #c8a24a; }
#note { margin-top: 8px; font-size: 14px; color: #7fe08a; }
#note.full { color: #f0d060; }
#note.closed { color: #f07060; }
#connect { position: absolute; right: 0px; bottom: 0px; padding: 10px 22px; font-size: 18px; color: #0b1424;
  background-color: #f0c860; border-radius: 6px; }
#connect.busy { background-color: #8a7a50; }
#bottom { position: absolute; left: 0%; bottom: 0px; width: 100%; height: 5%; background-color: rgba(8, 14, 26, 200); }
#bottom .item { display: inline-block; margin-left: 16px; margin-top: 6px; font-size: 13px; color: #a8b8d0; }
#login { position: absolute; left: 32%; top: 7%; right: 32%; padding-bottom: 14px;
  background-color: rgba(14, 24, 40, 235); border: 2px #c8a24a; border-radius: 10px; }
#login .eyebrow { margin: 20px 24px 0px 24px; font-size: 13px; color: #c8a24a; }
#login .title { margin: 6px 24px 0px 24px; font-size: 28px; color: #f0c860; }
#login .desc { margin: 6px 24px 0px 24px; font-size: 14px; color: #c0c8d8; }
#login .server { margin: 10px 24px 0px 24px; font-size: 14px; color: #ffffff; }
#login .label { margin: 10px 24px 0px 24px; font-size: 13px; color: #a8b8d0; }
.field { margin: 4px 24px 0px 24px; height: 34px; background-color: #050a12; border: 1px #5a6a80; border-radius: 4px; }
.field.focus { border: 2px #f0c860; }
.field .value { margin: 7px 10px; font-size: 17px; color: #ffffff; }
.field .placeholder { margin: 7px 10px; font-size: 15px; color: #607080; }
.caret { display: inline-block; width: 2px; height: 17px; background-color: #f0c860; }
.field .typed { display: inline-block; }
.field .typed.sel { color: #0b1424; background-color: #f0c860; }
#eye { position: absolute; right: 34px; margin-top: -30px; font-size: 12px; color: #c8a24a; }
#caps { margin: 6px 24px 0px 24px; font-size: 13px; color: #f0d060; }
#login .row { margin: 14px 24px 0px 24px; }
#saveacc { display: inline-block; font-size: 13px; color: #c0c8d8; padding: 2px 8px; border: 1px #5a6a80; }
#saveacc.on { color: #0b1424; background-color: #c8a24a; }
#forgot { display: inline-block; margin-left: 18px; font-size: 13px; color: #c8a24a; }
#profiles { display: inline-block; margin-left: 18px; font-size: 13px; color: #a8b8d0; }
#proflist { margin: 6px 24px 0px 24px; background-color: #0b1424; border: 1px #5a6a80; }
.profile { height: 24px; font-size: 14px; color: #ffffff; padding: 3px 8px; }
.profile .del { position: absolute; right: 10px; color: #f07060; }
#submit { margin: 12px 24px 0px 24px; padding: 10px; text-align: center; font-size: 18px; color: #0b1424;
  background-color: #f0c860; border-radius: 6px; }
#create { margin: 10px 24px 0px 24px; text-align: center; font-size: 13px; color: #a8b8d0; }
#close { position: absolute; right: 14px; top: 10px; font-size: 16px; color: #a8b8d0; }
#locked { position: absolute; left: 0%; top: 0%; width: 100%; height: 100%; background-color: rgba(0, 0, 0, 120); }
/* While a classic modal window (message, system menu, options) stands over the panel, it takes the mouse. */
body.locked { pointer-events: none; }
</style>
</head>
<body data-model="ServerSelectData" data-class-locked="Locked">
<div id="top">
  <div class="link" data-key="site">{{SiteText}}</div>
  <div class="link" data-key="support">{{SupportText}}</div>
  <div class="link" data-key="menu">{{MenuText}}</div>
  <div class="side">
    <div class="link" data-key="rules">{{RulesText}}</div>
    <div class="link">{{VersionText}}</div>
  </div>
</div>
<div id="list" data-if="!LoginView">
  <div id="realm">
    <div class="eyebrow">{{RealmLabel}}</div>
    <div class="title">{{RealmTag}}</div>
    <div class="text">{{RealmText}}</div>
    <div class="tag">{{StatExp}} | {{StatClasses}} | {{StatResets}}</div>
    <div class="text">{{RealmRule}}</div>
  </div>
  <div id="pick">
    <div class="eyebrow">{{Eyebrow}} | {{PickLabel}}</div>
    <div class="title">{{Title}}</div>
    <div id="ping" data-class-warn="PingState == 1" data-class-bad="PingState == 2">{{PingText}} ms</div>
    <div id="groups">
      <div class="group" data-for="group : Groups" data-attr-data-key="group.Key" data-class-selected="group.Selected">{{group.Name}}</div>
    </div>
  </div>
  <div id="rooms">
    <div class="room" data-for="room : Rooms" data-attr-data-key="room.Key" data-class-selected="room.Selected"
      data-class-full="room.State == 1" data-class-closed="room.State == 2">
      <div class="name">{{room.Name}}</div>
      <div class="meta">{{room.Meta}} | {{Region}}</div>
      <div class="rec" data-if="room.Recommended">{{RecText}}</div>
      <div class="status">{{room.StatusText}}</div>
      <div class="pop">{{room.PopText}}</div>
      <div class="bar"><div class="fill" data-style-width="room.Load"></div></div>
    </div>
  </div>
  <div id="empty" data-if="!HasGroups">{{EmptyText}}</div>
  <div id="foot">
    <div id="remember" data-key="remember" data-class-on="RememberOn">{{RememberText}}</div>
    <div id="note" data-class-full="NoteState == 1" data-class-closed="NoteState == 2">{{NoteText}}</div>
    <div id="connect" data-key="connect" data-class-busy="Connecting">{{ConnectText}}</div>
  </div>
</div>
<div id="login" data-if="LoginOpen">
  <div id="close" data-key="login-close">x</div>
  <div class="eyebrow">{{LoginEyebrow}}</div>
  <div class="title">{{LoginTitle}}</div>
  <div class="desc">{{LoginDesc}}</div>
  <div class="server">{{LoginServerCap}}: {{LoginServer}}</div>
  <div class="label">{{UserLabel}}</div>
  <div class="field" data-key="login-user" data-class-focus="FocusUser">
    <div class="value" data-if="UserText != '' || FocusUser"><div class="typed" data-class-sel="UserSelected">{{UserText}}</div><div class="caret" data-if="FocusUser &amp;&amp; CaretOn &amp;&amp; !UserSelected"></div></div>
    <div class="placeholder" data-if="UserText == '' &amp;&amp; !FocusUser">{{UserPlaceholder}}</div>
  </div>
  <div class="label">{{PassLabel}}</div>
  <div class="field" data-key="login-pass" data-class-focus="FocusPass">
    <div class="value" data-if="PassText != '' || FocusPass"><div class="typed" data-class-sel="PassSelected">{{PassText}}</div><div class="caret" data-if="FocusPass &amp;&amp; CaretOn &amp;&amp; !PassSelected"></div></div>
    <div class="placeholder" data-if="PassText == '' &amp;&amp; !FocusPass">{{PassPlaceholder}}</div>
  </div>
  <div id="eye" data-key="login-eye">{{PassLabel}}</div>
  <div id="caps" data-if="Caps">{{CapsText}}</div>
  <div class="row">
    <div id="saveacc" data-if="RememberShown" data-key="login-remember" data-class-on="LoginRememberOn">{{RememberLabel}}</div>
    <div id="profiles" data-if="RememberShown" data-key="login-profiles">{{ProfilesTitle}}</div>
    <div id="forgot" data-key="login-forgot">{{ForgotText}}</div>
  </div>
  <div id="proflist" data-if="ProfilesOpen">
    <div class="profile" data-for="profile : Profiles" data-attr-data-key="profile.UseKey">{{profile.Name}}<div class="del" data-attr-data-key="profile.DelKey">x</div></div>
  </div>
  <div id="submit" data-key="login-submit">{{SubmitText}}</div>
  <div id="create">{{CreatePrompt}} <span data-key="login-register">{{CreateLink}}</span></div>
</div>
<div id="bottom">
  <div class="item">{{HintSelect}} | {{HintConnect}}</div>
  <div class="item">{{Signoff1}} {{Signoff2}}</div>
  <div class="item">{{FooterText}}</div>
</div>
<div id="locked" data-if="Locked"></div>
</body>
</rml>
)";
}

// The literal is broken wherever ShownAs supplies the markup for a class name or origin, and the
// pieces are joined into one string. Each call names the binding it stands for. "cls.Name" exists
// only inside the element that repeats over CcClasses, so that call has to stay within that row,
// while "Origin", "CcClassName" and "CcOrigin" are read from the model itself.
std::string SampleCharSelectDocumentText() {
  return R"(<rml>
<head>
<title>CharSelect</title>
<style>
body { display: block; width: 100%; height: 100%; margin: 0; font-family: sans; color: #e8e0c8; }
div { display: block; }
#top { position: absolute; left: 0%; top: 0%; width: 100%; height: 6%; background-color: rgba(8, 14, 26, 200); }
#top .item { display: inline-block; margin-left: 16px; margin-top: 8px; font-size: 15px; color: #a8b8d0; }
#top .on { color: #f0c860; }
#card { position: absolute; left: 4%; top: 12%; right: 66%; height: 70%; background-color: rgba(14, 24, 40, 170);
  border: 2px #a78bfa; border-radius: 10px; }
#card .eyebrow { margin: 18px 20px 0px 20px; font-size: 13px; color: #c8a24a; }
#card .name { margin: 8px 20px 0px 20px; font-size: 30px; color: #ffffff; }
#card .class { margin: 4px 20px 0px 20px; font-size: 16px; }
#card .origin { margin: 12px 20px 0px 20px; font-size: 13px; color: #a8b8d0; }
#card .role { margin: 4px 20px 0px 20px; font-size: 16px; color: #ffffff; }
#card .desc { margin: 8px 20px 0px 20px; font-size: 14px; color: #c0c8d8; }
#card .stats { margin: 16px 20px 0px 20px; height: 74px; }
#card .stat { display: inline-block; margin-right: 10px; }
#card .caption { font-size: 12px; color: #a8b8d0; }
#card .value { font-size: 15px; color: #f0c860; }
#card .empty { margin: 40px 20px 0px 20px; font-size: 18px; color: #c0c8d8; }
#delete { margin: 14px 20px 0px 20px; font-size: 13px; color: #f07060; }
/* Five rows with their borders end above the create box. */
#roster { position: absolute; left: 64%; top: 22%; right: 4%; height: 49%; }
#rosterhead { position: absolute; left: 64%; top: 12%; right: 4%; height: 10%; }
#rosterhead .eyebrow { font-size: 13px; color: #c8a24a; }
#rosterhead .title { margin-top: 4px; font-size: 24px; color: #f0c860; }
.entry { position: relative; height: 20%; background-color: rgba(22, 38, 61, 230); border: 1px #3a4a60; border-radius: 6px; }
.entry.selected { background-color: rgba(30, 72, 60, 245); border: 2px #f0c860; }
.entry.blocked .name { color: #f07060; }
.entry .name { position: absolute; left: 16px; top: 8px; font-size: 19px; color: #ffffff; }
.entry .class { position: absolute; left: 16px; bottom: 8px; font-size: 13px; color: #a8b8d0; }
.entry .level { position: absolute; right: 16px; top: 8px; font-size: 15px; color: #f0c860; }
.entry .resets { position: absolute; right: 16px; bottom: 8px; font-size: 12px; color: #a8b8d0; }
#newchar { position: absolute; left: 64%; top: 74%; right: 4%; height: 11%; background-color: rgba(22, 38, 61, 200);
  border: 1px #c8a24a; border-radius: 6px; }
#newchar.off { border: 1px #3a4a60; }
#newchar .title { margin: 6px 16px 0px 16px; font-size: 16px; color: #f0c860; }
#newchar .sub { margin: 2px 16px 0px 16px; font-size: 12px; color: #a8b8d0; }
#bar { position: absolute; left: 0%; top: 86%; width: 100%; height: 14%; background-color: rgba(8, 14, 26, 210); }
#status { position: absolute; left: 3%; right: 65%; top: 26%; font-size: 14px; color: #7fe08a; }
#status.warn { color: #f0d060; }
#enter { position: absolute; left: 36%; top: 14%; right: 36%; padding: 8px 0px; text-align: center; font-size: 18px;
  color: #0b1424; background-color: #f0c860; border-radius: 6px; }
#enter.off { background-color: #6a6050; }
#back { position: absolute; right: 4%; top: 24%; font-size: 15px; color: #a8b8d0; }
#hints { position: absolute; left: 30%; top: 72%; right: 30%; text-align: center; font-size: 12px; color: #a8b8d0; }
#make { position: absolute; left: 0%; top: 0%; width: 100%; height: 100%; background-color: rgba(5, 10, 18, 235); }
#make .eyebrow { position: absolute; left: 6%; top: 10%; font-size: 13px; color: #c8a24a; }
#make .title { position: absolute; left: 6%; top: 13%; font-size: 28px; color: #f0c860; }
/* Up to fifteen classes: the list scrolls in its place. Eight rows, borders
   within, fill it exactly, and it scrolls by whole rows, so a row it shows
   is whole however far the wheel or its bar moved it. */
#classes { position: absolute; left: 6%; top: 22%; right: 64%; height: 60%; overflow-y: auto; scroll-snap-type: y; }
#classes scrollbarvertical { width: 6px; background-color: #0b1424; }
#classes scrollbarvertical sliderbar { background-color: #c8a24a; border-radius: 3px; }
.cls { position: relative; box-sizing: border-box; height: 12.5%; background-color: rgba(22, 38, 61, 230);
  border: 1px #3a4a60; border-radius: 6px; }
.cls.selected { border: 2px #f0c860; }
.cls.locked .cname { color: #607080; }
.cls .cname { position: absolute; left: 14px; top: 6px; font-size: 16px; color: #ffffff; }
.cls .csub { position: absolute; left: 14px; bottom: 4px; font-size: 12px; color: #a8b8d0; }
#chosen { position: absolute; left: 42%; top: 22%; right: 6%; height: 60%; background-color: rgba(14, 24, 40, 230);
  border: 2px #a78bfa; border-radius: 10px; }
#chosen .cname { margin: 18px 20px 0px 20px; font-size: 28px; color: #ffffff; }
#chosen .role { margin: 4px 20px 0px 20px; font-size: 16px; }
#chosen .desc { margin: 10px 20px 0px 20px; font-size: 14px; color: #c0c8d8; }
#chosen .statstitle { margin: 16px 20px 0px 20px; font-size: 12px; color: #c8a24a; }
.st { margin: 4px 20px 0px 20px; height: 16px; }
.st .label { display: inline-block; width: 30%; font-size: 13px; color: #c0c8d8; }
.st .track { display: inline-block; width: 50%; height: 8px; background-color: #050a12; }
.st .fill { height: 100%; background-color: #c8a24a; }
#namebox { margin: 20px 20px 0px 20px; height: 36px; background-color: #050a12; border: 1px #5a6a80; border-radius: 4px; }
#namebox.focus { border: 2px #f0c860; }
#namebox .value { margin: 8px 10px; font-size: 17px; color: #ffffff; }
#namebox .placeholder { margin: 8px 10px; font-size: 15px; color: #607080; }
.caret { display: inline-block; width: 2px; height: 17px; background-color: #f0c860; }
#namehint { margin: 4px 20px 0px 20px; font-size: 12px; color: #a8b8d0; }
#namehint.ok { color: #7fe08a; }
/* The buttons stand under the chosen class's box, clear of its name field and hint. */
#ccfoot { position: absolute; left: 42%; top: 84%; right: 6%; height: 12%; }
#ccok { position: absolute; right: 0px; top: 0px; padding: 10px 22px; font-size: 17px; color: #0b1424;
  background-color: #f0c860; border-radius: 6px; }
#ccback { position: absolute; left: 0px; top: 10px; font-size: 15px; color: #a8b8d0; }
/* The keys that do what the buttons do, each named by the word of its button. */
#cckeys { position: absolute; left: 0px; bottom: 0px; font-size: 12px; color: #7f8fa8; }
#cckeys .cap { color: #d8e0ec; }
#locked { position: absolute; left: 0%; top: 0%; width: 100%; height: 100%; background-color: rgba(0, 0, 0, 120); }
/* The pointer reaches the scene's figures wherever the panel draws nothing:
   the body and the roster's column pass it on, the boxes drawn on them take it. */
body { pointer-events: none; }
body > div { pointer-events: auto; }
#roster { pointer-events: none; }
.entry { pointer-events: auto; }
/* While a classic modal window (message, system menu, options) stands over the panel, it takes the mouse. */
body.locked div { pointer-events: none; }
</style>
</head>
<body data-model="CharSelectData" data-class-locked="Locked">
<div id="top">
  <div class="item">{{StepServer}}: {{ServerName}}</div>
  <div class="item on">{{StepChar}}</div>
  <div class="item" data-if="CreateView">{{StepCreate}}</div>
  <div class="item" data-key="menu">{{MenuText}}</div>
</div>
<div id="card" data-if="!CreateView" data-style-border-color="Accent">
  <div class="eyebrow">{{Eyebrow}}</div>
  <div data-if="!Empty">
    <div class="name">{{Name}}</div>
    <div class="class" data-style-color="Accent">{{ClassTitle}}</div>
    <div class="origin">)" + ShownAs("Origin", kClassOrigins) + R"(</div>
    <div class="role">{{Role}}</div>
    <div class="desc">{{Description}}</div>
    <div class="stats">
      <div class="stat"><div class="caption">{{LevelLabel}}</div><div class="value">{{Level}}</div></div>
      <div class="stat"><div class="caption">{{ResetsLabel}}</div><div class="value">{{Resets}}</div></div>
      <div class="stat"><div class="caption">{{GuildCaption}}</div><div class="value">{{GuildText}}</div></div>
    </div>
    <div id="delete" data-key="delete">{{DeleteText}}</div>
  </div>
  <div class="empty" data-if="Empty">{{EmptyText}}</div>
</div>
<div id="rosterhead" data-if="!CreateView">
  <div class="eyebrow">{{RosterEyebrow}} | {{Count}}/5</div>
  <div class="title">{{RosterTitle}}</div>
</div>
<div id="roster" data-if="!CreateView">
  <div class="entry" data-for="entry : Roster" data-attr-data-key="entry.Key" data-class-selected="entry.Selected"
    data-class-blocked="entry.Blocked">
    <div class="name">{{entry.Name}}</div>
    <div class="class">{{entry.ClassTitle}}</div>
    <div class="level">{{entry.Level}}</div>
    <div class="resets">{{entry.Resets}}</div>
  </div>
</div>
<div id="newchar" data-if="!CreateView" data-key="create" data-class-off="!CanCreate">
  <div class="title">{{CreateText}}</div>
  <div class="sub">{{CreateSub}}</div>
</div>
<div id="bar" data-if="!CreateView">
  <div id="status" data-class-warn="StatusWarn">{{StatusText}}</div>
  <div id="enter" data-key="enter" data-class-off="StatusWarn">{{EnterText}}</div>
  <div id="hints">{{HintChoose}} | {{HintEnter}} | {{FooterText}}</div>
  <div id="back" data-key="server">{{BackText}}</div>
</div>
<div id="make" data-if="CreateView">
  <div class="eyebrow">{{CcPickEyebrow}} | {{CcCount}}</div>
  <div class="title">{{CcPickTitle}}</div>
  <div id="classes">
    <div class="cls" data-for="cls : CcClasses" data-attr-data-key="cls.Key" data-class-selected="cls.Selected"
      data-class-locked="cls.Locked">
      <div class="cname">)" + ShownAs("cls.Name", kClassNames) + R"(</div>
      <div class="csub">{{cls.Sub}}</div>
    </div>
  </div>
  <div id="chosen" data-style-border-color="CcAccent">
    <div class="cname">)" + ShownAs("CcClassName", kClassNames) + R"(</div>
    <div class="role" data-style-color="CcAccent">{{CcEyebrow}} | )" + ShownAs("CcOrigin", kClassOrigins) + R"( | {{CcRole}}</div>
    <div class="desc">{{CcDesc}}</div>
    <div class="statstitle">{{CcStatsTitle}}</div>
    <div class="st" data-for="st : CcStats">
      <div class="label">{{st.Label}} {{st.Value}}</div>
      <div class="track"><div class="fill" data-style-width="st.Width"></div></div>
    </div>
    <div id="namebox" data-key="cc-name" data-class-focus="CcFocus">
      <div class="value" data-if="CcNameText != '' || CcFocus">{{CcNameText}}<div class="caret" data-if="CcFocus &amp;&amp; CaretOn"></div></div>
      <div class="placeholder" data-if="CcNameText == '' &amp;&amp; !CcFocus">{{CcNamePh}}</div>
    </div>
    <div id="namehint" data-class-ok="CcNameOk">{{CcNameLabel}} {{CcNameLen}} | {{CcNameHint}}</div>
  </div>
  <div id="ccfoot">
    <div id="ccback" data-key="cc-cancel">{{CcBackText}}</div>
    <div id="ccok" data-key="cc-ok">{{CcCreateText}}</div>
    <div id="cckeys"><span class="cap">Enter</span> {{CcHintEnter}} | <span class="cap">Esc</span> {{CcHintEsc}}</div>
  </div>
</div>
<div id="locked" data-if="Locked"></div>
</body>
</rml>
)";
}

}  // namespace qx::sample
