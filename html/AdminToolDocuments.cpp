/*
 * Holds the markup, styles and button list of two in-game admin documents as strings that are
 * built on first use and then shared by reference. The panel is one fixed literal, while the
 * reload bar is put together from a head literal, one generated button per entry of
 * AdminReloadSets and a closing tail. Neither document contains logic: clicks are named by at-act
 * or ar-act attributes, and changing text and state come in through the data model named on the
 * body. Code that handles those actions or fills those models has to use the same spellings.
 */
#include "html/AdminToolDocuments.h"

namespace qxrml {

// The text is a function-local static, so it is created once and the returned reference stays
// valid until the program ends. The data-model name on the body must equal kAdminToolModel, and
// every name in double braces or in a data-if, data-class or data-for attribute must exist in that
// model. Renaming one here means renaming it where the model is filled.
const std::string& AdminToolRml() {
  // The body ignores the pointer and only at_window takes it, so clicks beside the panel reach the
  // game although the body covers the whole screen. Each tab's content sits in a data-if block,
  // which hides it without removing it, so the input elements keep their typed text when the tab
  // changes. The inputs have literal start values and ids instead of model bindings: their
  // contents must be read from the elements, and at_sub starts at 0 and at_submax at 5 whatever
  // the model says. Rows made by data-for take their action from the entry itself through r.Act or
  // f.Act.
  static const std::string rml = R"(<rml>
<head>
<link type="text/rcss" href="Base.rcss"/>
<title>AdminTool</title>
<style>
div { display: block; }
body { font-family: Manrope; font-size: 13dp; color: #f3ecd8; pointer-events: none; z-index: 30; margin: 0; width: 100%; height: 100%; }
#at_window { position: absolute; left: 24dp; top: 120dp; width: 480dp; padding: 0 14dp 12dp 14dp; border-width: 1dp;
  border-color: #c9a24a8c; border-radius: 10dp; decorator: vertical-gradient(#121a33f7 #070b17f9); background-color: #0c1225f8; pointer-events: auto; }
handle { display: block; height: 34dp; }
.title { font-size: 14dp; font-weight: bold; color: #f2d68f; padding-top: 9dp; }
.close { position: absolute; right: 8dp; top: 6dp; width: 22dp; height: 22dp; text-align: center; }
.rule { height: 1dp; background-color: #c9a24a4d; margin-bottom: 6dp; }
.tabs { display: flex; flex-wrap: wrap; margin-bottom: 6dp; }
.at-tab { padding: 3dp 7dp; margin-right: 3dp; border-width: 1dp; border-color: #c9a24a8c; border-radius: 4dp; }
.at-tab.on { background-color: #c9a24a; color: #ffffff; font-weight: bold; }
.kv { display: flex; min-height: 18dp; }
.k { color: #d8c79d; flex: 1 0 auto; margin-right: 6dp; }
.v { color: #ffffff; font-weight: bold; text-align: right; }
.check { min-height: 18dp; }
.box { display: inline-block; width: 14dp; height: 14dp; border-width: 1dp; border-color: #f2d68f; margin-right: 6dp; }
.check.on .box { background-color: #f2d68f; }
.btn { display: inline-block; padding: 3dp 8dp; margin: 2dp; border-width: 1dp; border-color: #c9a24a8c; border-radius: 4dp; background-color: #121a33f2; }
.btn:hover { background-color: #2b3a66f7; }
.btn.on { background-color: #c9a24a; }
.chips { display: flex; flex-wrap: wrap; }
.list { height: 120dp; overflow-y: auto; border-width: 1dp; border-color: #c9a24a4d; margin: 4dp 0; }
.list.tall { height: 210dp; }
.list.short { height: 92dp; }
.row { font-size: 12dp; min-height: 16dp; }
.row.sel { background-color: #c9a24a; }
.cap { font-size: 11dp; line-height: 17dp; padding-bottom: 2dp; }
.form { display: flex; flex-wrap: wrap; margin: 3dp 0; }
input { width: 58dp; height: 24dp; margin: 0 6dp 0 4dp; background-color: #070b17; border-width: 1dp; border-color: #c9a24a8c; color: #ffffff; }
input.wide { width: 170dp; }
input.small { width: 42dp; }
.hint { font-size: 11dp; line-height: 17dp; color: #d8c79d; margin-top: 4dp; }
scrollbarvertical { width: 8dp; }
scrollbarvertical sliderbar { background-color: #c9a24a; }
scrollbarvertical sliderarrowdec, scrollbarvertical sliderarrowinc { width: 0; height: 0; }
</style>
</head>
<body data-model="AdminToolData">
<div id="at_window">
<handle move_target="at_window"><div class="title">Admin Tool</div></handle>
<div class="close btn" at-act="close">&#215;</div>
<div class="rule"></div>
<div class="tabs">
<div class="at-tab" data-class-on="TabMap" at-act="tab-map">Informa&#231;&#245;es do mapa</div>
<div class="at-tab" data-class-on="TabCam" at-act="tab-cam">C&#226;mera</div>
<div id="at_tab_obj" class="at-tab" data-class-on="TabObj" at-act="tab-obj">Objeto</div>
<div id="at_tab_fx" class="at-tab" data-class-on="TabFx" at-act="tab-fx">Efeitos</div>
<div id="at_tab_insp" class="at-tab" data-class-on="TabInsp" at-act="tab-insp">Inspetor</div>
</div>
<div data-if="TabMap">
<div class="kv"><div class="k">Mapa</div><div class="v">{{Map}}</div></div>
<div class="kv"><div class="k">Coordenada</div><div class="v">{{Coord}}</div></div>
<div class="kv"><div class="k">Posi&#231;&#227;o 3D</div><div class="v">{{World}}</div></div>
<div class="kv"><div class="k">Dire&#231;&#227;o</div><div class="v">{{Dir}}</div></div>
<div id="at_reloads" class="check" data-class-on="ReloadsOn" at-act="reloads"><span class="box"></span>Reloads</div>
</div>
<div data-if="TabCam">
<div class="check" data-class-on="CamOn" at-act="cam-toggle"><span class="box"></span>C&#226;mera solta</div>
<div class="kv"><div class="k">Coordenada da c&#226;mera</div><div class="v">{{CamCoord}}</div></div>
<div class="kv"><div class="k">Posi&#231;&#227;o 3D</div><div class="v">{{CamWorld}}</div></div>
<div class="form">X<input type="text" id="at_x" maxlength="3" value=""/>Y<input type="text" id="at_y" maxlength="3" value=""/>
<div class="btn" at-act="cam-go">Ir</div><div class="btn" at-act="cam-home">Personagem</div></div>
<div class="form">Velocidade<div class="btn" at-act="cam-slow">&#8722;</div><div class="v">{{CamSpeed}}</div><div class="btn" at-act="cam-fast">+</div></div>
<div class="hint">Setas movem, Shift acelera, Page Up e Page Down sobem e descem. O personagem fica parado.</div>
</div>
<div data-if="TabObj">
<div class="chips"><div id="at_pick" class="btn" data-class-on="ObjPick" at-act="pick">Selecionar com o mouse</div>
<div class="btn" at-act="self">Meu personagem</div><div class="btn" at-act="obj-clear">Limpar</div></div>
<div class="kv"><div class="k">Alvo</div><div class="v">{{ObjName}}</div></div>
<div class="kv"><div class="k">Modelo</div><div class="v">{{ObjInfo}}</div></div>
<div class="check" data-class-on="ShowBones" at-act="bones"><span class="box"></span>Mostrar ossos</div>
<div class="check" data-class-on="BoneNames" at-act="bonenames"><span class="box"></span>Mostrar &#237;ndice e nome de todos os ossos</div>
<div class="list"><div class="row" data-for="r : BoneRows" data-class-sel="r.Sel" data-attr-at-act="r.Act">{{r.Text}}</div></div>
<div class="hint">{{FxHint}}</div>
</div>
<div data-if="TabFx">
<div class="chips"><div class="btn" data-class-on="Fam0" at-act="fam-0">Sprite</div><div class="btn" data-class-on="Fam1" at-act="fam-1">Part&#237;cula</div>
<div class="btn" data-class-on="Fam2" at-act="fam-2">Effect</div><div class="btn" data-class-on="Fam3" at-act="fam-3">Joint</div>
<div id="at_fam4" class="btn" data-class-on="Fam4" at-act="fam-4">RenderMesh</div></div>
<div class="kv"><div class="k">Alvo</div><div class="v">{{ObjName}}</div></div>
<div data-if="NotMesh">
<div class="chips"><div class="btn" data-class-on="Where0" at-act="where-0">Osso selecionado</div><div class="btn" data-class-on="Where1" at-act="where-1">Ponto da c&#226;mera</div></div>
<div class="form">Filtro<input type="text" class="wide" id="at_fxf" maxlength="32" value=""/></div>
<div class="list short"><div class="row" data-for="r : FxRows" data-class-sel="r.Sel" data-attr-at-act="r.Act">{{r.Text}}</div></div>
<div class="form"><div class="btn" at-act="fx-prev">Anterior</div><div class="v">{{FxName}}</div><div class="btn" at-act="fx-next">Pr&#243;ximo</div></div>
<div class="kv"><div class="k">Posi&#231;&#227;o na lista</div><div class="v">{{FxPos}}</div></div>
<div class="form">SubType<input type="text" id="at_sub" maxlength="4" value="0"/>at&#233;<input type="text" id="at_submax" maxlength="4" value="5"/>Escala<input type="text" id="at_scale" maxlength="5" value="1"/></div>
</div>
<div data-if="IsMesh">
<div class="form"><div class="btn" at-act="fx-prev">Anterior</div><div class="v">{{FxName}}</div><div class="btn" at-act="fx-next">Pr&#243;ximo</div></div>
<div class="chips"><div class="btn" data-for="f : FlagRows" data-class-on="f.Sel" data-attr-at-act="f.Act">{{f.Text}}</div></div>
<div class="form">BlendMesh<input type="text" id="at_blend" maxlength="3" value="-1"/>Luz<input type="text" id="at_blendl" maxlength="5" value="1"/>U<input type="text" id="at_u" maxlength="5" value="0"/>V<input type="text" id="at_v" maxlength="5" value="0"/></div>
</div>
<div class="form">R<input type="text" id="at_r" maxlength="4" value="1"/>G<input type="text" id="at_g" maxlength="4" value="1"/>B<input type="text" id="at_b" maxlength="4" value="1"/>Tempo (ms)<input type="text" id="at_interval" maxlength="5" value="1200"/></div>
<div class="chips"><div class="btn" at-act="fx-apply">Aplicar</div><div id="at_fxcont" class="btn" data-class-on="FxCont" at-act="fx-cont">Cont&#237;nuo</div>
<div class="btn" data-class-on="FxLoop" at-act="fx-loop">Loop de efeitos</div><div class="btn" data-class-on="FxVarLoop" at-act="fx-varloop">Loop de vari&#225;veis</div>
<div class="btn" at-act="fx-clear">Limpar efeitos</div></div>
<div class="hint">{{FxHint}}</div>
<div class="form">Pulados no loop por terem travado: {{SkipCount}}<div class="btn" at-act="skip-clear">Zerar</div></div>
</div>
<div data-if="TabInsp">
<div class="chips"><div class="btn" data-class-on="KindItem" at-act="kind-item">Item</div><div class="btn" data-class-on="KindNpc" at-act="kind-npc">NPC</div>
<div class="btn" data-class-on="ObjPick" at-act="pick">Selecionar com o mouse</div><div class="btn" at-act="self">Meu personagem</div></div>
<div class="form">Buscar<input type="text" class="wide" id="at_search" maxlength="32" value=""/>Level<input type="text" class="small" id="at_lvl" maxlength="2" value="0"/>
<div class="btn" data-class-on="PreviewExc" at-act="exc">Excelente</div></div>
<div class="list short"><div class="row" data-for="r : SearchRows" data-attr-at-act="r.Act">{{r.Text}}</div></div>
<div class="kv"><div class="k">Alvo</div><div class="v">{{ObjName}}</div></div>
<div class="form">Entradas capturadas: {{CapCount}}<div class="btn" at-act="cap-clear">Limpar lista</div></div>
<div class="list tall"><div class="cap" data-for="r : CapRows">{{r.Text}}</div></div>
<div class="hint">{{FxHint}}</div>
<div class="hint">A lista acumula em tempo real o que o jogo desenha para o alvo. Osso marcado como aprox. foi deduzido pela posi&#231;&#227;o.</div>
</div>
</div>
</body>
</rml>
)";
  // The raw literal above ends at the first closing parenthesis followed directly by a double
  // quote, so markup added to it must not contain that pair.
  return rml;
}

// One list serves both as the data of the reload bar and as its public order, so code that walks
// the buttons by name can use the same source as the markup. Each entry becomes the suffix of an
// element id, the action value and the visible label at once.
const std::vector<std::string>& AdminReloadSets() {
  // Names go into the markup unescaped, so keep them to plain lowercase letters without quotes,
  // spaces, ampersands or angle brackets, and keep them unique, because a duplicate would give two
  // elements the same id. A new entry needs no change to the markup: the row is 720dp wide and
  // wraps.
  static const std::vector<std::string> sets = {"cashshop", "chaosmix", "character", "command", "common", "custom",
                                                "event",    "eventitembag", "hack",   "item",    "monster", "move",
                                                "quest",    "shop",     "skill",     "util",    "bots",    "all"};
  return sets;
}

// Unlike the panel, this text depends on AdminReloadSets, but it is also built only once. That is
// sound because the list is constant; a list that changed at run time would not show up here after
// the first call.
const std::string& AdminReloadRml() {
  // The lambda is called on the spot, so the loop runs once during the static's initialization and
  // later calls only return the finished string.
  static const std::string rml = [] {
    // The z-index of 29 puts the bar just below the admin panel, which has 30. The confirm, wait
    // and sent rules come after the hover rule and weigh the same, so a button in one of those
    // states keeps its state colour while the pointer is over it. Their place after danger matters
    // too: confirm and sent replace its border colour. The literal stops inside ar_row, which is
    // left open for the buttons.
    std::string text = R"(<rml>
<head>
<link type="text/rcss" href="Base.rcss"/>
<title>AdminReload</title>
<style>
div { display: block; }
body { font-family: Manrope; font-size: 12dp; color: #f3ecd8; pointer-events: none; z-index: 29; margin: 0; width: 100%; height: 100%; }
#ar_root { position: absolute; left: 0; right: 0; bottom: 120dp; display: flex; flex-direction: column; align-items: center; }
#ar_hint { font-size: 12dp; color: #f2d68f; margin-bottom: 4dp; }
#ar_row { display: flex; flex-wrap: wrap; justify-content: center; width: 720dp; }
.ar-b { margin: 2dp; padding: 3dp 9dp; border-width: 1dp; border-color: #c9a24a8c; border-radius: 4dp; background-color: #121a33f2;
  color: #ffffff; cursor: pointer; pointer-events: auto; }
.ar-b:hover { background-color: #2b3a66f7; }
.ar-b.danger { border-color: #ff8a66; color: #ffd9cc; }
.ar-b.confirm { background-color: #a5301af7; border-color: #ffffff; color: #ffffff; }
.ar-b.wait { background-color: #6b5a1ff7; }
.ar-b.sent { background-color: #1f7a43f7; border-color: #7dffb0; }
</style>
</head>
<body data-model="AdminReloadData">
<div id="ar_root">
<div id="ar_hint">{{Hint}}</div>
<div id="ar_row">
)";
    // Follows the list order, which is therefore the order on screen from left to right and then
    // row by row.
    for (const std::string& name : AdminReloadSets()) {
      // Only the starting look is decided here; the class gives these two a warning border. The
      // names are compared as whole words, so renaming either entry in the list without this line
      // would lose the mark.
      const bool danger = name == "monster" || name == "all";
      // For "monster" this yields the id ar_monster, the classes "ar-b danger", the action monster
      // and the label monster; for "item" the class is just ar-b. The ar_ prefix is shared with
      // ar_root, ar_hint and ar_row, so a set called root, hint or row would clash with the
      // layout's own elements.
      text += "<div id=\"ar_" + name + "\" class=\"ar-b" + (danger ? " danger" : "") + "\" ar-act=\"" + name + "\">" +
              name + "</div>\n";
    }
    // Closes ar_row and ar_root, then the body and the document, matching what the head literal
    // left open.
    text += "</div>\n</div>\n</body>\n</rml>\n";
    return text;
  }();
  return rml;
}

}  // namespace qxrml
