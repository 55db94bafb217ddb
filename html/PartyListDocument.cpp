/*
 * Draws the party list's rows through an HTML document instead of the list's own drawing.
 * RenderRows runs each frame: it has Build turn the roster and the window's position into a model
 * and a change key, pushes the model when the key differs from the last one, then renders the
 * document's context. A false result tells the caller that nothing was drawn here. The markup in
 * PartyListRml reads the model by name, so its bindings and the keys set in Build must change
 * together.
 */
#include "html/PartyListDocument.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/ClientWindowContext.h"
#include "html/RmlPanelCalls.h"
#include "net/SocialState.h"
#include "platform/ClientLogWrite.h"
#include "ui/CommonMessageBox.h"
#include "ui/UIOrigin.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/social/PartyManager.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qxrml {

namespace {

constexpr int32_t kRowBackBitmap = 31575, kRowHpBitmap = 31576;
// Equals the 77 texels Build cuts from the row's back picture; the window's width is derived from
// it.
constexpr int kRowWidth = 77;
constexpr int kListBuffId = 2;

// Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2. A plain cast would round toward
// zero and shift edges differently on the two sides of zero.
int NearestPixel(float value) { return static_cast<int>(std::floor(value + 0.5f)); }
std::string ListPx(int value) { return std::to_string(value) + "px"; }

// Returns one state per row, so the order decides: far wins over the hovered row, and that over
// the buff. A member without a character in view gets an empty tint. The row must be a valid index
// into g_PartyMembers.
std::string RowTint(int row, int hoveredRow) {
  const qx::network::PartyMemberEntry& m = qx::network::g_PartyMembers[static_cast<size_t>(row)];
  if (m.viewportIndex == qx::ui::social::kMemberFar) return "far";
  if (row == hoveredRow) return "sel";
  const qx::world::CHARACTER* c = m.viewportIndex >= 0 ? qx::world::GetCharacter(m.viewportIndex) : nullptr;
  return c != nullptr && c->Object.Buffs.HasBuff(kListBuffId) ? "buff" : "";
}

}  // namespace

std::string MakePartyRowTextureRef(const PartyTextureLookup& lookup, int32_t number, int w, int h) {
  uint32_t glName = 0;
  float width = 0, height = 0;
  // The lookup is tested before it is called, and the sizes before they divide.
  if (!lookup || !lookup(number, glName, width, height) || glName == 0 || width <= 0 || height <= 0 || w <= 0 || h <= 0)
    return "";
  char text[128];
  // The half-texel start puts sampling at the centre of the first texel, which keeps neighbouring
  // texels from bleeding in. For 77 x 23 out of a 128 x 32 texture the four numbers are 0.003906,
  // 0.015625, 0.593750 and 0.687500.
  std::snprintf(text, sizeof text, "gltex:%u:%.6f:%.6f:%.6f:%.6f", glName, 0.5f / width, 0.5f / height,
                static_cast<float>(w - 1) / width, static_cast<float>(h - 1) / height);
  return text;
}

// The key is appended to, not reset, so the caller passes an empty one. Whatever can change on
// screen has to enter it, or RenderRows will not push the change.
bool PartyListDocument::Build(const qx::ui::social::CNewUIPartyListWindow& list, Data& data, std::string& key) const {
  using namespace qx::client;
  namespace social = qx::ui::social;
  const std::string rowBack = MakePartyRowTextureRef(lookup_, kRowBackBitmap, 77, 23);
  const std::string rowHp = MakePartyRowTextureRef(lookup_, kRowHpBitmap, 69, 3);
  // Checked before the data is touched, so a missing picture leaves the caller's model as it was.
  if (rowBack.empty() || rowHp.empty()) return false;
  data.Clear();
  data.MakeObject();
  const float ox = qx::ui::GetUIOriginX(), oy = qx::ui::GetUIOriginY();
  const int left = NearestPixel((static_cast<float>(list.GetX()) + ox) * UiScaleX);
  const int top = NearestPixel((static_cast<float>(list.GetY()) + oy) * UiScaleY);
  // Rounds the right edge and subtracts the left one, so the width ends on the pixel where the
  // right edge falls. At scale 1.25, x 1 and no origin offset, the edges are 1 and 98 and the
  // width 97, while rounding 77 x 1.25 alone would give 96.
  const int width = NearestPixel((static_cast<float>(list.GetX() + kRowWidth) + ox) * UiScaleX) - left;
  char unit[32];
  // The unit stays fractional because the row heights multiply it: at scale 1.5 it is "1.5000px"
  // and a 23em row is 34.5 pixels high.
  std::snprintf(unit, sizeof unit, "%.4fpx", UiScaleY);
  const int font = std::max(1, NearestPixel(12 * UiScaleY));
  // Gap is what the list's row pitch leaves beyond the 23em row, so a pitch of 25 gives "2em" and
  // the HTML rows stay in line with the window's own rows.
  const std::string geometry[][2] = {{"L", ListPx(left)}, {"T", ListPx(top)}, {"W", ListPx(width)},
                                     {"U", unit},         {"F", ListPx(font)}, {"Gap", std::to_string(list.RowHeight() - 23) + "em"}};
  for (const auto& [name, value] : geometry) {
    data[name] = value;
    key += value;
  }
  data["RowBack"] = rowBack;
  data["RowHp"] = rowHp;
  key += rowBack + rowHp;
  Data& rows = data["Rows"];
  rows.MakeArray();
  const int count = social::PartyRosterCount();
  // A collapsed list keeps its first row; an empty roster gives no rows either way.
  const int shown = list.IsExpanded() ? count : std::min(count, 1);
  const bool leads = social::IsHeroPartyLeader();
  for (int i = 0; i < shown; ++i) {
    const qx::network::PartyMemberEntry& m = qx::network::g_PartyMembers[static_cast<size_t>(i)];
    // Capped at 10 so that the bar cannot grow past its full width or read beyond the 69 texels of
    // its picture.
    const int steps = std::min<int>(m.lifeLevel, 10);
    // True on every row while the hero leads the party, otherwise only on the hero's own row. The
    // style sheet then ends the text line earlier, at 19% from the right instead of 5%.
    const bool x = leads || (qx::world::Hero != nullptr && social::SamePartyName(m.name, qx::world::Hero->Name));
    Data& row = rows.Append();
    row["Name"] = qx::ui::EnsureUtf8(m.name);
    row["Lv"] = m.level != 0 ? "Lv " + std::to_string(m.level) : std::string();
    row["Lead"] = i == 0;
    row["Tint"] = RowTint(i, list.HoveredRow());
    row["X"] = x;
    row["HpW"] = std::to_string(10 * steps) + "%";
    // The picture is cut to match the bar, so it is not squeezed: 7 steps give "70%" and 483 / 10
    // = 48 texels. Zero steps give an empty reference, on which the markup drops the fill element.
    row["HpTex"] = steps == 0 ? std::string() : MakePartyRowTextureRef(lookup_, kRowHpBitmap, steps * 69 / 10, 3);
    // Lead and HpTex are left out because they follow from what is in the key: the row's position,
    // the bar's width and the picture reference added above.
    key += row["Name"].string + "|" + row["Tint"].string + row["Lv"].string + row["HpW"].string + (x ? "x" : "-");
  }
  key += '\x1F';
  return true;
}

bool PartyListDocument::RenderRows(const qx::ui::social::CNewUIPartyListWindow& list) {
  IRmlPanelCalls& calls = PanelCalls();
  // failed_ is never cleared in this class, so one failed opening ends the HTML rows for the rest
  // of the run and the log line below is written once.
  if (failed_ || !calls.IsPanelEnabled(kPartyListDocument) || qx::ui::social::PartyRosterCount() == 0) return false;
  if (!registered_) {
    calls.RegisterInlineDocument(kPartyListDocument, PartyListRml());
    registered_ = true;
  }
  Data data;
  std::string key;
  if (!Build(list, data, key)) return false;
  if (opened_) {
    // Comparing keys spares the host a model update on frames where nothing moved; the context is
    // still rendered below.
    if (key != key_) calls.UpdateModel(kPartyListModel, data);
  } else {
    if (!calls.IsDocumentVisible(kPartyListDocument) && !calls.OpenDocumentWithModel(kPartyListDocument, kPartyListModel, data)) {
      failed_ = true;
      ClientLogWrite("[RMLUI] PartyList could not be opened; the party list draws the classic way\r\n");
      return false;
    }
    // Needed when the document was already visible: the opening call was then skipped, and the
    // model has not been handed over yet.
    calls.UpdateModel(kPartyListModel, data);
    calls.ShowDocument(kPartyListDocument, true);
    opened_ = true;
  }
  key_ = key;
  calls.RenderContext(kPartyListDocument);
  // Set after the context has rendered, so the drawing that follows starts from this state
  // whatever the document's pass left behind.
  qx::ui::KitDraw().EnableAlphaTestWhite();
  return true;
}

void RegisterPartyListDocument() {
  // Static because the party list keeps using the registered pointer after this function returns.
  static PartyListDocument document(&LookUpGameTexture);
  qx::ui::social::SetPartyListDocument(&document);
}

// The tint element takes its colour from the far, sel or buff class of its row, and RowTint names
// at most one, so the order of those three rules does not matter. The fill element exists only
// while HpTex has text.
const std::string& PartyListRml() {
  // The body's font size is one UI unit ("U"): rows are laid out in em of
  // the 640 x 480 screen, their texts in spans that many units high.
  static const std::string rml = R"(<rml>
<head>
<title>PartyList</title>
<style>
div { display: block; }
body { margin: 0; width: 100%; height: 100%; pointer-events: none; font-family: "Arial Unicode MS"; }
#pl_root { position: absolute; }
.r { position: relative; height: 23em; }
.bg { position: absolute; left: 2.6%; top: 2em; width: 96.1%; height: 17em; background-color: #000000e6; }
.tint { position: absolute; left: 2.6%; top: 2em; width: 96.1%; height: 17em; }
.far .tint { background-color: #4c000080; }
.buff .tint { background-color: #33ff3333; }
.sel .tint { background-color: #666666b3; }
.art { position: absolute; left: 0; top: 0; width: 100%; height: 23em; }
.line { position: absolute; left: 5.2%; right: 5%; top: 3em; height: 11em; white-space: nowrap; overflow: hidden;
  display: flex; align-items: flex-start; }
.x .line { right: 19%; }
/* The level stands at the line's right end and the name, cut at its box,
   takes the room the level leaves, so a long name never pushes the level
   out of the row. */
/* The name keeps the row's own 8-unit size (the face that no minimum size
   enlarges), so a name and its level share the 77-unit row. */
.name { flex-grow: 1; flex-shrink: 1; flex-basis: 0; overflow: hidden; font-size: 8em; font-family: "Corvane Fine";
  color: #ffffff; }
.lead .name { color: #ff9416; }
.far .name { color: #a0a0a0; }
.lead.far .name { color: #9a6a30; }
.lv { flex-grow: 0; flex-shrink: 0; padding-top: 0.5em; margin-left: 0.4em; white-space: nowrap; font-size: 5.2em;
  color: #b4d2ff; }
.far .lv { color: #969696; }
.life { position: absolute; left: 5.2%; top: 16em; width: 89.6%; height: 3em; }
.fill { height: 3em; }
</style>
</head>
<body data-model="PartyListData" data-style-font-size="U">
<div id="pl_root" data-style-left="L" data-style-top="T" data-style-width="W">
  <div class="r" data-for="r : Rows" data-style-margin-bottom="Gap" data-class-far="r.Tint == 'far'"
    data-class-sel="r.Tint == 'sel'" data-class-buff="r.Tint == 'buff'" data-class-lead="r.Lead" data-class-x="r.X">
    <div class="bg"></div>
    <div class="tint"></div>
    <div class="art" data-style-decorator="'image(&quot;' + RowBack + '&quot;)'"></div>
    <div class="line"><div class="name">{{r.Name}}</div><div class="lv">{{r.Lv}}</div></div>
    <div class="life"><div class="fill" data-if="r.HpTex != ''" data-style-width="r.HpW"
      data-style-decorator="'image(&quot;' + r.HpTex + '&quot;)'"></div></div>
  </div>
</div>
</body>
</rml>
)";
  return rml;
}

}  // namespace qxrml
