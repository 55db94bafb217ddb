/*
 * Draws the guild's tax sliders, zen store and deposit field, and answers the mouse on them.
 * Drawing and input share no layout objects: the rectangles are repeated as numbers, so a moved
 * control must be changed in both places. A press only marks which slider is dragged in the shared
 * guild manager state, while a release names an action and passes it to RunGuildPageAction.
 */
#include "ui/guild/GuildBudgetPage.h"

#include <cstdio>
#include <string>

#include "app/ClientClock.h"
#include "app/InputState.h"
#include "ui/guild/GuildManagerActions.h"
#include "ui/guild/GuildManagerCanvas.h"
#include "ui/guild/GuildManagerState.h"
#include "ui/kit/DeferredDraws.h"
#include "ui/kit/KitText.h"

namespace qx::ui::guild {

namespace {

constexpr const char* kTaxLabels[3] = {"Loot:", "Selling:", "Reward:"};
constexpr const char* kTaxTips[3] = {"Parte do zen pego do chão pelos membros.", "Parte do zen das vendas ao NPC.",
                                     "Parte do zen dos prêmios de evento (Rarav Overar, Vurir Arozuz)."};

float TaxRowY(int i) { return 158.0f + 42.0f * static_cast<float>(i); }
// Drawing and release both ask this, so the "Update" button acts only while it is drawn enabled.
bool TaxSaveEnabled() { return HeroMayManageGuild() && GetGuildManagerState().taxDirty; }

}  // namespace

void RenderGuildBudgetPage() {
  const GuildManagerState& s = GetGuildManagerState();
  const GuildCanvas& canvas = GetGuildCanvas();
  const bool mayManage = HeroMayManageGuild();
  RenderGuildSectionHeader(123, 167, "Guild Tax Rate");
  for (int i = 0; i < 3; ++i) {
    const float y = TaxRowY(i);
    const int rate = s.taxEdit[static_cast<size_t>(i)];
    RenderGuildText(280, y, kTaxLabels[i], 225, 225, 225, kKitFontBold, 110, kGuildAlignLeft, 27);
    RenderGuildImage(canvas.art[kGuildArtManager], 401, y, 66, 27, 158, 258, 87, 40, 1.0f);
    RenderGuildTextSu(401, y, std::to_string(rate) + "%", 240, 185, 50, kKitFontBold, 39, kGuildAlignCentre, 18);
    RenderGuildImage(canvas.art[kGuildArtWindow], 478, y + 11, 166, 6, 354, 348, 198, 8, 1.0f);
    // Each point of the rate moves the grip 14.4 units: 0 stands at 478, 5 at 550 and 10 at 622,
    // where the 22 wide grip ends at 644, the end of the 166 wide track. The track therefore fits
    // rates from 0 to 10.
    RenderGuildImage(canvas.art[kGuildArtWindow], 478 + static_cast<float>(rate) * 14.4f, y, 22, 28,
                     mayManage ? 354 : 410, 360, 26, 38, 1.0f);
    if (GuildCanvasHit(280, y, 110, 26))
      RenderTooltipBox(static_cast<int>(client::PointerX) + 14, static_cast<int>(client::PointerY) + 10, kTaxTips[i]);
  }
  RenderGuildStdButton(476, 278, 80, 22, "Update", TaxSaveEnabled(), 255, 255, 255, true);

  RenderGuildSectionHeader(332, 67, "Guild Zen Warehouse");
  RenderGuildImage(canvas.art[kGuildArtManager], 320, 376, 390, 34, 158, 300, 470, 44, 1.0f);
  RenderGuildText(320, 376, FormatGuildNumberString(s.infoValid ? s.guildZen : 0) + " Zen", 240, 185, 50,
                  kKitFontBold, 390, kGuildAlignCentre, 34);

  RenderGuildSectionHeader(440, 116, "Guild Warehouse Deposit");
  RenderGuildImage(canvas.art[kGuildArtManager], 392, 491, 248, 24, 156, 348, 299, 30, 1.0f);
  std::string field = s.depositText;
  // The caret is shown in every other half second: ticks 0 to 499 show it, 500 to 999 hide it.
  if (s.depositFocused && (client::GetClientTickCount() / 500u) % 2u == 0u) field += "|";
  // The "0" stands in only for an unfocused empty field; a focused one stays blank while the caret
  // is off.
  if (field.empty() && !s.depositFocused) field = "0";
  RenderGuildText(392, 491, field, 240, 185, 50, kKitFontNormal, 248, kGuildAlignCentre, 24);
  RenderGuildStdButton(476, 533, 80, 23, "Deposit", !s.depositText.empty(), 240, 170, 70, true);
}

bool PressOnGuildBudgetPage() {
  if (!HeroMayManageGuild()) return false;
  for (int i = 0; i < 3; ++i) {
    if (!GuildCanvasHitSu(470, TaxRowY(i), 123, 20)) continue;
    // The index stored is the row's place in taxEdit, 0 to 2.
    GetGuildManagerState().taxDragIndex = i;
    return true;
  }
  return false;
}

bool ReleaseOnGuildBudgetPage() {
  const GuildManagerState& s = GetGuildManagerState();
  if (TaxSaveEnabled() && GuildCanvasHit(476, 278, 80, 22)) {
    RunGuildPageAction("taxsave", true);
    return true;
  }
  if (GuildCanvasHit(392, 491, 248, 24)) {
    RunGuildPageAction("depfocus", false);
    return true;
  }
  // A deposit asks for no managing right, unlike the tax, but it needs some text, the same
  // condition that enables the drawn button.
  if (!s.depositText.empty() && GuildCanvasHit(476, 533, 80, 23)) {
    RunGuildPageAction("deposit", true);
    return true;
  }
  return false;
}

}  // namespace qx::ui::guild
