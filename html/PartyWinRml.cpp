// The built-in "PartyWin" document: sizes in rem (one UI unit, from "U" on
// the body) and em (the game font, from "F" on the root).
#include "html/PartyWindowDocument.h"

namespace qxrml {

const std::string& PartyWinRml() {
  static const std::string rml = R"(<rml>
<head>
<title>PartyWin</title>
<style>
body { margin: 0; width: 100%; height: 100%; pointer-events: none; font-family: "Arial Unicode MS"; color: #e8e0d8; }
#pw_root { position: absolute; overflow: hidden; }
.abs { position: absolute; }
.btn { position: absolute; pointer-events: auto; background-color: #2a0d0dc8; border-width: 1rem; border-color: #9e3d3366;
  color: #e1c8c3; text-align: center; font-weight: bold; font-size: 0.8em; }
.btn:hover, .btn.on { background-color: #5c1414f2; color: #ffdcc3; border-color: #9e3d33e6; }
.btn.red { background-color: #6e1010e6; }
.btn.off { color: #808080; }
#pw_title { left: 0; top: 2rem; width: 100%; height: 21rem; text-align: center; font-weight: bold; color: #ffffff; }
#pw_title span { color: #c8c0b0; font-weight: normal; }
#pw_tabs { left: 8rem; top: 31rem; width: 174rem; height: 17rem; }
.tab { top: 0; width: 56rem; height: 17rem; }
#pw_body { left: 8rem; top: 52rem; width: 174rem; height: 334rem; }
.card { position: relative; display: block; height: 62rem; margin-bottom: 5rem; background-color: #000000a0;
  border-width: 1rem; border-color: #5a4a3a; }
.card.me, .card.off { border-color: #c8a060; }
.card.off { background-color: #30000080; }
.head { position: absolute; left: 4rem; top: 3rem; width: 166rem; height: 14rem; font-size: 0.8em; }
.head .name { color: #ffffff; }
.card.lead .head .name { color: #00ff00; }
.icon { position: absolute; top: 7rem; width: 13rem; height: 13rem; pointer-events: auto; }
.flag { display: inline-block; width: 10rem; height: 12rem; margin-right: 3rem; }
.where { position: absolute; left: 4rem; top: 19rem; width: 120rem; height: 12rem; font-size: 0.7em; color: #c2c2c2; }
.life { position: absolute; left: 4rem; top: 34rem; width: 151rem; height: 8rem; }
.fill { position: absolute; left: 2rem; top: 2rem; height: 4rem; }
.foot { position: absolute; left: 4rem; top: 45rem; width: 166rem; height: 14rem; font-size: 0.7em; }
.buffs { position: absolute; left: 0; top: 0; width: 90rem; height: 12rem; }
.hp { position: absolute; right: 4rem; top: 0; text-align: right; }
.line { display: block; font-size: 0.75em; margin-bottom: 3rem; }
.line.first { color: #ffdcaa; font-weight: bold; }
#pw_list { position: absolute; left: 0; top: 44rem; width: 174rem; height: 176rem; overflow: auto; pointer-events: auto; }
.row { display: block; height: 15rem; font-size: 0.75em; pointer-events: auto; }
.row.sel { background-color: #5c1414c0; }
.cell { position: absolute; }
.yes { color: #78ff78; }
.no { color: #c8c8c8; }
.sec { display: block; margin: 4rem 0; color: #ffdcaa; font-weight: bold; font-size: 0.8em; }
.box { display: inline-block; background-color: #1a1a26; pointer-events: auto; min-width: 26rem; text-align: center; }
.box.edit { background-color: #40405a; }
.check { display: block; height: 16rem; font-size: 0.75em; pointer-events: auto; }
.check.dis { color: #787878; }
.tick { color: #b4ffb4; }
#pw_foot { left: 8rem; top: 392rem; width: 174rem; height: 19rem; }
#pw_modal { left: 0; top: 0; width: 100%; height: 100%; background-color: #00000090; pointer-events: auto; }
#pw_dialog { left: 9rem; top: 150rem; width: 172rem; height: 92rem; background-color: #140808f2; text-align: center; }
</style>
</head>
<body data-model="PartyWinData" data-style-font-size="U">
<div id="pw_root" class="abs" data-style-left="L" data-style-top="T" data-style-width="W" data-style-height="H"
  data-style-font-size="F">
  <div id="pw_title" class="abs">{{Title}}<span data-if="Count != ''"> {{Count}}</span></div>
  <div id="pw_tabs" class="abs">
    <div class="btn tab" style="left: 0;" data-class-on="Tab == 0" pt-act="tab:0">Membros</div>
    <div class="btn tab" style="left: 59rem;" data-class-on="Tab == 1" pt-act="tab:1">Procurar</div>
    <div class="btn tab" style="left: 118rem;" data-class-on="Tab == 2" pt-act="tab:2">Criar</div>
  </div>
  <div id="pw_body" class="abs">
    <div data-if="Tab == 0">
      <div data-if="Empty">
        <div class="line" data-for="l : Lines">{{l}}</div>
        <div class="btn" style="left: 0; top: 130rem; width: 84rem; height: 18rem;" pt-act="tab:1">Procurar party</div>
        <div class="btn" style="left: 90rem; top: 130rem; width: 84rem; height: 18rem;" pt-act="tab:2">Criar party</div>
      </div>
      <div class="card" data-for="m : Members" data-class-lead="m.Lead" data-class-off="m.Off" data-class-me="m.Me">
        <div class="head">
          <span data-if="m.Lead" class="flag" data-style-decorator="'image(' + Flag + ')'"></span>
          <span class="name">{{m.Name}}</span> <span>{{m.Lv}}</span>
          <span data-if="m.Follow" class="icon" style="left: 127rem; top: 5rem; width: 17rem; height: 18rem;" data-attr-pt-act="m.FAct"
            data-style-decorator="'image(' + FollowImg + ')'"></span>
          <span data-if="m.Kick" class="icon" style="left: 146rem;" data-attr-pt-act="m.KAct"
            data-style-decorator="'image(' + KickImg + ')'"></span>
        </div>
        <div class="where">{{m.Map}} ({{m.Pos}})</div>
        <div class="life" data-style-decorator="'image(' + HpBack + ')'">
          <div class="fill" data-style-width="m.HpW" data-style-decorator="'image(' + HpFill + ')'"></div>
        </div>
        <div class="foot"><div class="buffs" data-attr-id="m.BuffId"></div><div class="hp">{{m.Hp}}</div></div>
      </div>
    </div>
    <div data-if="Tab == 1">
      <div class="btn" style="left: 0; top: 0; width: 84rem; height: 18rem;" pt-act="refresh">Atualizar lista</div>
      <div data-if="FollowOn" class="btn" style="left: 90rem; top: 0; width: 84rem; height: 18rem;" pt-act="followall">Ir até o líder</div>
      <div class="sec abs" style="top: 20rem;">Parties abertas</div>
      <div class="row abs" style="top: 30rem; width: 174rem;">
        <span class="cell" style="left: 2rem;">Líder</span><span class="cell" style="left: 44rem;">Mapa</span>
        <span class="cell" style="left: 86rem;">Membros</span><span class="cell" style="left: 136rem;">Senha</span>
      </div>
      <div id="pw_list">
        <div class="row" data-for="r : List" data-class-sel="r.Sel" data-attr-pt-act="r.Act">
          <span class="cell" style="left: 2rem;">{{r.Leader}}</span><span class="cell" style="left: 44rem;">{{r.Map}}</span>
          <span class="cell" style="left: 86rem;">{{r.Mem}}</span>
          <span class="cell" style="left: 136rem;" data-class-yes="r.Pw" data-class-no="!r.Pw">{{r.PwT}}</span>
        </div>
        <div data-if="ListEmpty" class="line">Nenhuma party aberta agora.<br/>Crie a sua na aba Criar.</div>
      </div>
      <div class="abs" style="left: 0; top: 226rem; width: 174rem; height: 100rem;">
        <div data-if="HasSel">
          <div class="line first">{{SelName}}</div>
          <div class="line">Nível {{SelLv}} • Reset {{SelRs}} • MR {{SelMr}}</div>
          <div class="line">{{SelReq}}</div>
          <div class="btn" style="left: 44rem; top: 70rem; width: 90rem; height: 20rem;" data-class-off="SelFull" pt-act="join">{{SelBtn}}</div>
        </div>
        <div data-if="!HasSel" class="line">Escolha uma party na lista para ver os requisitos.</div>
      </div>
    </div>
    <div data-if="Tab == 2">
      <div class="sec">Acesso</div>
      <div class="line">Senha <span class="box" style="min-width: 110rem;" pt-act="pw">{{PwText}}<span data-if="PwText == '' &amp;&amp; !Caret">sem senha</span><span data-if="Caret">|</span></span></div>
      <div class="line">Opcional: letras e números. Vazio = aberta.</div>
      <div class="sec">Requisitos</div>
      <div class="line"><span style="margin-left: 50rem;">Mínimo</span> <span style="margin-left: 30rem;">Máximo</span></div>
      <div class="line" data-for="s : Steps">
        <span style="display: inline-block; width: 40rem;">{{s.Name}}</span>
        <span class="box" data-attr-pt-act="s.D0">‹</span><span class="box" data-class-edit="s.E0" data-attr-pt-act="s.A0">{{s.V0}}</span><span class="box" data-attr-pt-act="s.I0">›</span>
        <span class="box" data-attr-pt-act="s.D1">‹</span><span class="box" data-class-edit="s.E1" data-attr-pt-act="s.A1">{{s.V1}}</span><span class="box" data-attr-pt-act="s.I1">›</span>
      </div>
      <div class="sec">Quem pode entrar</div>
      <div class="check" pt-act="chk:0"><span class="tick" data-if="OnlyGuild">x </span>Só membros da guild</div>
      <div class="check" pt-act="chk:1"><span class="tick" data-if="OnlyAlliance">x </span>Guild e aliança</div>
      <div class="check" pt-act="chk:2"><span class="tick" data-if="OnlyClass">x </span>Só as classes marcadas</div>
      <div class="check" data-for="c : Classes" data-class-dis="c.Dis" data-attr-pt-act="c.Act"><span class="tick" data-if="c.On">x </span>{{c.Name}}</div>
      <div class="btn" style="left: 12rem; top: 310rem; width: 150rem; height: 22rem;" pt-act="create">Criar party</div>
    </div>
  </div>
  <div id="pw_foot" class="abs">
    <div class="btn" style="left: 0; top: 0; width: 40rem; height: 19rem;" pt-act="close">X</div>
    <div data-if="Pager">
      <div class="btn" style="left: 46rem; top: 0; width: 14rem; height: 19rem;" pt-act="page:-1">‹</div>
      <div class="abs" style="left: 62rem; top: 3rem; width: 30rem; text-align: center;">{{PageText}}</div>
      <div class="btn" style="left: 94rem; top: 0; width: 14rem; height: 19rem;" pt-act="page:1">›</div>
    </div>
    <div data-if="CanLeave" class="btn red" style="left: 112rem; top: 0; width: 62rem; height: 19rem;" pt-act="leave">Sair da party</div>
  </div>
  <div id="pw_modal" class="abs" data-if="JoinPw">
    <div id="pw_dialog" class="abs">
      <div class="line first">Senha da party</div>
      <div class="line"><span class="box" style="min-width: 120rem;">{{JoinText}}<span data-if="Caret">|</span></span></div>
      <div class="btn" style="left: 12rem; top: 60rem; width: 66rem; height: 20rem;" pt-act="joinok">Entrar</div>
      <div class="btn" style="left: 94rem; top: 60rem; width: 66rem; height: 20rem;" pt-act="joincancel">Cancelar</div>
    </div>
  </div>
</div>
</body>
</rml>
)";
  return rml;
}

}  // namespace qxrml
