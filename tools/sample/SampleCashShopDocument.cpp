/*
 * Supplies a cash shop screen as two constant texts, a document and its style sheet, and writes
 * both into a sample folder. The document holds no data of its own: it reads everything from the
 * model "CashShopData" and sends clicks back as that model's events. One flag, Vault, switches
 * between the shop view and the storage view, which occupy the same area. Class names and ids are
 * the contract between the two texts, and some classes reach the document only through model
 * values, so the texts have to be changed together.
 */
#include "tools/sample/SampleCashShopDocument.h"

#include <vector>

#include "tools/writers/GameFolderWriter.h"

namespace qx::sample {

// The model must offer every name used here before the document is loaded, along with the events.
// Most lists carry the value that their click event hands back: a click on a card calls
// OnCard(d.Idx), and a storage row passes r.Line. The page arrows send a step of -1 or 1, whereas
// a page number sends q.Idx, the same value it displays. Limits at the first and last page are
// left to the handler, since both arrows stay clickable at either end.
std::string SampleCashShopDocumentText() {
  // The raw string needs its "rml" delimiter, since event attributes such as OnVault() end in a
  // parenthesis and a quote. For balances and tooltip lines, data-attr-class sets the whole class
  // attribute, so the model has to supply complete values such as "coin on" or "text-color-blue",
  // not just the state. In the storage view the use button and the note stand outside the HasStore
  // block and therefore remain visible when no item is selected, with StoreHint taking the place
  // of the item's details.
  return R"rml(<rml>
<head>
<title>CashShop</title>
<link type="text/rcss" href="CashShop.rcss"/>
</head>
<body data-model="CashShopData">
<div id="cs">
  <div id="cs_zones">
    <div class="zone" cs="1" data-for="z : Zones" data-class-on="z.On" data-event-click="OnZone(z.Idx)">{{z.Name}}</div>
    <div id="cs_vault" class="zone" cs="1" data-class-on="Vault" data-event-click="OnVault()">{{VaultText}} ({{VaultCount}})</div>
  </div>
  <div id="cs_close" cs="1" data-event-click="OnClose()">X</div>
  <div id="cs_coins">
    <div data-for="c : Coins" data-attr-class="c.Cls">{{c.Label}} <span class="amount">{{c.Value}}</span></div>
    <div id="cs_refresh" cs="1" data-event-click="OnRefresh()">{{RefreshText}}</div>
  </div>
  <div id="cs_shop" data-if="!Vault">
    <div id="cs_cats">
      <div class="cat" cs="1" data-for="k : Cats" data-style-background-color="k.Bg" data-style-border-color="k.Border"
        data-style-color="k.Color" data-event-click="OnCat(k.Idx)">{{k.Name}} <span class="count">{{k.Count}}</span></div>
    </div>
    <div id="cs_cards">
      <div class="card" cs="1" data-for="d : Cards" data-class-on="d.On" data-class-left="d.Left"
        data-style-background-color="d.Bg" data-style-border-color="d.Border" data-event-click="OnCard(d.Idx)">
        <div class="band" data-style-background-color="d.Band"></div>
        <item class="card_item" data-attr-type="d.Item"></item>
        <div class="hot" data-if="d.Hot">HOT</div>
        <div class="card_name" data-class-long="d.Long">{{d.Name}}</div>
        <div class="card_sub">{{d.Sub}}</div>
        <div class="card_price"><span class="from">{{d.From}}</span> {{d.Price}} <span class="unit">{{d.Unit}}</span></div>
        <div class="tip">
          <div data-for="t : d.Tip" data-attr-class="t.Cls">{{t.T}}</div>
          <div class="tip_price">{{d.TipPrice}}</div>
        </div>
      </div>
      <div class="empty" data-if="Cards.size == 0">{{EmptyText}}</div>
    </div>
    <div id="cs_pages" data-if="HasPages">
      <div class="pg" cs="1" data-event-click="OnPageStep(-1)">&lt;</div>
      <div class="pg" cs="1" data-for="q : Pages" data-class-on="q.On" data-event-click="OnPage(q.Idx)">{{q.Idx}}</div>
      <div class="pg" cs="1" data-event-click="OnPageStep(1)">&gt;</div>
    </div>
    <div id="cs_detail" data-if="HasSel">
      <div id="cs_selcat" data-style-color="SelColor">{{SelCat}}</div>
      <div id="cs_selname" data-class-long="SelLong">{{SelName}} <span class="hot" data-if="SelHot">HOT</span></div>
      <item id="cs_selitem" data-attr-type="SelItem"></item>
      <div id="cs_lines">
        <div class="line" data-for="l : SelLines">{{l.T}}</div>
        <div class="line more">{{SelMore}}</div>
      </div>
      <div id="cs_opts" data-if="HasOpts" data-class-grid="OptGrid">
        <div class="optlabel">{{OptLabel}}</div>
        <div class="opt" cs="1" data-for="o : Opts" data-class-on="o.On" data-event-click="OnOpt(o.Idx)">{{o.Label}} <span class="unit">{{o.Price}}</span></div>
      </div>
      <div id="cs_period" data-if="Period != ''">{{PeriodLabel}}: {{Period}}</div>
      <div id="cs_price">{{SelTipPrice}}</div>
      <div id="cs_buy" class="btn" cs="1" data-event-click="OnBuy()">{{BuyText}}</div>
      <div id="cs_gift" class="btn" cs="1" data-if="CanGift" data-event-click="OnGift()">{{GiftText}}</div>
    </div>
  </div>
  <div id="cs_store" data-if="Vault">
    <div id="cs_subs">
      <div class="sub" cs="1" data-for="s : Subs" data-class-on="s.On" data-event-click="OnSub(s.Idx)">{{s.Name}}</div>
    </div>
    <div id="cs_head"><span class="c1">{{HeadItem}}</span><span class="c2">{{HeadPeriod}}</span></div>
    <div id="cs_rows">
      <div class="row" cs="1" data-for="r : Rows" data-class-on="r.On" data-event-click="OnRow(r.Line)">
        <span class="c1">{{r.Name}}</span><span class="c2">{{r.Period}}</span></div>
      <div class="empty" data-if="!HasRows">{{StoreEmpty}}</div>
    </div>
    <div id="cs_stpages" data-if="StPages > 1">
      <div class="pg" cs="1" data-event-click="OnStorePage(-1)">&lt;</div>
      <div class="pg">{{StPage}} / {{StPages}}</div>
      <div class="pg" cs="1" data-event-click="OnStorePage(1)">&gt;</div>
    </div>
    <div id="cs_stdetail">
      <div data-if="HasStore">
        <item id="cs_stitem" data-attr-type="StItem"></item>
        <div id="cs_stname">{{StName}}</div>
        <div class="line">{{QtyLabel}}: {{StQty}}</div>
        <div class="line">{{ValidLabel}}: {{StPeriod}}</div>
        <div class="line" data-if="StFrom != ''">{{FromLabel}}: {{StFrom}}</div>
        <div class="line">{{StMsg}}</div>
      </div>
      <div class="line" data-if="!HasStore">{{StoreHint}}</div>
      <div id="cs_use" class="btn" cs="1" data-event-click="OnUse()">{{UseText}}</div>
      <div id="cs_note">{{VaultNote}}</div>
    </div>
  </div>
</div>
</body>
</rml>
)rml";
}

// The document links this sheet alone, so basics have to be set here too, among them the body's
// font and block display for div, which RmlUi would otherwise lay out inline. The body ignores the
// pointer and #cs takes it back; as the panel is 89.4% high, the strip below it stays free for
// whatever lies underneath. The classes "coin" and "text-color-..." appear nowhere literally in
// the document, yet they are in use through the model's class values.
std::string SampleCashShopStyleText() {
  // The card sizes give five columns and two rows: five cards of 18.6% plus a 1% margin take 98%
  // of the width, and two of 48% take 96% of the height, which leaves room for margins and
  // borders. A tooltip opens to the right of its card; under "left" it starts at -230px, and its
  // 220px with padding and borders make 234px, so it ends 4px inside the card. Storage rows need
  // their fixed 20px height, because their two columns are positioned absolutely and add none.
  return R"rcss(body { display: block; width: 100%; height: 100%; margin: 0; font-family: sans; font-size: 13px; color: #e6e6e6; pointer-events: none; }
div { display: block; }
#cs { position: absolute; left: 0; top: 0; width: 100%; height: 89.4%; background-color: #0d1220fa; border: 2px #b08a3c; pointer-events: auto; overflow: hidden; }
#cs_zones { position: absolute; left: 2%; top: 2%; width: 86%; height: 6%; }
.zone { display: inline-block; width: 17%; height: 100%; margin-right: 1%; text-align: center; background-color: #1f2a3e; color: #c8c8c8; }
.zone.on { background-color: #5a4420; color: #ffe6a0; }
#cs_close { position: absolute; right: 1%; top: 2%; width: 4%; height: 6%; text-align: center; color: #ff9a8a; background-color: #3a1a1a; }
#cs_coins { position: absolute; left: 2%; top: 10%; width: 96%; height: 5%; }
.coin { display: inline-block; width: 22%; color: #b8b8b8; }
.coin.on { color: #ffd678; }
.amount { color: #ffffff; }
#cs_refresh { position: absolute; right: 0; top: 0; width: 14%; text-align: center; background-color: #26384e; }
#cs_shop { position: absolute; left: 0; top: 16%; width: 100%; height: 84%; }
#cs_cats { position: absolute; left: 2%; top: 0; width: 60%; height: 7%; }
.cat { display: inline-block; width: 23%; margin-right: 1%; text-align: center; border: 1px #ffffff12; }
.count { color: #9a9a9a; }
#cs_cards { position: absolute; left: 2%; top: 9%; width: 60%; height: 78%; display: flex; flex-wrap: wrap; align-content: flex-start; }
.card { display: block; position: relative; width: 18.6%; height: 48%; margin-right: 1%; margin-bottom: 1%; border: 1px #ffffff17; }
.band { position: absolute; left: 0; top: 0; width: 100%; height: 3px; }
.card_item { display: block; position: absolute; left: 10%; top: 6%; width: 80%; height: 42%; }
.hot { display: inline-block; position: absolute; right: 2px; top: 5px; padding: 0 3px; background-color: #c81e1e; color: #ffffff; font-size: 10px; }
#cs_selname .hot { position: static; }
.card_name { position: absolute; left: 4%; top: 52%; width: 92%; text-align: center; color: #ffffff; font-size: 12px; }
.card_name.long { font-size: 10px; }
.card_sub { position: absolute; left: 4%; top: 70%; width: 92%; text-align: center; color: #9fb4d8; font-size: 10px; }
.card_price { position: absolute; left: 4%; top: 84%; width: 92%; text-align: center; color: #ffd678; font-size: 12px; }
.from, .unit { color: #b0b0b0; font-size: 10px; }
.tip { display: none; position: absolute; left: 100%; top: 0; width: 220px; padding: 6px; background-color: #05080ff2; border: 1px #5a6a8a; }
.card.left .tip { left: -230px; }
.card:hover .tip { display: block; }
.text-color-blue { color: #8fb6ff; }
.text-color-white { color: #ffffff; }
.text-color-yellow { color: #ffd24a; }
.tip_price { color: #ffd678; margin-top: 4px; }
.empty { color: #9a9a9a; padding: 10px; }
#cs_pages { position: absolute; left: 2%; top: 89%; width: 60%; height: 7%; text-align: center; }
.pg { display: inline-block; min-width: 22px; margin-right: 4px; padding: 0 4px; background-color: #1f2a3e; text-align: center; }
.pg.on { background-color: #5a4420; color: #ffe6a0; }
#cs_detail { position: absolute; left: 64%; top: 0; width: 34%; height: 96%; background-color: #141b2c; border: 1px #2c3850; }
#cs_selcat { margin: 6px 8px 0 8px; font-size: 10px; }
#cs_selname { margin: 2px 8px; color: #ffffff; font-size: 15px; font-weight: bold; }
#cs_selname.long { font-size: 12px; }
#cs_selitem { display: block; margin: 4px auto; width: 60%; height: 60px; }
#cs_lines { margin: 2px 8px; }
.line { color: #a8bcd8; font-size: 12px; }
.more { color: #9a9a9a; }
#cs_opts { margin: 4px 8px; }
.optlabel { color: #9a9a9a; font-size: 11px; }
.opt { display: block; padding: 1px 4px; margin-bottom: 2px; background-color: #1f2a3e; }
#cs_opts.grid .opt { display: inline-block; width: 46%; margin-right: 2%; }
.opt.on { background-color: #5a4420; color: #ffe6a0; }
#cs_period { margin: 2px 8px; color: #c8c8c8; font-size: 12px; }
#cs_price { margin: 4px 8px; color: #ffd678; }
.btn { margin: 4px 8px; padding: 4px 0; text-align: center; background-color: #2e6a3a; color: #ffffff; font-weight: bold; }
#cs_gift { background-color: #5a3a6a; }
#cs_store { position: absolute; left: 0; top: 16%; width: 100%; height: 84%; }
#cs_subs { position: absolute; left: 2%; top: 0; width: 60%; height: 7%; }
.sub { display: inline-block; width: 30%; margin-right: 2%; text-align: center; background-color: #1f2a3e; }
.sub.on { background-color: #5a4420; color: #ffe6a0; }
#cs_head { position: absolute; left: 2%; top: 9%; width: 60%; height: 6%; color: #9a9a9a; font-size: 11px; }
#cs_rows { position: absolute; left: 2%; top: 15%; width: 60%; height: 70%; background-color: #0a0f1a; }
.row { display: block; position: relative; height: 20px; }
.row.on { background-color: #3c3418; }
.c1 { position: absolute; left: 2%; }
.c2 { position: absolute; left: 70%; }
#cs_stpages { position: absolute; left: 2%; top: 88%; width: 60%; height: 7%; text-align: center; }
#cs_stdetail { position: absolute; left: 64%; top: 0; width: 34%; height: 96%; background-color: #141b2c; border: 1px #2c3850; }
#cs_stdetail .line { margin: 2px 8px; }
#cs_stitem { display: block; margin: 6px auto; width: 60%; height: 60px; }
#cs_stname { margin: 2px 8px; color: #ffffff; font-weight: bold; }
#cs_note { margin: 6px 8px; color: #ffd24a; font-size: 11px; }
)rcss";
}

// Writes the pair under the names the document relies on: its link names CashShop.rcss without a
// folder, so the sheet must lie beside it. Either file may be written first, as neither is read
// back here.
void WriteSampleCashShopDocument(const std::filesystem::path& root) {
  // Both texts are kept in named strings because the byte vectors below are built from a begin and
  // an end iterator. These have to come from one and the same string; calling the text function
  // once for each would give iterators into two different temporaries.
  const std::string rml = SampleCashShopDocumentText();
  const std::string rcss = SampleCashShopStyleText();
  // The file writer is handed bytes here, as it is for pictures, so the characters are copied one
  // to one with no terminator and no change to the line breaks.
  test::WriteFileUnder(root, "Data/UI/CashShop.rml", std::vector<uint8_t>(rml.begin(), rml.end()));
  test::WriteFileUnder(root, "Data/UI/CashShop.rcss", std::vector<uint8_t>(rcss.begin(), rcss.end()));
}

}  // namespace qx::sample
