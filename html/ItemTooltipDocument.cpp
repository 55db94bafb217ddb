/*
 * Builds the item tooltip's model from the shared line store, places its box and keeps the
 * document open while the tooltip is being built. Update splits the lines into lists, adds to a
 * signature as it goes and sends the model only when that signature differs or the document has to
 * be opened. It then stamps the document with the pass counter. CloseStale reads that stamp and
 * hides a tooltip that no Update has renewed, so both must work on the same object.
 */
#include "html/ItemTooltipDocument.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "app/ClientWindowContext.h"
#include "html/RmlHost.h"
#include "html/RmlUtf8.h"
#include "html/SkillTooltipDocument.h"
#include "ui/tooltip/TooltipLineStore.h"
#include "ui/tooltip/TooltipTextDrawer.h"
#include "world/items/CustomExcellentOptions.h"

namespace qxrml {

namespace {

constexpr const char* kTooltipBox = "item_tooltip";
constexpr const char* kTooltipModelBox = "item_tooltip_model";
constexpr const char* kTooltipOpened = "opened";
constexpr const char* kBlankLine = "<br/>";

std::string TooltipRgbText(const qx::ui::TooltipRgb& rgb) {
  char text[16];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.r, rgb.g, rgb.b);
  return text;
}

}  // namespace

std::string BuildTooltipLineHtml(int index) {
  const qx::ui::TooltipLine& line = qx::ui::TooltipLines().Get(index);
  // Tested before the columns, so a table row needs text of its own to be shown.
  if (line.text.empty() || line.text == "\n" || line.text == " ") return kBlankLine;
  // The line's colour as the text tooltip draws it (the item tooltip's
  // GetItemTooltipLineColor is this same call).
  const TooltipLineRgb colour = GetTooltipLineColor(index);
  char hex[8];
  std::snprintf(hex, sizeof hex, "%02x%02x%02x", colour.r, colour.g, colour.b);
  if (line.columns.size() >= 2) {
    // A table row: two or three centred columns side by side.
    const char* width = line.columns.size() >= 3 ? "33.3%" : "50%";
    char cell[128];
    std::snprintf(cell, sizeof cell, "<div style=\"width: %s; text-align: center; color: #%s;\">", width, hex);
    std::string html = "<div style=\"display: flex; flex-direction: row; width: 100%;\">";
    // Only the column texts are shown for a table row; columns past kTooltipColumns are dropped.
    for (size_t c = 0; c < line.columns.size() && c < qx::ui::kTooltipColumns; ++c)
      html += cell + EscapeHtml(EnsureUtf8(line.columns[c].c_str())) + "</div>";
    return html + "</div>";
  }
  for (int rarity = 0; rarity < 6; ++rarity) {
    const std::string tag = std::string("[") + qx::world::GetRarityName(rarity) + "]";
    // A match at position 0 is a prefix test, and the closing bracket in the tag keeps a name from
    // matching a longer one that starts the same way.
    if (line.text.rfind(tag, 0) == 0) {
      const std::array<uint8_t, 3> rgb = qx::world::GetRarityColor(rarity);
      std::snprintf(hex, sizeof hex, "%02x%02x%02x", rgb[0], rgb[1], rgb[2]);
      break;
    }
  }
  // Normal white space handling would collapse the run into a single space.
  const bool keepsSpaces = line.text.find("   ") != std::string::npos;
  return std::string("<span style=\"color: #") + hex + ";" + (keepsSpaces ? " white-space: pre;" : "") + "\">" +
         EscapeHtml(EnsureUtf8(line.text.c_str())) + "</span>";
}

// A skip range of -1 to -1 leaves nothing out. Blank lines between texts stay: blank, A, blank, B,
// blank becomes A, blank, B.
void FillItemTooltipLineList(Data& node, int first, int end, int skipFrom, int skipTo, std::string& signature) {
  node.Clear();
  node.MakeArray();
  // Both ends are clamped to the store, so a range that is empty or lies outside it gives an empty
  // list.
  for (int i = std::max(0, first); i < end && i < qx::ui::kTooltipLineCount; ++i) {
    if (skipFrom <= i && i < skipTo) continue;
    const std::string html = BuildTooltipLineHtml(i);
    if (node.array.empty() && html == kBlankLine) continue;
    Data& entry = node.Append();
    entry["Style"] = "";
    entry["Text"] = html;
    // Trailing blanks are added here before they are dropped from the list, so a change in their
    // number also changes the signature.
    signature += html;
  }
  while (!node.array.empty() && node.array.back().object["Text"].string == kBlankLine) node.array.pop_back();
}

std::string ItemTooltipElement(const qx::assets::ITEM* item) {
  if (item == nullptr) return "";
  char text[256];
  std::snprintf(text, sizeof text,
                "<item type=\"%d\" level=\"%d\" exc=\"%d\" anc=\"%d\" "
                "style=\"display:block;width:100%%;height:100%%;overflow:hidden;\"/>",
                item->Type, (item->Level >> 3) & 15, item->ExcellentOption, item->AncientOption);
  return text;
}

// The point marks the middle of the box's top edge, or of its bottom edge with anchorAbove. For x
// 600 at scale 1.5 and a box 300 wide in a window of 1000, left is 750, and the right limit of 996
// pulls it back to 696.
TooltipPlace PlaceItemTooltip(int x, int y, bool anchorAbove, float w, float h, float scaleX, float scaleY,
                              int windowWidth, int windowHeight) {
  float left = static_cast<float>(x) * scaleX - w * 0.5f;
  float top = static_cast<float>(y) * scaleY - (anchorAbove ? h : 0.0f);
  if (left + w > static_cast<float>(windowWidth - 4)) left = static_cast<float>(windowWidth - 4) - w;
  if (top + h > static_cast<float>(windowHeight - 4)) top = static_cast<float>(windowHeight - 4) - h;
  // Applied after the right and bottom limits, so a box larger than the window keeps its top-left
  // corner in view and runs over at the far side.
  left = std::max(left, 4.0f);
  top = std::max(top, 4.0f);
  return {static_cast<int>(left), static_cast<int>(top)};
}

// Each false return comes before the new stamp, so a tooltip shown earlier goes stale and is
// hidden by CloseStale. A failed open sets no lasting flag and is tried again on the next call.
bool ItemTooltipDocument::Update(const qx::ui::ItemTooltipDocumentRequest& request) {
  if (!calls_.IsPanelEnabled(kItemTooltipDocument)) return false;
  if (request.nameLine < 0 || request.nameLine >= request.count) return false;
  const qx::ui::TooltipLine& name = qx::ui::TooltipLines().Get(request.nameLine);
  const std::string color = TooltipRgbText(qx::ui::TooltipColor(name.colorCode));
  Data model;
  Data& nameNode = model["Name"];
  nameNode["Text"] = EnsureUtf8(name.text.c_str());
  nameNode["Style"] = "";
  nameNode["Css"] = "color: " + color + ";";
  model["Color"] = color;
  model["Locked"] = "";
  model["Skin"] = "";
  model["ColorText"] = "";
  std::string signature = "color: " + color + ";" + name.text;
  // No box customisation exists: the document's own fill and border.
  model["Fill"] = "";
  model["Border"] = "";
  model["BorderSize"] = 2;
  const std::string element = ItemTooltipElement(request.item);
  model["ModelShow"] = request.item != nullptr;
  signature += "|model:" + element;
  model["HaveActiveEnchant"] = false;
  model["EnchantShow"] = false;
  model["EnchantList"].MakeArray();
  const int count = request.count;
  // The set lines end the description only when they start after the name and inside the count.
  // With the name at 2 and 14 lines, a set start of 10 ends it at 10, while 0 or 20 lets it run to
  // 14.
  const int descriptionEnd =
      request.nameLine >= request.setStart || request.setStart > count ? count : request.setStart;
  FillItemTooltipLineList(model["PriceList"], 0, request.nameLine, -1, -1, signature);
  // The separators keep the signature different when a line moves from one list to the next
  // without changing its text.
  signature += "|";
  // The skipped lines are the ones that fill ExcellentList below, so they do not appear twice.
  FillItemTooltipLineList(model["DescriptionList"], request.nameLine + 1, descriptionEnd, request.skipFrom,
                          request.skipTo, signature);
  signature += "|";
  if (request.skipFrom >= 0)
    FillItemTooltipLineList(model["ExcellentList"], request.skipFrom, request.skipTo, -1, -1, signature);
  else
    model["ExcellentList"].MakeArray();
  signature += "|";
  FillItemTooltipLineList(model["SetList"], request.setStart, std::min(request.socketStart, count), -1, -1, signature);
  signature += "|";
  FillItemTooltipLineList(model["SocketList"], request.socketStart, count, -1, -1, signature);
  float w = 0, h = 0;
  // This is the size of an earlier layout. Until there is one, the place is worked out from zero
  // or partial sizes; the first real size usually shifts it, which changes the signature and sends
  // the model again.
  const bool measured = calls_.GetElementSize(kItemTooltipDocument, kTooltipBox, w, h) && w > 0 && h > 0;
  const TooltipPlace place =
      PlaceItemTooltip(request.x, request.y, request.anchorAbove, w, h, qx::client::UiScaleX, qx::client::UiScaleY,
                       static_cast<int>(qx::client::WindowPixelWidth), static_cast<int>(qx::client::WindowPixelHeight));
  model["X"] = place.left;
  model["Y"] = place.top;
  signature += std::to_string(place.left) + "," + std::to_string(place.top) + "|";
  bool opened = false;
  // Both conditions count: a document hidden by something else is opened again even though shown_
  // is still set.
  if (calls_.IsDocumentVisible(kItemTooltipDocument) && shown_) {
    if (signature != signature_) calls_.UpdateModel(kItemTooltipModel, model);
  } else {
    if (!calls_.OpenDocumentWithModel(kItemTooltipDocument, kItemTooltipModel, model)) return false;
    calls_.ShowDocument(kItemTooltipDocument, true);
    opened = true;
  }
  signature_ = signature;
  // The element is replaced only when its text changes, so an unchanged item is not rebuilt each
  // frame; a newly opened document always gets it.
  if (opened || element != element_) {
    calls_.SetElementInnerRml(kItemTooltipDocument, kTooltipModelBox, element);
    element_ = element;
  }
  // A box never laid out has no size to keep it inside the window by: it
  // shows from the frame its size is known, placed by that size.
  if (opened || !shown_) boxShown_ = false;
  if (measured && !boxShown_) {
    calls_.SetElementClass(kItemTooltipDocument, kTooltipBox, kTooltipOpened, true);
    boxShown_ = true;
  }
  shown_ = true;
  // The stamp is renewed even when nothing was sent, because CloseStale goes by it alone.
  pass_ = calls_.GetUiReloadCount();
  return true;
}

void ItemTooltipDocument::CloseStale() {
  // An equal count means that no pass has ended since the last Update, so the tooltip is still
  // current.
  if (!shown_ || calls_.GetUiReloadCount() == pass_) return;
  // Taking the class off as well makes the next opening wait for a measured size again.
  calls_.SetElementClass(kItemTooltipDocument, kTooltipBox, kTooltipOpened, false);
  calls_.ShowDocument(kItemTooltipDocument, false);
  shown_ = false;
  boxShown_ = false;
}

namespace {

// The builder's registration and the pass's stale close share this object; with two, the close
// would never see the stamp. It is created on first use.
ItemTooltipDocument& ClientItemTooltipDocument() {
  static ItemTooltipDocument document(HostPanelCalls());
  return document;
}


}  // namespace

void CloseStaleItemTooltipDocument() { ClientItemTooltipDocument().CloseStale(); }

void RegisterItemTooltipDocument() {
  qx::ui::SetItemTooltipDocument(&ClientItemTooltipDocument());
}

}  // namespace qxrml
