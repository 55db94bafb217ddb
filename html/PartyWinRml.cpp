// The built-in "PartyWin" document. The body's font size is one UI unit
// ("U"), so every box is laid out in em of the 640 x 480 screen; texts sit in
// spans whose font size is that many UI units.
#include "html/PartyWindowDocument.h"

namespace qxrml {

// Supplies the party window's whole markup and style as one constant text, bound to the
// "PartyWinData" model. Tab picks one of three pages: 0 the member cards, or hints when Empty is
// set, 1 the open parties with the selected one's details, 2 the form for a new party. Controls
// carry a pt-act value such as "tab:1" or "page:-1", fixed here or taken from the model, which
// names the action for the click handler. The body ignores the pointer and only the controls take
// it, while the password dialog's backdrop covers the window and takes clicks meant for what lies
// beneath.
const std::string& PartyWinRml() {
  // The literal ends at the first closing parenthesis followed directly by a double quote, so the
  // markup must not contain that pair; the decorators write their inner quotes as entities. An em
  // counts in the element's own font size: on a 9em span a left margin of 5em is 45 units, while
  // on a plain box it is 5. Sizes therefore fit only while boxes keep the body's font size. A card
  // is 60em plus two 1em borders, so five cards with four 5em gaps take 330 of the body's 334em.
  static const std::string rml = R"(<rml>
<head>
<title>PartyWin</title>
<style>
div { display: block; }
body { margin: 0; width: 100%; height: 100%; pointer-events: none; font-family: "Arial Unicode MS"; color: #e8e0d8; }
.abs { position: absolute; }
.t12 { font-size: 12em; }
.t10 { font-size: 10em; }
.t9 { font-size: 9em; }
.t8 { font-size: 8em; }
#pw_root { position: absolute; overflow: hidden; }
.btn { position: absolute; pointer-events: auto; background-color: #2a0d0dc8; border-width: 1em; border-color: #9e3d3366;
  color: #e1c8c3; text-align: center; font-weight: bold; white-space: nowrap; overflow: hidden; }
.btn:hover, .btn.on { background-color: #5c1414f2; color: #ffdcc3; border-color: #9e3d33e6; }
.btn.red { background-color: #6e1010e6; }
.btn.off { color: #808080; }
#pw_title { left: 0; top: 2em; width: 190em; height: 21em; text-align: center; font-weight: bold; color: #ffffff; }
.light { color: #c8c0b0; font-weight: normal; }
/* The tabs share the row by the width of their captions, and the two
   buttons over the listings take the row's smaller text: the engine's
   smallest font is wider than their em at the smallest screens, and their
   captions filled them edge to edge. */
#pw_tabs { left: 8em; top: 31em; width: 174em; height: 17em; }
.tab { top: 0; height: 15em; }
#pw_body { left: 8em; top: 52em; width: 174em; height: 334em; }
.card { position: relative; display: block; width: 172em; height: 60em; margin-bottom: 5em; background-color: #000000a0;
  border-width: 1em; border-color: #5a4a3a; }
.card.me, .card.off { border-color: #c8a060; }
.card.off { background-color: #30000080; }
.name { color: #ffffff; }
.card.lead .name { color: #00ff00; }
/* The level stands at the head's right end and the name, cut at its box,
   left of it, so a long name never pushes the level out of the card. */
.head { position: absolute; left: 4em; top: 3em; width: 124em; height: 14em; display: flex; }
.who { flex-grow: 1; flex-shrink: 1; flex-basis: 0; height: 14em; white-space: nowrap; overflow: hidden; }
.lv { flex-grow: 0; flex-shrink: 0; margin-left: 4em; height: 14em; white-space: nowrap; }
.flag { display: inline-block; width: 10em; height: 12em; margin-right: 3em; }
.icon { position: absolute; top: 3em; width: 13em; height: 13em; pointer-events: auto; }
.where { position: absolute; left: 4em; top: 19em; width: 166em; height: 14em; color: #c2c2c2; white-space: nowrap; overflow: hidden; }
.life { position: absolute; left: 4em; top: 34em; width: 151em; height: 8em; }
.fill { position: absolute; left: 2em; top: 2em; height: 4em; }
.foot { position: absolute; left: 4em; top: 45em; width: 166em; height: 12em; }
.buffs { position: absolute; left: 0; top: 0; width: 90em; height: 12em; }
.hp { position: absolute; left: 90em; top: 0; width: 76em; text-align: right; }
.line { display: block; margin-bottom: 3em; }
.first { color: #ffdcaa; font-weight: bold; }
/* A listing takes two lines, leader and map over members and password, so
   each column holds its texts at the smallest UI font. Five rows show; the
   selection's detail under them has room for its three texts wrapped on
   two lines each above "Entrar". */
#pw_list { position: absolute; left: 0; top: 66em; width: 174em; height: 150em; overflow: auto; pointer-events: auto; }
.row { position: relative; display: block; width: 174em; height: 30em; pointer-events: auto; }
.row.sel { background-color: #5c1414c0; }
.cell { position: absolute; top: 1em; white-space: nowrap; }
.cell.c2 { top: 15em; }
.yes { color: #78ff78; }
.no { color: #c8c8c8; }
.sec { display: block; margin-top: 4em; margin-bottom: 4em; color: #ffdcaa; font-weight: bold; }
.box { display: inline-block; background-color: #1a1a26; pointer-events: auto; min-width: 26em; text-align: center; }
.box.edit { background-color: #40405a; }
.box.arrow { min-width: 11em; }
.box.value { min-width: 24em; }
.check { display: block; height: 14em; pointer-events: auto; }
.check.dis { color: #787878; }
.tick { color: #b4ffb4; }
/* The classes stand two a row in a box of three rows that ends above
   "Criar party" at every screen: the page's texts above it grow taller than
   their em at the smallest screens, so the seventh class waits under the
   box's scroll rather than under the button. */
#pw_classes { width: 174em; height: 42em; overflow: auto; pointer-events: auto; }
#pw_classes .grid { display: flex; flex-wrap: wrap; width: 168em; }
#pw_classes .check { flex-grow: 0; flex-shrink: 0; width: 82em; }
#pw_classes scrollbarvertical { width: 6em; }
#pw_classes scrollbarvertical sliderbar { background-color: #9e3d33e6; }
#pw_classes scrollbarvertical sliderarrowdec, #pw_classes scrollbarvertical sliderarrowinc { width: 0; height: 0; }
#pw_foot { left: 8em; top: 392em; width: 174em; height: 19em; }
#pw_modal { left: 0; top: 0; width: 190em; height: 429em; background-color: #00000090; pointer-events: auto; }
#pw_dialog { left: 9em; top: 150em; width: 172em; height: 92em; background-color: #140808f2; text-align: center; }
</style>
</head>
<body data-model="PartyWinData" data-style-font-size="U">
<div id="pw_root" data-style-left="L" data-style-top="T" data-style-width="W" data-style-height="H">
  <div id="pw_title" class="abs"><span class="t12">{{Title}}</span><span class="t12 light" data-if="Count != ''"> {{Count}}</span></div>
  <div id="pw_tabs" class="abs">
    <div id="pw_tab0" class="btn tab" style="left: 0; width: 68em;" data-class-on="Tab == 0" pt-act="tab:0"><span id="pw_tab0_t" class="t9">Membros</span></div>
    <div id="pw_tab1" class="btn tab" style="left: 70em; width: 63em;" data-class-on="Tab == 1" pt-act="tab:1"><span id="pw_tab1_t" class="t9">Procurar</span></div>
    <div id="pw_tab2" class="btn tab" style="left: 135em; width: 39em;" data-class-on="Tab == 2" pt-act="tab:2"><span id="pw_tab2_t" class="t9">Criar</span></div>
  </div>
  <div id="pw_body" class="abs">
    <div data-if="Tab == 0">
      <div data-if="Empty">
        <div class="line" data-for="l : Lines"><span class="t9">{{l}}</span></div>
        <div class="btn" style="left: 0; top: 130em; width: 100em; height: 18em;" pt-act="tab:1"><span class="t9">Procurar party</span></div>
        <div class="btn" style="left: 104em; top: 130em; width: 70em; height: 18em;" pt-act="tab:2"><span class="t9">Criar party</span></div>
      </div>
      <div class="card" data-for="m : Members" data-class-lead="m.Lead" data-class-off="m.Off" data-class-me="m.Me">
        <div class="head">
          <div class="who" data-attr-id="m.WhoId"><span data-if="m.Lead" class="flag" data-style-decorator="'image(&quot;' + Flag + '&quot;)'"></span><span class="t10 name">{{m.Name}}</span></div>
          <div class="lv" data-attr-id="m.LvId"><span class="t9">{{m.Lv}}</span></div>
        </div>
        <div data-if="m.Follow" class="icon" style="left: 131em; top: 1em; width: 17em; height: 18em;" data-attr-pt-act="m.FAct"
          data-style-decorator="'image(&quot;' + FollowImg + '&quot;)'"></div>
        <div data-if="m.Kick" class="icon" style="left: 150em;" data-attr-pt-act="m.KAct"
          data-style-decorator="'image(&quot;' + KickImg + '&quot;)'"></div>
        <div class="where"><span class="t8">{{m.Map}} ({{m.Pos}})</span></div>
        <div class="life" data-style-decorator="'image(&quot;' + HpBack + '&quot;)'">
          <div class="fill" data-style-width="m.HpW" data-style-decorator="'image(&quot;' + HpFill + '&quot;)'"></div>
        </div>
        <div class="foot"><div class="buffs" data-attr-id="m.BuffId"></div><div class="hp" data-attr-id="m.HpId"><span class="t8">{{m.Hp}}</span></div></div>
      </div>
    </div>
    <div data-if="Tab == 1">
      <div id="pw_refresh" class="btn" style="left: 0; top: 0; width: 86em; height: 18em;" pt-act="refresh"><span id="pw_refresh_t" class="t8">Atualizar lista</span></div>
      <div id="pw_followall" data-if="FollowOn" class="btn" style="left: 88em; top: 0; width: 86em; height: 18em;" pt-act="followall"><span id="pw_followall_t" class="t8">Ir até o líder</span></div>
      <div class="abs" style="left: 0; top: 19em;"><span class="t9 first">Parties abertas</span></div>
      <div class="row abs" style="top: 35em;">
        <span class="cell" style="left: 2em;"><span class="t8 first">Líder</span></span><span class="cell" style="left: 70em;"><span class="t8 first">Mapa</span></span>
        <span class="cell c2" style="left: 2em;"><span class="t8 first">Membros</span></span><span class="cell c2" style="left: 70em;"><span class="t8 first">Senha</span></span>
      </div>
      <div id="pw_list">
        <div class="row" data-for="r : List" data-class-sel="r.Sel" data-attr-pt-act="r.Act">
          <span class="cell" style="left: 2em;"><span class="t8">{{r.Leader}}</span></span><span class="cell" style="left: 70em;"><span class="t8">{{r.Map}}</span></span>
          <span class="cell c2" style="left: 2em;"><span class="t8">{{r.Mem}}</span></span>
          <span class="cell c2" style="left: 70em;" data-class-yes="r.Pw" data-class-no="!r.Pw"><span class="t8">{{r.PwT}}</span></span>
        </div>
        <div data-if="ListEmpty" class="line"><span class="t9">Nenhuma party aberta agora.</span></div>
        <div data-if="ListEmpty" class="line"><span class="t9">Crie a sua na aba Criar.</span></div>
      </div>
      <div class="abs" style="left: 0; top: 218em; width: 174em; height: 120em;">
        <div data-if="HasSel">
          <div id="pw_seltext" class="abs" style="left: 0; top: 0; width: 174em; height: 98em;">
            <div class="line"><span class="t9 first">{{SelName}}</span></div>
            <div class="line"><span class="t9">Nível {{SelLv}} • Reset {{SelRs}}</span><span class="t9"> • MR {{SelMr}}</span></div>
            <div id="pw_selreq" class="line"><span class="t9">{{SelReq}}</span></div>
          </div>
          <div id="pw_join" class="btn" style="left: 44em; top: 100em; width: 90em; height: 20em;" data-class-off="SelFull" pt-act="join"><span class="t9">{{SelBtn}}</span></div>
        </div>
        <div data-if="!HasSel" class="line"><span class="t9">Escolha uma party na lista para ver os requisitos.</span></div>
      </div>
    </div>
    <div data-if="Tab == 2">
      <div class="sec"><span class="t9">Acesso</span></div>
      <div class="line"><span class="t9">Senha </span><span class="box" style="min-width: 110em;" pt-act="pw"><span class="t9">{{PwText}}</span><span class="t9" data-if="PwText == '' &amp;&amp; !Caret">sem senha</span><span class="t9" data-if="Caret">|</span></span></div>
      <div class="line"><span class="t8">Opcional: letras e números. Vazio = aberta.</span></div>
      <div class="sec"><span class="t9">Requisitos</span></div>
      <div class="line"><span class="t9" style="margin-left: 5em;">Mínimo</span> <span class="t9" style="margin-left: 3em;">Máximo</span></div>
      <div class="line" data-for="s : Steps">
        <span class="box" style="min-width: 30em;"><span class="t9">{{s.Name}}</span></span>
        <span class="box arrow" data-attr-pt-act="s.D0"><span class="t9">‹</span></span><span class="box value" data-class-edit="s.E0" data-attr-pt-act="s.A0"><span class="t9">{{s.V0}}</span></span><span class="box arrow" data-attr-pt-act="s.I0"><span class="t9">›</span></span>
        <span class="box arrow" data-attr-pt-act="s.D1"><span class="t9">‹</span></span><span class="box value" data-class-edit="s.E1" data-attr-pt-act="s.A1"><span class="t9">{{s.V1}}</span></span><span class="box arrow" data-attr-pt-act="s.I1"><span class="t9">›</span></span>
      </div>
      <div class="sec"><span class="t9">Quem pode entrar</span></div>
      <div class="check" pt-act="chk:0"><span class="t9 tick" data-if="OnlyGuild">x </span><span class="t9">Só membros da guild</span></div>
      <div class="check" pt-act="chk:1"><span class="t9 tick" data-if="OnlyAlliance">x </span><span class="t9">Guild e aliança</span></div>
      <div class="check" pt-act="chk:2"><span class="t9 tick" data-if="OnlyClass">x </span><span class="t9">Só as classes marcadas</span></div>
      <div id="pw_classes"><div class="grid">
        <div class="check" data-for="c : Classes" data-class-dis="c.Dis" data-attr-id="c.Id" data-attr-pt-act="c.Act"><span class="t9 tick" data-if="c.On">x </span><span class="t9">{{c.Name}}</span></div>
      </div></div>
      <div id="pw_create" class="btn" style="left: 12em; top: 312em; width: 150em; height: 20em;" pt-act="create"><span class="t10">Criar party</span></div>
    </div>
  </div>
  <div id="pw_foot" class="abs">
    <div class="btn" style="left: 0; top: 0; width: 22em; height: 17em;" pt-act="close"><span class="t9">X</span></div>
    <div data-if="Pager">
      <div class="btn" style="left: 25em; top: 0; width: 14em; height: 17em;" pt-act="page:-1"><span class="t9">‹</span></div>
      <div class="abs" style="left: 39em; top: 1em; width: 30em; text-align: center;"><span class="t9">{{PageText}}</span></div>
      <div class="btn" style="left: 69em; top: 0; width: 14em; height: 17em;" pt-act="page:1"><span class="t9">›</span></div>
    </div>
    <div data-if="CanLeave" class="btn red" style="left: 86em; top: 0; width: 88em; height: 17em;" pt-act="leave"><span class="t9">Sair da party</span></div>
  </div>
  <div id="pw_modal" class="abs" data-if="JoinPw">
    <div id="pw_dialog" class="abs">
      <div class="line"><span class="t10 first">Senha da party</span></div>
      <div class="line"><span class="box" style="min-width: 120em;"><span class="t9">{{JoinText}}</span><span class="t9" data-if="Caret">|</span></span></div>
      <div class="btn" style="left: 12em; top: 60em; width: 66em; height: 20em;" pt-act="joinok"><span class="t9">Entrar</span></div>
      <div class="btn" style="left: 94em; top: 60em; width: 66em; height: 20em;" pt-act="joincancel"><span class="t9">Cancelar</span></div>
    </div>
  </div>
</div>
</body>
</rml>
)";
  // The text is built on the first call and stays the same for the whole run, so the reference
  // remains valid. Changing content reaches the window through the model; only captions written
  // into the markup, such as the tab names, need an edit here.
  return rml;
}

}  // namespace qxrml
