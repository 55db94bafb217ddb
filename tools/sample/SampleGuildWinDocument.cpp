/*
 * Produces the guild window's RmlUi document and four texture pictures, each written by its own
 * function. The document is one long literal with pieces from ShownAs spliced in where the model
 * supplies English words that the player should read in Portuguese. The pictures are painted from
 * lists of coloured boxes, then encoded as TGA and wrapped. The document draws with plain
 * background colours and refers to none of the pictures, so either half can be changed or written
 * without the other.
 */
#include "tools/sample/SampleGuildWinDocument.h"

#include <cstdint>
#include <vector>

#include "tools/sample/SampleShownWords.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::sample {

namespace {

// A rectangle in texels, measured from the picture's top left corner, with its fill colour and
// alpha.
struct GuildArtBox {
  int x, y, w, h;
  uint8_t r, g, b, a;
};

// A picture of one background colour with filled boxes and a 2-texel rim on each box.
std::vector<uint8_t> GuildArtPixels(int width, int height, const std::vector<GuildArtBox>& boxes) {
  // Zero bytes make everything outside the boxes fully transparent black. The cast comes first so
  // that the product is computed in size_t.
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4, 0);
  // Boxes are painted in list order and overwrite what lies below, alpha included, without
  // blending. The lists in use hold no overlapping boxes, so their order does not show.
  for (const GuildArtBox& box : boxes) {
    // Clipping covers only the bottom and, in the inner loop, the right edge; x and y have to be
    // zero or more, since a negative value would index outside the buffer.
    for (int y = box.y; y < box.y + box.h && y < height; ++y) {
      for (int x = box.x; x < box.x + box.w && x < width; ++x) {
        // The rim is measured from the box's own edges, not the clipped ones, so a box cut off by
        // the picture has no rim on that side. A box 8 high starting at y = 348 has rim rows 348,
        // 349, 354 and 355 and fill in 350 to 353; one of 4 texels or less is all rim.
        const bool rim = x < box.x + 2 || y < box.y + 2 || x >= box.x + box.w - 2 || y >= box.y + box.h - 2;
        uint8_t* px = &pixels[(static_cast<size_t>(y) * width + x) * 4];
        // Halving the fill and adding a warm offset keeps the rim related to its box: 52, 64, 90
        // becomes 126, 112, 85. The largest results are 227, 207 and 167, so the casts lose
        // nothing.
        px[0] = rim ? static_cast<uint8_t>(box.r / 2 + 100) : box.r;
        px[1] = rim ? static_cast<uint8_t>(box.g / 2 + 80) : box.g;
        px[2] = rim ? static_cast<uint8_t>(box.b / 2 + 40) : box.b;
        px[3] = box.a;
      }
    }
  }
  return pixels;
}

// The name comes without folder or extension; both are added here. The pixels pass through the TGA
// encoder before the wrapper, since the prefix belongs in front of the finished TGA data.
void WriteGuildArt(const std::filesystem::path& root, const char* name, int width, int height,
                   const std::vector<GuildArtBox>& boxes) {
  test::WriteFileUnder(root, std::string("Data/Interface/GuildCV/") + name + ".OZT",
                       test::WrapImage(test::EncodeTga(width, height, 4, GuildArtPixels(width, height, boxes), true),
                                       test::kOztPrefix));
}

// The words the model gives in English for a rank's rights and the garden's panels.
const std::vector<ShownWord> kYesNo = {{"true", "sim"}, {"false", "não"}};
// One list serves all three garden menu slots, because the caption of each slot comes from the
// model (GmText0 to GmText2) and not from the document. Like kYesNo, it is filled during start-up,
// so the document text must not be requested from a static initialiser in another source file.
const std::vector<ShownWord> kGardenPanels = {{"Garden", "Jardim"}, {"Oracle", "Oráculo"}, {"Shrine", "Santuário"}};

}  // namespace

// Builds the text by closing the raw literal, adding a ShownAs piece and opening the literal
// again. Only a closing parenthesis followed by the delimiter and a quote ends a piece, so quotes
// and parentheses in the markup need no escaping. The left side of each word pair must stay
// exactly as the model gives it, and only the right side is for the player. gm-act values such as
// tab:0 are identifiers, not captions, and stay as they are when wording changes. The oracle's
// buttons carry obuff:1 to obuff:3, while their BuffCls and BuffText names count from 0.
std::string SampleGuildWinDocumentText() {
  // data-attr-class replaces the whole class attribute, so expressions repeat the base class, as
  // in 'menu ' + MenuCls0. Where they do not (m.Cls, ThumbCls, BuyZenCls), the model has to supply
  // every class; the .buy.gb rule likewise applies only if i.BuyCls brings gb. Conditions write
  // &amp;&amp; because they sit in markup attributes. The body ignores the pointer and #gw takes
  // it back, so clicks beside the window pass through. The scroll thumb is 7.37% high between
  // arrows ending at 19.91% and starting at 83.48%, so SbG has to stay within 19.91% to 76.11%.
  return R"rml(<rml>
<head>
<title>GuildWin</title>
<style>
body { display: block; width: 100%; height: 100%; margin: 0; font-family: sans; pointer-events: none; color: #e6e6e6; }
div { display: block; }
#gw { position: absolute; background-color: #101620; border: 2px #b08a3c; pointer-events: auto; overflow: hidden; }
#gw_title { position: absolute; left: 0; top: 1%; width: 100%; text-align: center; font-weight: bold; color: #e6e6e6; }
#gw_x { position: absolute; right: 1%; top: 1%; width: 4%; height: 5%; text-align: center; color: #ff9a8a; }
.menu { position: absolute; left: 3%; width: 22%; height: 6%; text-align: center; background-color: #26303e; }
.mn { color: #ebebeb; }
.mn.on { background-color: #5a4420; color: #ffe6a0; }
.mn.off { color: #787878; }
.page { position: absolute; left: 28%; top: 12%; width: 70%; height: 78%; }
.card { position: absolute; left: 0; top: 0; width: 100%; height: 24%; background-color: #1a2230; }
.cl { display: block; margin-left: 2%; }
.gname { color: #ffd678; font-weight: bold; }
#gw_mark { position: absolute; left: 82.77%; top: 20.28%; width: 3.47%; height: 4.19%; border: 1px #b08a3c; }
.list { position: absolute; left: 0; top: 26%; width: 72%; height: 62%; background-color: #0c1018; }
.row { display: block; height: 6%; }
.row.offline { color: #8c8c8c; }
.row.sel { background-color: #3c3418; }
/* Room for a ten-letter name, the longest position ("Mestre de batalha"),
   the server and the two scores. */
.c1 { position: absolute; left: 2%; }
.c2 { position: absolute; left: 28%; }
.c3 { position: absolute; left: 71%; }
.c4 { position: absolute; left: 81%; }
.side { position: absolute; left: 74%; width: 26%; height: 7%; text-align: center; background-color: #2a3446; }
.sb.off { color: #6e6e6e; }
.sb.org { background-color: #4a3418; }
.gb { position: absolute; text-align: center; background-color: #34405a; height: 7%; }
.gb.off { color: #6e6e6e; background-color: #20283a; }
.gb.dark { background-color: #28324a; }
.upd { position: absolute; left: 0; top: 90%; width: 100%; color: #a0a0a0; }
.tax { position: absolute; left: 0; width: 100%; height: 8%; }
.thumb { position: absolute; width: 3%; height: 80%; background-color: #d8b060; }
.thumb.ro { background-color: #6e6e6e; }
.rrow { display: block; height: 5.5%; }
.rrow.even { background-color: #141c28; }
.rrow.mine { color: #ffd678; }
.hint { position: absolute; left: 2%; top: 76%; width: 96%; text-align: center; color: #aaaaaa; }
#gw_popup { position: absolute; left: 20%; top: 20%; width: 60%; height: 55%; background-color: #0a0e16f8; border: 1px #b08a3c; }
.nb { display: block; margin: 1%; color: #e1e1e1; }
.nb.last { background-color: #ffffff16; }
.glist { position: absolute; left: 0; top: 8%; width: 90%; height: 92%; }
.grow { position: relative; display: block; height: 24%; margin-bottom: 2px; background-color: #161e2a; }
.grow.dim { color: #7a7a7a; }
.gl { display: block; margin-left: 2%; white-space: nowrap; }
.gdesc { display: block; margin-left: 2%; width: 76%; }
.gname2 { color: #ffd678; font-weight: bold; }
.gcol { position: absolute; left: 45%; }
.grank { position: absolute; left: 62%; }
.gvc { color: #f0aa46; }
.rk-ok { color: #8cd28c; }
.rk-no { color: #dc6e6e; }
.desc-ok { color: #d2d2d2; }
.desc-no { color: #7a7a7a; }
.zen-ok { color: #ffeea1; }
.zen-no { color: #dc6e6e; }
.buy.gb { left: 78.5%; width: 20.5%; top: 30%; height: 40%; }
.gsb { position: absolute; left: 92.8%; width: 2.2%; background-color: #46505e; text-align: center; }
.gthumb { position: absolute; left: 92.8%; width: 2.2%; height: 7.37%; background-color: #8a96aa; }
.bf { position: absolute; top: 34%; width: 30%; height: 8%; text-align: center; background-color: #26303e; }
.bf.on { background-color: #5a4420; color: #ffe6a0; }
.w-on { color: #dc6e6e; }
.w-off { color: #8cd28c; }
.price-ok { color: #ffeea1; }
.price-no { color: #dc6e6e; }
#gw_dim { position: absolute; left: 0; top: 0; width: 100%; height: 100%; background-color: #0000005a; }
#gw_buy { position: absolute; left: 27.1%; top: 29.5%; width: 46.4%; height: 32.2%; background-color: #141a26fa; border: 1px #b08a3c; }
</style>
</head>
<body data-model="GuildWinData" data-style-font-size="Fs">
<div id="gw" data-style-left="L" data-style-top="T" data-style-width="W" data-style-height="H">
  <div id="gw_title">Gerenciar Guild</div>
  <div id="gw_x" gm-act="close">X</div>
  <div data-if="!Garden">
    <div class="menu" style="top: 18%;" data-attr-class="'menu ' + MenuCls0" gm-act="tab:0">Guild</div>
    <div class="menu" style="top: 27%;" data-attr-class="'menu ' + MenuCls1" gm-act="tab:1">Nível</div>
    <div class="menu" style="top: 36%;" data-attr-class="'menu ' + MenuCls2" gm-act="tab:2">Orçamento</div>
    <div class="menu" style="top: 45%;" data-attr-class="'menu ' + MenuCls3" gm-act="tab:3">Ranking</div>
    <div style="position: absolute; left: 1%; top: 60%; width: 26%; text-align: center; white-space: nowrap;">{{ZenText}}</div>
  </div>
  <div class="page" data-if="!Garden &amp;&amp; Tab0">
    <div class="card">
      <div class="cl gname">{{GName}}</div>
      <div class="cl">{{GMembers}}</div>
      <div class="cl">{{GRank}}</div>
      <div class="cl">{{GAlliance}}</div>
    </div>
    <div class="list">
      <div data-for="m : Members" data-attr-class="m.Cls" data-attr-gm-act="m.Act">
        <span class="c1">{{m.Name}}</span><span class="c2">)rml" + ShownAs("m.Role", {{"Master", "Mestre"}, {"Assistant", "Assistente"}, {"Battle Master", "Mestre de batalha"}, {"Member", "Membro"}}) + R"rml(</span><span class="c3">{{m.Srv}}</span><span class="c4">{{m.Res}}</span>
      </div>
    </div>
    <div class="side" style="top: 26%;" data-attr-class="'side ' + SideCls0" gm-act="announce">Anunciar</div>
    <div class="side" style="top: 35%;" data-attr-class="'side ' + SideCls1" gm-act="editpos">Cargo</div>
    <div class="side" style="top: 44%;" data-attr-class="'side ' + SideCls2" gm-act="remove">Remover</div>
    <div class="side" style="top: 53%;" data-attr-class="'side ' + SideCls3" gm-act="gardentp">Jardim</div>
    <div class="gb" style="left: 74%; top: 80%; width: 26%;" data-attr-class="'gb ' + LeaveCls" gm-act="leave">)rml" + ShownAs("LeaveText", {{"Disband", "Dissolver"}, {"Leave", "Sair"}}) + R"rml(</div>
    <div class="upd">{{Updated}}</div>
  </div>
  <div class="page" data-if="!Garden &amp;&amp; Tab1">
    <div class="cl gname">{{GNameOnly}}</div>
    <div class="cl">Nível {{RankNum}} / Vagas {{Cap}} / Jardim )rml" + ShownAs("AllowGarden", kYesNo) + R"rml( / Cerco )rml" + ShownAs("AllowCs", kYesNo) + R"rml(</div>
    <div data-if="HasNext">
      <div class="cl">Próximo: Vagas {{NCap}} / Jardim )rml" + ShownAs("NGarden", kYesNo) + R"rml( / Cerco )rml" + ShownAs("NCs", kYesNo) + R"rml( / {{NPrice}} Zen</div>
      <div class="cl" data-for="q : ReqItems" data-attr-gm-tip="q.Tip">{{q.Name}} x{{q.Qty}}</div>
    </div>
    <div class="gb" style="left: 30%; top: 70%; width: 40%;" data-attr-class="'gb ' + UpCls" data-attr-gm-tip="UpTip" gm-act="uprank">)rml" + ShownAs("UpText", {{"Upgrade Rank", "Subir nível"}}) + R"rml(</div>
  </div>
  <div class="page" data-if="!Garden &amp;&amp; Tab2">
    <div class="tax" style="top: 10%;" gm-tip="tax0">Saque {{Tax0}}<div data-attr-class="ThumbCls" data-style-left="TaxL0"></div></div>
    <div class="tax" style="top: 22%;" gm-tip="tax1">Venda {{Tax1}}<div data-attr-class="ThumbCls" data-style-left="TaxL1"></div></div>
    <div class="tax" style="top: 34%;" gm-tip="tax2">Recompensa {{Tax2}}<div data-attr-class="ThumbCls" data-style-left="TaxL2"></div></div>
    <div class="gb" style="left: 60%; top: 48%; width: 30%;" data-attr-class="'gb ' + TaxSaveCls" gm-act="taxsave">Salvar</div>
    <div class="gb" style="left: 0; top: 62%; width: 50%; background-color: #0c1018;" gm-act="depfocus">{{DepText}}</div>
    <div class="gb" style="left: 60%; top: 62%; width: 30%;" data-attr-class="'gb ' + DepCls" gm-act="deposit">Depositar</div>
  </div>
  <div class="page" data-if="!Garden &amp;&amp; Tab3">
    <div class="gb" style="left: 0; top: 0; width: 24%;" gm-act="rtype:0">Orçamento</div>
    <div class="gb" style="left: 25%; top: 0; width: 24%;" gm-act="rtype:1">DC</div>
    <div class="gb" style="left: 50%; top: 0; width: 24%;" gm-act="rtype:2">Cerco</div>
    <div class="gb" style="left: 75%; top: 0; width: 24%;" gm-act="rtype:3">Guerra</div>
    <div style="position: absolute; left: 0; top: 10%; width: 100%; height: 78%;">
      <div data-for="r : Ranks" data-attr-class="r.Cls"><span class="c1">{{r.Name}}</span><span class="c3">{{r.Value}}</span></div>
      <div class="cl" data-if="RankEmpty">-</div>
    </div>
    <div class="upd">{{RankUpdated}}</div>
  </div>
  <div data-if="Garden">
    <div class="menu" style="top: 18%;" data-if="GmShow0" data-attr-class="'menu ' + GmCls0" data-attr-gm-act="GmAct0">)rml" + ShownAs("GmText0", kGardenPanels) + R"rml(</div>
    <div class="menu" style="top: 27%;" data-if="GmShow1" data-attr-class="'menu ' + GmCls1" data-attr-gm-act="GmAct1">)rml" + ShownAs("GmText1", kGardenPanels) + R"rml(</div>
    <div class="menu" style="top: 36%;" data-if="GmShow2" data-attr-class="'menu ' + GmCls2" data-attr-gm-act="GmAct2">)rml" + ShownAs("GmText2", kGardenPanels) + R"rml(</div>
  </div>
  <div class="page" data-if="Garden">
    <div class="cl gname">{{BudgetText}}</div>
    <div class="glist" data-if="GTab0">
      <div data-for="i : Shop" data-attr-class="i.Dim ? 'grow dim' : 'grow'">
        <div class="gl"><span class="gname2">{{i.Name}}</span><span class="grank" data-attr-class="'grank ' + i.RankCls">{{i.RankText}}</span></div>
        <div class="gl"><span data-attr-class="i.ZenCls">{{i.Zen}}</span><span class="gcol gvc">{{i.VCoin}}</span></div>
        <div class="gdesc" data-attr-class="'gdesc ' + i.DescCls">{{i.Desc}}</div>
        <div data-attr-class="'buy ' + i.BuyCls" data-attr-gm-act="i.Act">)rml" + ShownAs("i.BuyText", {{"Buy", "Comprar"}}) + R"rml(</div>
      </div>
    </div>
    <div data-if="GTab1 &amp;&amp; OracleHas">
      <div class="cl" style="margin-top: 4%;">{{OracleText}}</div>
      <div class="cl" data-attr-class="'cl ' + OracleWaitCls">{{OracleWait}}</div>
      <div class="bf" style="left: 0;" data-attr-class="BuffCls0" gm-act="obuff:1">{{BuffText0}}</div>
      <div class="bf" style="left: 33%;" data-attr-class="BuffCls1" gm-act="obuff:2">{{BuffText1}}</div>
      <div class="bf" style="left: 66%;" data-attr-class="BuffCls2" gm-act="obuff:3">{{BuffText2}}</div>
      <div class="gb" style="left: 5%; top: 50%; width: 40%;" data-attr-class="OracleBtnCls" gm-act="oself">Para mim</div>
      <div class="gb" style="left: 55%; top: 50%; width: 40%;" data-attr-class="OracleBtnCls" gm-act="oguild">Para a guild online</div>
      <div class="cl" style="position: absolute; top: 64%;">{{MyBuff}}</div>
    </div>
    <div data-if="GTab2 &amp;&amp; ShrineHas">
      <div class="cl" style="margin-top: 4%;">{{ShrineText}}</div>
      <div class="cl gname">{{ShrineLevel}}</div>
      <div data-if="!ShrineMaxed">
        <div class="cl">Próximo nível: {{ShrineBonus}}</div>
        <div class="cl">Preço: <span data-attr-class="ShrinePriceCls">{{ShrinePrice}}</span> Zen</div>
        <div class="gb" style="left: 30%; top: 50%; width: 40%;" data-attr-class="ShrineBtnCls" gm-act="shrineup">Melhorar</div>
      </div>
    </div>
  </div>
  <div data-if="Garden &amp;&amp; GTab0">
    <div class="gsb" style="top: 17.4%; height: 2.51%;" gm-act="sup">^</div>
    <div class="gsb" style="top: 83.48%; height: 2.51%;" gm-act="sdn">v</div>
    <div class="gthumb" data-style-top="SbG"></div>
  </div>
  <div class="gb" style="left: 79%; top: 92%; width: 18%;" gm-act="close">Fechar</div>
  <div id="gw_dim" data-if="BuyPopup">
    <div id="gw_buy">
      <div class="cl gname" style="text-align: center; margin-top: 4%;">Comprar</div>
      <div class="cl" style="text-align: center; margin-top: 6%; color: #f0b932;">{{BuyName}}</div>
      <div class="gb" style="left: 10%; top: 40%; width: 80%; height: 12%;" data-attr-class="BuyZenCls" gm-act="buyzen">{{BuyZen}}</div>
      <div class="gb" style="left: 10%; top: 58%; width: 80%; height: 12%; color: #f0aa46;" gm-act="buyvc">{{BuyVc}}</div>
      <div class="gb" style="left: 30%; top: 78%; width: 40%; height: 12%;" gm-act="buycancel">Cancelar</div>
    </div>
  </div>
  <div id="gw_popup" data-if="Popup">
    <div class="cl gname">Avisos da guild</div>
    <div data-for="n : Notices" data-attr-class="n.Cls">{{n.Text}}</div>
    <div class="cl" data-if="NoticeEmpty">Nenhum aviso.</div>
    <div class="cl hint" data-if="IsMaster">Master: digite @&gt;aviso no chat para avisar a guild.</div>
    <div class="gb" style="left: 35%; top: 88%; width: 30%;" gm-act="popclose">Fechar</div>
  </div>
</div>
</body>
</rml>
)rml";
}

void WriteSampleGuildWinDocument(const std::filesystem::path& root) {
  // The text holds accented letters such as those in "Nível", and RmlUi reads documents as UTF-8,
  // so this source has to be saved and compiled with UTF-8 string literals.
  test::WriteTextUnder(root, "Data/UI/GuildWin.rml", SampleGuildWinDocumentText());
}

// Each picture is a 1024 x 1024 sheet whose rectangles are fixed places. Moving a box here moves
// only the paint, so code that cuts pieces out of a sheet needs the same coordinates. Whatever no
// box covers stays transparent.
void WriteSampleGuildArt(const std::filesystem::path& root) {
  // A single panel from the top left corner, slightly see-through at alpha 240. It leaves 14
  // columns on the right and 174 rows at the bottom empty.
  WriteGuildArt(root, "frame", 1024, 1024, {{0, 0, 1010, 850, 16, 22, 32, 240}});
  // The first four boxes are button strips 38 high at a pitch of 40 (y = 257, 297, 337, 377),
  // which leaves two transparent rows between them. The two 26 x 26 squares at x = 432 keep the
  // same gap: the first ends at 407 and the second starts at 409.
  WriteGuildArt(root, "manager", 1024, 1024,
                {{1, 257, 154, 38, 52, 64, 90, 255},
                 {1, 297, 154, 38, 80, 96, 130, 255},
                 {1, 337, 154, 38, 110, 84, 40, 255},
                 {1, 377, 154, 38, 40, 40, 44, 255},
                 {432, 381, 26, 26, 120, 40, 40, 255},
                 {432, 409, 26, 26, 190, 60, 60, 255},
                 {2, 2, 414, 36, 70, 54, 28, 255},
                 {0, 40, 622, 216, 22, 28, 40, 230},
                 // The value boxes, the zen strip and the deposit field.
                 {158, 258, 87, 40, 30, 36, 48, 255},
                 {158, 300, 470, 44, 34, 30, 22, 255},
                 {156, 348, 299, 30, 12, 14, 18, 255},
                 // The scroll bar's arrows and thumb.
                 {265, 381, 26, 26, 70, 80, 100, 255},
                 {292, 381, 26, 26, 70, 80, 100, 255},
                 {320, 381, 26, 62, 110, 120, 140, 255},
                 // The panel of the announcement and the purchase dialog.
                 {7, 505, 610, 350, 20, 26, 38, 250}});
  // Spacing is tighter here. Of the three 172 x 36 strips, the first ends at 597, one row before
  // the second, while the second ends at 634 exactly where the third begins, so those two rims
  // touch. Making a strip higher would paint over its neighbour.
  WriteGuildArt(root, "window", 1024, 1024,
                {{0, 561, 172, 36, 60, 74, 100, 255},
                 {0, 598, 172, 36, 120, 92, 40, 255},
                 {0, 634, 172, 36, 36, 44, 60, 255},
                 {312, 598, 138, 35, 120, 92, 40, 255},
                 {312, 634, 138, 35, 44, 52, 70, 255},
                 // The member list's header and the guild card.
                 {0, 531, 358, 29, 60, 50, 30, 255},
                 {354, 0, 246, 298, 26, 32, 46, 245},
                 // The position icons (master, assistant, battle master) and the row markers.
                 {354, 322, 22, 22, 230, 190, 60, 255},
                 {378, 322, 24, 22, 150, 170, 210, 255},
                 {404, 322, 20, 22, 200, 90, 70, 255},
                 {548, 322, 24, 22, 60, 66, 80, 255},
                 {574, 322, 24, 22, 200, 160, 70, 255},
                 // The rank pill and zen box, the tax track and its two grips.
                 {0, 736, 172, 32, 28, 30, 36, 255},
                 {354, 348, 198, 8, 90, 80, 60, 255},
                 {354, 360, 26, 38, 220, 170, 70, 255},
                 {410, 360, 26, 38, 110, 110, 110, 255}});
  // The three fills repeat colours of the window sheet (36, 44, 60 and 120, 92, 40 for the strips,
  // 60, 50, 30 for the header), so a change of tone there has to be made here as well to keep them
  // matching.
  WriteGuildArt(root, "ranking", 1024, 1024,
                {{0, 0, 118, 40, 36, 44, 60, 255},
                 {361, 0, 117, 42, 120, 92, 40, 255},
                 {0, 538, 592, 40, 60, 50, 30, 255}});
}

}  // namespace qx::sample
