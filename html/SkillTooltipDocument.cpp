/*
 * Turns the lines gathered in the shared tooltip line store into the HTML skill tooltip, adding
 * costs, cooldown and progress from the offer, the hero and the skill table. Update takes the
 * store's highlight and tail requests, has the model and its change key built, and then refreshes
 * the open document or opens it. When it returns false the lines are left to the classic box, so
 * the requests have to be back in the store by then. A pass without an Update hides the document
 * again.
 */
#include "html/SkillTooltipDocument.h"

#include <cstdio>
#include <vector>

#include "app/ClientWindowContext.h"
#include "assets/CharacterAttribute.h"
#include "assets/GameDataTables.h"
#include "html/RmlHost.h"
#include "html/RmlUtf8.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/tooltip/TooltipLineStore.h"
#include "ui/tooltip/TooltipTextDrawer.h"

namespace qxrml {

namespace {

constexpr int kSkillTooltipManaText = 175, kSkillTooltipStaminaText = 360;
// Byte offset inside a skill record of a four-byte value in milliseconds.
constexpr size_t kSkillRecordCooldown = 44;
// A non-breaking space gives an empty row some content. It also serves as the marker by which
// trailing blanks are recognised; text fragments start with a span and cannot equal it.
constexpr const char* kSkillTooltipBlankHtml = "&#160;";

// A line starting with a newline counts as blank whatever follows, while two spaces do not.
bool IsSkillTooltipBlank(const std::string& text) { return text.empty() || text[0] == '\n' || text == " "; }

// Gives six digits without the hash sign, which callers add. The buffer holds just these and the
// terminator, so channels must stay within 0 to 255.
std::string SkillTooltipHex(const TooltipLineRgb& c) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02x%02x%02x", c.r, c.g, c.b);
  return buffer;
}

// Zero stands for no cooldown and is also the answer for an id outside the table. The bytes are
// joined lowest first, independent of alignment and host byte order: B8 0B 00 00 gives 3000, shown
// as "3.0s".
uint32_t SkillCooldownOf(int skill) {
  const std::vector<qx::assets::SKILL_ATTRIBUTE>& table = qx::assets::SkillAttributeTable();
  if (skill <= 0 || static_cast<size_t>(skill) >= table.size()) return 0;
  const uint8_t* b = table[static_cast<size_t>(skill)].Bytes + kSkillRecordCooldown;
  return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
         static_cast<uint32_t>(b[3]) << 24;
}

std::string SkillTooltipFragment(int index, const qx::ui::TooltipLine& line, const qx::ui::TooltipRequests& requests) {
  const std::string colour = SkillTooltipHex(GetTooltipLineColor(index));
  const std::string open = index == requests.highlightLine
                               ? "<span style=\"color: #" + colour +
                                     "; background-color: #0e184ceb; font-size: 16dp; white-space: nowrap; padding: "
                                     "2dp 8dp;\">"
                               : "<span style=\"color: #" + colour + ";\">";
  const std::string text = EnsureUtf8(line.text.c_str());
  // The tail is counted in bytes of the stored text, so the cut is made before the UTF-8
  // conversion. For "Damage 120 +15" with a tail of 3, the first 11 bytes keep the line's colour
  // and "+15" turns green. A tail as long as the line or longer is ignored.
  if (index == requests.tailLine && requests.tailLength > 0 &&
      static_cast<size_t>(requests.tailLength) < line.text.size()) {
    const size_t head = line.text.size() - static_cast<size_t>(requests.tailLength);
    return open + EscapeHtml(EnsureUtf8(line.text.substr(0, head).c_str())) +
           "</span><span style=\"color: #5ae678;\">" + EscapeHtml(EnsureUtf8(line.text.substr(head).c_str())) +
           "</span>";
  }
  return open + EscapeHtml(text) + "</span>";
}

}  // namespace

// Works in one pass over the input, so the ampersands it writes are not escaped again. Quotes pass
// unchanged: the result is meant for element text, not for attribute values.
std::string EscapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c; break;
    }
  }
  return out;
}

TooltipLineRgb GetTooltipLineColor(int line) {
  const int code = qx::ui::TooltipLines().Get(line).colorCode;
  // A colour code is either a packed colour or a palette index; the palette entry also depends on
  // the tooltip style in use.
  if (qx::ui::IsPackedColorCode(code)) {
    const qx::ui::TooltipRgb c = qx::ui::TooltipColor(code);
    return {c.r, c.g, c.b};
  }
  const qx::ui::TooltipRgb c = qx::ui::TooltipPaletteEntry(code, qx::ui::TooltipNewStyle()).text;
  return {c.r, c.g, c.b};
}

Data SkillTooltipDocument::BuildData(const SkillTooltipOffer& offer, const qx::ui::TooltipRequests& requests,
                                     std::string& changeKey) {
  // Both cost lines are formatted here only to recognise them among the stored lines. The match is
  // exact, so this text must be built just as the stored line was.
  const std::string manaLine =
      qx::text::FormatTextArgs(qx::text::GetGlobalText(kSkillTooltipManaText), {offer.mana});
  const std::string staminaLine =
      qx::text::FormatTextArgs(qx::text::GetGlobalText(kSkillTooltipStaminaText), {offer.stamina});
  const qx::ui::TooltipLineStore& store = qx::ui::TooltipLines();
  Data data;
  data.MakeObject();
  Data& lines = data["Lines"];
  lines.MakeArray();
  // Rows are gathered here first so that trailing blanks can be dropped before the model is
  // filled.
  std::vector<std::string> htmls;
  std::string name, fragments;
  bool named = false;
  for (int i = 0; i < offer.lineCount && i < qx::ui::kTooltipLineCount; ++i) {
    const qx::ui::TooltipLine& line = store.Get(i);
    const bool blank = IsSkillTooltipBlank(line.text);
    // The first line with text becomes the title, and blanks before it vanish. Later blanks stay
    // as spacing.
    if (!named) {
      if (blank) continue;
      name = EnsureUtf8(line.text.c_str());
      named = true;
      continue;
    }
    if (blank) {
      htmls.push_back(kSkillTooltipBlankHtml);
      continue;
    }
    // The footer shows these costs, so their lines would appear twice.
    if (line.text == manaLine || line.text == staminaLine) continue;
    const std::string fragment = SkillTooltipFragment(i, line, requests);
    // Fragments carry colour, highlight and tail markup, so a change in any of these alters the
    // key as well as a change of text does.
    fragments += fragment;
    htmls.push_back(fragment);
  }
  while (!htmls.empty() && htmls.back() == kSkillTooltipBlankHtml) htmls.pop_back();
  for (const std::string& html : htmls) {
    Data& row = lines.Append();
    row.MakeObject();
    row["Style"] = "";
    row["Html"] = html;
  }
  const qx::assets::CharacterAttribute* hero = qx::assets::CharacterAttr;
  const uint32_t cooldown = SkillCooldownOf(offer.skill);
  // Without a hero, or with a slot outside the array, nothing counts as remaining.
  const int remaining = hero != nullptr && offer.slot >= 0 && offer.slot < qx::assets::kHeroSkillSlots
                            ? hero->skill_delay[offer.slot]
                            : 0;
  // Percent of the cooldown already elapsed: 5000 with 2000 remaining gives 60. Working in double
  // keeps the unsigned cooldown from wrapping when the remainder is larger.
  const int progress =
      cooldown > 0 ? static_cast<int>((static_cast<double>(cooldown) - remaining) * 100.0 / cooldown) : 100;
  // Having exactly the cost is enough and does not count as low.
  const bool manaLow = hero != nullptr && static_cast<int64_t>(hero->mana) < offer.mana;
  const bool staminaLow = hero != nullptr && static_cast<int64_t>(hero->skill_mana) < offer.stamina;
  char cooldownText[32];
  std::snprintf(cooldownText, sizeof cooldownText, "%.1fs", cooldown / 1000.0);
  data["Name"] = name;
  data["NameStyle"] = "skill-tooltip-name";
  for (const char* key : {"IsBuff", "IsDebuff", "ExpireSoon", "TagShow", "TagIsBuff", "TagIsDebuff", "TagIsAttack",
                          "SubtitleShow", "SubtitleEndShow"})
    data[key] = false;
  data["Tag"] = "";
  data["Subtitle"] = "";
  data["SubtitleEnd"] = "";
  data["ProgressShow"] = remaining > 0 && cooldown > 0;
  data["Progress"] = progress;
  data["ManaShow"] = offer.mana > 0;
  data["Mana"] = std::to_string(offer.mana);
  data["ManaLow"] = manaLow;
  data["StaminaShow"] = offer.stamina > 0;
  data["Stamina"] = std::to_string(offer.stamina);
  data["StaminaLow"] = staminaLow;
  data["CooldownShow"] = cooldown > 0;
  data["Cooldown"] = std::string(cooldownText);
  data["CooldownActive"] = remaining > 0;
  data["FooterShow"] = offer.mana > 0 || offer.stamina > 0 || cooldown > 0;
  // Offer positions are in unscaled interface units; the model gets them scaled and cut to whole
  // numbers.
  data["X"] = static_cast<int>(static_cast<float>(offer.x) * qx::client::UiScaleX);
  data["Y"] = static_cast<int>(static_cast<float>(offer.y) * qx::client::UiScaleY);
  // Progress enters as a whole percent, so a 5000 ms cooldown alters the key about every 50 ms
  // rather than each frame. Once nothing remains, -1 takes its place and marks the end of the
  // cooldown.
  changeKey = std::to_string(offer.slot) + "|" + std::to_string(offer.x) + "|" + std::to_string(offer.y) + "|" +
              std::to_string(manaLow ? 1 : 0) + "|" + std::to_string(staminaLow ? 1 : 0) + "|" +
              std::to_string(remaining < 1 ? -1 : progress) + "|" + name + fragments;
  return data;
}

bool SkillTooltipDocument::Update(const SkillTooltipOffer& offer) {
  // Leaves before the requests are taken, so they remain in the store for the classic box.
  if (!calls_.IsPanelEnabled(kSkillTooltipDocument)) return false;
  qx::ui::TooltipLineStore& store = qx::ui::TooltipLines();
  const qx::ui::TooltipRequests requests = store.TakeRequests();
  std::string key;
  const Data data = BuildData(offer, requests, key);
  if (calls_.IsDocumentVisible(kSkillTooltipDocument) && shown_) {
    if (key != lastKey_) {
      calls_.UpdateModel(kSkillTooltipModel, data);
      lastKey_ = key;
    }
  } else {
    if (!calls_.OpenDocumentWithModel(kSkillTooltipDocument, kSkillTooltipModel, data)) {
      // The classic box draws the lines with their highlight and tail.
      store.SetHighlightLine(requests.highlightLine);
      store.SetTail(requests.tailLine, requests.tailLength);
      return false;
    }
    calls_.ShowDocument(kSkillTooltipDocument, true);
    // Shifts the element up by its own full height, so it stands above the point where it is
    // placed.
    calls_.SetElementProperty(kSkillTooltipDocument, "skill_tooltip", "transform", "translateY(-100%)");
    lastKey_ = key;
  }
  // The icon is an element attribute outside the model, so it is set on every update, even when
  // the key is unchanged.
  calls_.SetElementAttribute(kSkillTooltipDocument, "skill_icon", "skill", std::to_string(offer.slot));
  shown_ = true;
  refreshedPass_ = calls_.GetUiReloadCount();
  return true;
}

void SkillTooltipDocument::HideIfStale() {
  // An equal count means Update ran in this pass, so the document stays.
  if (!shown_ || calls_.GetUiReloadCount() == refreshedPass_) return;
  calls_.ShowDocument(kSkillTooltipDocument, false);
  shown_ = false;
}

SkillTooltipDocument& ClientSkillTooltipDocument() {
  static SkillTooltipDocument document(PanelCalls());
  return document;
}

bool UpdateSkillTooltipDocument(const SkillTooltipOffer& offer) { return ClientSkillTooltipDocument().Update(offer); }

void HideStaleSkillTooltip() { ClientSkillTooltipDocument().HideIfStale(); }


}  // namespace qxrml
