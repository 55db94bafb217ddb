/*
 * Draws the guild garden with its shop, oracle and shrine panels, and handles the wheel and left
 * releases on them. The shared guild manager state drives both sides: gardenPanel chooses the
 * panel, and a pendingBuyId of 1 or more puts the purchase dialog over it. While the dialog is
 * open it takes the releases before the tabs and panels can. Small helpers for row places,
 * buyability and cooldown serve drawing and input alike, so a control answers under the conditions
 * it was drawn with.
 */
#include "ui/guild/GuildGardenView.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "audio/AudioService.h"
#include "net/requests/GuildManagerRequests.h"
#include "platform/ClientLogWrite.h"
#include "text/LayoutCheck.h"
#include "ui/guild/GuildManagerActions.h"
#include "ui/guild/GuildManagerCanvas.h"
#include "ui/guild/GuildManagerState.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitText.h"

namespace qx::ui::guild {

namespace {

constexpr int kGardenSound = 25;
constexpr int kGardenVkLeft = 1;
constexpr float kGardenDescriptionWidth = 191.0f;
constexpr int kGardenDescriptionLines = 3;
constexpr const char* kOracleBuffNames[3] = {"Dano", "Defesa", "EXP"};

float ShopRowY(int i) { return 127.0f + 114.0f * static_cast<float>(i); }
// Rows shown: from the scroll offset, while a row still fits above the panel's foot.
int VisibleShopRows() {
  // Row tops lie at 127, 241, 355 and 469, and the fourth passes the test with 574; a fifth at 583
  // would need 688, past the limit of 583. At most four rows show, and fewer near the list's end:
  // scroll 5 of 7 items gives 2.
  const GuildManagerState& s = GetGuildManagerState();
  int n = 0;
  while (s.shopScroll + n < static_cast<int>(s.shopItems.size()) && ShopRowY(n) + 105.0f <= 583.0f) ++n;
  return n;
}
// Without the oracle its tab is not drawn, and the shrine's tab moves up into that place.
float ShrineTabY() { return GetGuildManagerState().hasOracle != 0 ? 243.8f : 185.4f; }

// The fields need not be terminated when full, so the length is searched only within the field's
// width.
std::string FixedText(const char* field, size_t width) { return std::string(field, strnlen(field, width)); }

// The last record with the pending id; null when none.
const GuildShopItem* PendingItem() {
  const GuildManagerState& s = GetGuildManagerState();
  // The pointer leads into shopItems itself, so it is good only until that list changes.
  const GuildShopItem* found = nullptr;
  for (const GuildShopItem& item : s.shopItems)
    if (item.id == s.pendingBuyId) found = &item;
  return found;
}

// The budget is left out on purpose of the test's use: the currency is chosen later in the dialog,
// and a guild short of zen can still take the VCoin button.
bool ItemBuyable(const GuildShopItem& item) {
  const GuildManagerState& s = GetGuildManagerState();
  return s.gardenCanAct != 0 && s.gardenRank >= item.requiredRank && item.bought < item.maxCount;
}

uint32_t OracleCooldownLeft() {
  const GuildManagerState& s = GetGuildManagerState();
  return RemainingSeconds(s.oracleCooldownSecs, s.gardenTick);
}

bool ShrineHasNextLevel() {
  const GuildManagerState& s = GetGuildManagerState();
  // A price of 0 means no next level even below the maximum, and so does one that is negative when
  // read as a signed 64-bit number.
  return s.shrineLevel < s.shrineMaxLevel && static_cast<int64_t>(s.shrineUpgradePrice) > 0;
}


// The panel's long lines start 25 units left of its other texts and run 50
// further, so the bonus line holds at the UI font.
void Text490(float y, const std::string& text, int font, uint8_t r, uint8_t g, uint8_t b) {
  RenderGuildText(250, y, text, r, g, b, font, 540, kGuildAlignLeft, 0);
}

void RenderShopPanel() {
  const GuildManagerState& s = GetGuildManagerState();
  const GuildCanvas& canvas = GetGuildCanvas();
  RenderGuildOutline(253, 118, 503, 465, 50, 54, 62, 255);
  const int rows = VisibleShopRows();
  for (int i = 0; i < rows; ++i) {
    const float y = ShopRowY(i);
    // VisibleShopRows has already held shopScroll + i below the list's size.
    const GuildShopItem& item = s.shopItems[static_cast<size_t>(s.shopScroll + i)];
    const bool rankOk = s.gardenRank >= item.requiredRank;
    RenderGuildImage(canvas.art[kGuildArtManager], 253, y, 503, 21, 2, 2, 414, 36, 1.0f);
    char text[160];
    std::snprintf(text, sizeof text, "%s (%d / %d)", FixedText(item.name.data(), item.name.size()).c_str(),
                  item.bought, item.maxCount);
    RenderGuildTextSu(274, y, text, 235, 235, 235, kKitFontBold, 205, kGuildAlignLeft, 14);
    RenderGuildImage(canvas.art[kGuildArtWindow], 611, y + 1, 140, 19, 0, 736, 172, 32, 1.0f);
    std::snprintf(text, sizeof text, "Required Rank: %d", item.requiredRank);
    if (rankOk)
      RenderGuildText(611, y + 1, text, 200, 200, 200, kKitFontBold, 140, kGuildAlignCentre, 19);
    else
      RenderGuildText(611, y + 1, text, 230, 30, 30, kKitFontBold, 140, kGuildAlignCentre, 19);
    RenderGuildFilledRect(253, y + 26, 503, 80, 0, 0, 0, 200);
    RenderGuildOutline(253, y + 26, 503, 80, 55, 58, 66, 255);
    RenderGuildFilledRect(259, y + 36, 48, 48, 0, 0, 0, 255);
    RenderGuildOutline(259, y + 36, 48, 48, 60, 62, 70, 255);
    const std::vector<std::string> lines =
        WrapGuildShopDescription(FixedText(item.description.data(), item.description.size()));
    // A rank that is too low greys the description here, reddens the required rank above and
    // darkens the row's body at the end.
    const uint8_t grey = rankOk ? 225 : 130;
    const float lineStep = GuildLineStep(14, kKitFontNormal);
    for (size_t k = 0; k < lines.size(); ++k)
      RenderGuildText(315, y + 40 + lineStep * static_cast<float>(k), lines[k], grey, grey, grey, kKitFontNormal, 0,
                      kGuildAlignLeft, 0);
    // This only colours the zen price; it does not disable the row's button.
    const bool affordable = s.gardenBudget >= item.zenPrice;
    RenderGuildText(560, y + 38, "Zen: " + FormatGuildNumberString(item.zenPrice), affordable ? 240 : 225,
                    affordable ? 185 : 25, affordable ? 50 : 25, kKitFontBold, 190, kGuildAlignRight, 0);
    RenderGuildTextSu(560, y + 38 + GuildLineStep(13, kKitFontBold), "VCoin: " + FormatGuildNumberString(item.vcoinPrice), 225, 25, 25, kKitFontBold,
                      129, kGuildAlignRight, 0);
    // The label follows the count alone and the enabled state follows ItemBuyable, so an item
    // whose rank is too high still reads "Buy" but is drawn disabled.
    RenderGuildStdButton(670, y + 76, 78, 20, item.bought < item.maxCount ? "Buy" : "Comprado", ItemBuyable(item), 255,
                         255, 255, false);
    // The veil comes last because it has to cover the texts, icon frame and button already drawn
    // in the row.
    if (!rankOk) RenderGuildFilledRect(253, y + 26, 503, 80, 0, 0, 0, 70);
  }
  RenderGuildScrollBar(760, 118, 465, s.shopScroll, MaxShopScroll());
}

void RenderOraclePanel() {
  const GuildManagerState& s = GetGuildManagerState();
  const GuildCanvas& canvas = GetGuildCanvas();
  RenderGuildSectionHeader(123, 70, "Guild Oracle");
  if (s.hasOracle == 0) {
    Text490(160, "Compre o Guild Oracle na aba Garden para liberar os buffs da guild.", kKitFontNormal, 220, 220, 220);
    return;
  }
  char text[200];
  std::snprintf(text, sizeof text, "Buff de %d minutos para você ou para a guild online. Espera de %d horas entre usos.",
                s.oracleBuffMinutes, s.oracleWaitHours);
  Text490(155, text, kKitFontNormal, 220, 220, 220);
  const uint32_t c = OracleCooldownLeft();
  if (c > 0) {
    // Seconds are dropped: 3725 left shows as 1h 02min, and anything under a minute as 0h 00min,
    // although the buttons stay disabled until it reaches 0.
    std::snprintf(text, sizeof text, "Disponível em %dh %02dmin", static_cast<int>(c / 3600),
                  static_cast<int>(c % 3600 / 60));
    Text490(172, text, kKitFontBold, 230, 120, 60);
  } else {
    Text490(172, "Disponível agora", kKitFontBold, 120, 210, 120);
  }
  RenderGuildSectionHeader(225, 120, "Escolha o buff");
  for (int k = 0; k < 3; ++k) {
    const float x = 290.0f + 160.0f * static_cast<float>(k);
    // Choices count from 1 while the arrays count from 0, so a stored 0 highlights no button.
    const bool chosen = s.oracleChoice == k + 1;
    RenderGuildImage(canvas.art[kGuildArtWindow], x, 268, 140, 34, 312, chosen ? 598 : 634, 138, 35, 1.0f);
    std::snprintf(text, sizeof text, "%s +%d%%", kOracleBuffNames[k], s.oracleBuffPercent[static_cast<size_t>(k)]);
    RenderGuildTextSu(x, 268, text, 240, chosen ? 210 : 200, chosen ? 110 : 200, kKitFontBold, 95, kGuildAlignCentre,
                      23);
  }
  // ReleaseOnPanel repeats these two conditions before it accepts either use button.
  const bool usable = s.gardenCanAct != 0 && c == 0;
  RenderGuildStdButton(330, 315, 160, 24, "Para mim", usable, 255, 255, 255, false);
  RenderGuildStdButton(520, 315, 160, 24, "Para a guild online", usable, 255, 255, 255, false);
  // The range test protects the index into the three names and percentages: type 2 reads entry 1,
  // "Defesa".
  if (s.activeBuffType >= 1 && s.activeBuffType <= 3) {
    const size_t b = static_cast<size_t>(s.activeBuffType - 1);
    std::snprintf(text, sizeof text, "Seu buff ativo: %s +%d%% (%d min)", kOracleBuffNames[b], s.oracleBuffPercent[b],
                  static_cast<int>(RemainingSeconds(s.activeBuffSecs, s.gardenTick) / 60));
    Text490(360, text, kKitFontBold, 120, 210, 120);
  }
  if (s.gardenCanAct == 0)
    RenderGuildTextSu(275, 380, "Somente o Guild Master usa o Oracle.", 170, 170, 170, kKitFontNormal, 335,
                      kGuildAlignLeft, 0);
}

void RenderShrinePanel() {
  const GuildManagerState& s = GetGuildManagerState();
  RenderGuildSectionHeader(123, 70, "Guild Shrine");
  if (s.hasShrine == 0) {
    Text490(160, "Compre o Guild Shrine na aba Garden para liberar o bônus da guild.", kKitFontNormal, 220, 220, 220);
    return;
  }
  // The bonus grows evenly with the level: level 3 at 2 per level gives 6, and the next level
  // below is shown as 2 * (3 + 1) = 8.
  const int bonus = s.shrineLevel * s.shrineBonusPerLevel;
  char text[200];
  std::snprintf(text, sizeof text, "Todos os membros recebem +%d%% de dano e +%d%% de defesa (sempre ativo).", bonus,
                bonus);
  Text490(155, text, kKitFontNormal, 220, 220, 220);
  std::snprintf(text, sizeof text, "Nível %d / %d", s.shrineLevel, s.shrineMaxLevel);
  Text490(172, text, kKitFontBold, 240, 185, 50);
  RenderGuildSectionHeader(225, 80, "Próximo nível");
  // Leaving here keeps the price and the "Upgrade" button off the panel; ReleaseOnPanel asks the
  // same question, so the empty place does not react.
  if (!ShrineHasNextLevel()) {
    RenderGuildText(275, 263, "O Shrine está no nível máximo.", 200, 200, 200, kKitFontNormal, 0, kGuildAlignLeft, 0);
    return;
  }
  RenderGuildText(275, 263, "Bônus:", 220, 220, 220, kKitFontNormal, 0, kGuildAlignLeft, 0);
  std::snprintf(text, sizeof text, "+%d%% de dano e defesa", s.shrineBonusPerLevel * (s.shrineLevel + 1));
  RenderGuildText(453, 263, text, 240, 185, 50, kKitFontBold, 0, kGuildAlignLeft, 0);
  RenderGuildText(275, 283, "Preço:", 220, 220, 220, kKitFontNormal, 0, kGuildAlignLeft, 0);
  // The budget only chooses the price's colour; the button depends on gardenCanAct.
  const bool affordable = s.gardenBudget >= s.shrineUpgradePrice;
  RenderGuildText(453, 283, FormatGuildNumberString(s.shrineUpgradePrice), affordable ? 240 : 220,
                  affordable ? 185 : 30, 50, kKitFontBold, 0, kGuildAlignLeft, 0);
  RenderGuildStdButton(508, 627, 124, 30, "Upgrade", s.gardenCanAct != 0, 255, 255, 255, false);
}

void RenderPurchaseDialog() {
  GuildManagerState& s = GetGuildManagerState();
  const GuildShopItem* item = PendingItem();
  // If the item is no longer in the list, the dialog closes itself. Otherwise the id would stay
  // set and the mouse code would go on giving each release to a dialog that is not drawn.
  if (item == nullptr) {
    s.pendingBuyId = 0;
    return;
  }
  // The dialog stands over the page: a window of its own to the layout check.
  text::LayoutWindowScope layout(text::LayoutCheckOn() ? text::LayoutWindowName() + "/purchase" : std::string());
  const int32_t manager = GetGuildCanvas().art[kGuildArtManager];
  // The veil dims the whole canvas, so it must be drawn before the dialog's own box.
  RenderGuildFilledRect(0, 0, kGuildCanvasWidth, kGuildCanvasHeight, 0, 0, 0, 90);
  RenderGuildImage(manager, 222, 200, 380, 218, 7, 505, 610, 350, 1.0f);
  RenderGuildTextSu(222, 215, "Comprar", 235, 235, 235, kKitFontBold, 259, kGuildAlignCentre, 13);
  RenderGuildTextSu(222, 262, FixedText(item->name.data(), item->name.size()), 240, 185, 50, kKitFontBold, 259,
                    kGuildAlignCentre, 12);
  // Only the zen button tests a balance; the VCoin button is drawn without one and its release
  // makes no such test either.
  RenderGuildStdButton(232, 300, 175, 26, "Zen da guild: " + FormatGuildNumberString(item->zenPrice),
                       s.gardenBudget >= item->zenPrice, 255, 255, 255, false);
  RenderGuildImage(manager, 417, 300, 175, 26, 1, GuildManagerButtonRow(GuildCanvasHit(417, 300, 175, 26)), 154, 38, 1.0f);
  RenderGuildText(417, 300, FormatGuildNumberString(item->vcoinPrice) + " VCoin", 240, 170, 70, kKitFontNormal, 175,
                  kGuildAlignCentre, 26);
  RenderGuildImage(manager, 350, 368, 124, 26, 1, GuildManagerButtonRow(GuildCanvasHit(350, 368, 124, 26)), 154, 38, 1.0f);
  RenderGuildText(350, 368, "Cancelar", 255, 255, 255, kKitFontNormal, 124, kGuildAlignCentre, 26);
}

// The dialog's item is the one it draws (the last record with the id), so
// the zen test is made against the price shown.
void ReleaseOnPurchaseDialog() {
  GuildManagerState& s = GetGuildManagerState();
  const GuildShopItem* item = PendingItem();
  // The sound plays for each release while the dialog is open, even one that hits no button and
  // leaves the dialog as it was.
  audio::PlaySoundEffect(kGardenSound);
  if (item != nullptr && GuildCanvasHit(232, 300, 175, 26) && s.gardenBudget >= item->zenPrice) {
    ClientLogWrite("[GUILD] guild garden purchase of %d with the guild's zen\r\n", item->id);
    // The second argument tells the currency: 0 for the guild's zen, 1 for VCoin.
    network::RequestGuildGardenBuy(item->id, 0);
    // Clearing the id closes the dialog at once, so a second release cannot send the same purchase
    // again.
    s.pendingBuyId = 0;
  } else if (item != nullptr && GuildCanvasHit(417, 300, 175, 26)) {
    ClientLogWrite("[GUILD] guild garden purchase of %d with VCoin\r\n", item->id);
    network::RequestGuildGardenBuy(item->id, 1);
    s.pendingBuyId = 0;
  } else if (GuildCanvasHit(350, 368, 124, 26)) {
    s.pendingBuyId = 0;
  }
}

bool ReleaseOnSideTab() {
  const GuildManagerState& s = GetGuildManagerState();
  if (GuildCanvasHit(40, 127, 190, 37)) {
    RunGuildPageAction("gtab:0", true);
    return true;
  }
  // The ownership test comes before the hit test because the shrine's tab uses this same place
  // when there is no oracle.
  if (s.hasOracle != 0 && GuildCanvasHit(40, 185.4f, 190, 37)) {
    RunGuildPageAction("gtab:1", true);
    return true;
  }
  if (s.hasShrine != 0 && GuildCanvasHit(40, ShrineTabY(), 190, 37)) {
    RunGuildPageAction("gtab:2", true);
    return true;
  }
  return false;
}

bool ReleaseOnPanel() {
  const GuildManagerState& s = GetGuildManagerState();
  if (s.gardenPanel == 0) {
    const int rows = VisibleShopRows();
    for (int i = 0; i < rows; ++i) {
      const GuildShopItem& item = s.shopItems[static_cast<size_t>(s.shopScroll + i)];
      // A row that cannot be bought is passed over just like a missed one, so a release on its
      // disabled button does nothing.
      if (!GuildCanvasHitSu(670, ShopRowY(i) + 76, 53, 13) || !ItemBuyable(item)) continue;
      RunGuildPageAction("buy:" + std::to_string(item.id), true);
      return true;
    }
    return false;
  }
  if (s.gardenPanel == 1) {
    if (s.hasOracle == 0) return false;
    // The buff can be chosen even during the cooldown or without the right to act; those
    // conditions are tested only afterwards, for the two use buttons. The second button sends
    // "obuff:2".
    for (int k = 0; k < 3; ++k) {
      if (!GuildCanvasHitSu(290.0f + 160.0f * static_cast<float>(k), 268, 95, 23)) continue;
      RunGuildPageAction("obuff:" + std::to_string(k + 1), true);
      return true;
    }
    if (s.gardenCanAct == 0 || OracleCooldownLeft() != 0) return false;
    if (GuildCanvasHit(330, 315, 160, 24)) {
      RunGuildPageAction("oself", true);
      return true;
    }
    if (GuildCanvasHit(520, 315, 160, 24)) {
      RunGuildPageAction("oguild", true);
      return true;
    }
    return false;
  }
  // These tests together match the state in which RenderShrinePanel draws an enabled "Upgrade"
  // button.
  if (s.hasShrine == 0 || s.gardenCanAct == 0 || !ShrineHasNextLevel() || !GuildCanvasHit(508, 627, 124, 30))
    return false;
  RunGuildPageAction("shrineup", true);
  return true;
}

}  // namespace

// Breaks a description greedily at spaces into at most three lines; an empty text, or one of
// spaces only, gives no lines.
std::vector<std::string> WrapGuildShopDescription(const std::string& description) {
  IKitTextRenderer& renderer = KitText();
  // The font must be set before measuring, since the widths depend on it, and it must stay the one
  // the shop rows draw with.
  renderer.SetFont(kKitFontNormal);
  // Measured widths are divided by the UI scale before they meet the limit: 300 at scale 1.5
  // becomes 200, which is over 191 and breaks the line. A scale of 0 or less counts as 1, which
  // avoids a division by zero.
  const float scale = client::UiScaleX > 0.0f ? client::UiScaleX : 1.0f;
  const auto width = [&](const std::string& text) {
    return static_cast<float>(renderer.GetTextExtentPoint(text.c_str()).cx) / scale;
  };
  std::vector<std::string> lines;
  std::string line;
  size_t at = 0;
  while (at < description.size() && lines.size() < static_cast<size_t>(kGardenDescriptionLines)) {
    // With no further space, find returns the largest size_t, and min brings it back to the text's
    // length. Without that, end + 1 would wrap to 0 and start the text again. For "ab cd" the ends
    // are 2 and 5, and at then becomes 6, which stops the loop.
    const size_t end = std::min(description.find(' ', at), description.size());
    const std::string word = description.substr(at, end - at);
    at = end + 1;
    // Leading or doubled spaces give empty words, which are skipped, so the lines hold single
    // spaces.
    if (word.empty()) continue;
    // A word is never split: one wider than the limit stands on a line of its own and runs past
    // the width.
    if (!line.empty() && width(line + " " + word) > kGardenDescriptionWidth) {
      lines.push_back(line);
      line = word;
    } else {
      line = line.empty() ? word : line + " " + word;
    }
  }
  // The last line is still unsaved when the words run out. If three lines are already full, the
  // word that would have begun a fourth is dropped with the rest, and no mark shows the cut.
  if (!line.empty() && lines.size() < static_cast<size_t>(kGardenDescriptionLines)) lines.push_back(line);
  return lines;
}

void RenderGuildGardenView() {
  const GuildManagerState& s = GetGuildManagerState();
  const GuildCanvas& canvas = GetGuildCanvas();
  RenderGuildSideTab(40, 127, "Garden", s.gardenPanel == 0);
  if (s.hasOracle != 0) RenderGuildSideTab(40, 185.4f, "Oracle", s.gardenPanel == 1);
  if (s.hasShrine != 0) RenderGuildSideTab(40, ShrineTabY(), "Shrine", s.gardenPanel == 2);
  RenderGuildImage(canvas.art[kGuildArtManager], 210, 65, 385, 32, 158, 300, 470, 44, 1.0f);
  RenderGuildTextSu(210, 65, "Budget Money: " + FormatGuildNumberString(s.gardenBudget) + " Zen", 240, 185, 50,
                    kKitFontBold, 263, kGuildAlignCentre, 21);
  if (s.gardenPanel == 0)
    RenderShopPanel();
  else if (s.gardenPanel == 1)
    RenderOraclePanel();
  else if (s.gardenPanel == 2)
    RenderShrinePanel();
  // The dialog is drawn after the panel so that it lies on top.
  if (s.pendingBuyId >= 1) RenderPurchaseDialog();
}

bool UpdateGuildGardenMouse() {
  GuildManagerState& s = GetGuildManagerState();
  bool used = false;
  if (s.gardenPanel == 0 && client::WheelSteps != 0 && GuildCanvasHitSu(253, 118, 362, 317)) {
    // A turn moves the list by one row whatever its size: up goes towards the start, down towards
    // the end.
    ScrollGuildList(client::WheelSteps > 0 ? -1 : +1);
    // Clearing the steps uses the turn up, so that later readers of the wheel do not scroll with
    // it too.
    client::WheelSteps = 0;
    used = true;
  }
  if (!IsKeyRelease(kGardenVkLeft)) return used;
  // The dialog holds the mouse: the release counts as used even when it hits nothing, so it cannot
  // reach the tabs or rows beneath.
  if (s.pendingBuyId >= 1) {
    ReleaseOnPurchaseDialog();
    return true;
  }
  // The tabs are asked first and the panel only if none was hit; used comes last so that a wheel
  // turn in the same call is still reported.
  return ReleaseOnSideTab() || ReleaseOnPanel() || used;
}

}  // namespace qx::ui::guild
