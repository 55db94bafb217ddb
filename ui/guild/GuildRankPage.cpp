/*
 * Shows the current rank and the next one side by side with the cost of the step up, all read from
 * the guild manager state. UpgradeEnabled decides both how the button is drawn and whether a
 * release on it counts. The release just sends "uprank"; the armed state that changes the caption
 * is read from the shared state and is not set here.
 */
#include "ui/guild/GuildRankPage.h"

#include <cstdio>
#include <string>

#include "app/InputState.h"
#include "ui/guild/GuildManagerActions.h"
#include "ui/guild/GuildManagerCanvas.h"
#include "ui/guild/GuildManagerState.h"
#include "ui/kit/DeferredDraws.h"
#include "ui/kit/KitText.h"
#include "world/character/ItemAttributes.h"

namespace qx::ui::guild {

namespace {

constexpr const char kUpgradeTip[] = "Usa o zen do Guild Zen Warehouse e os itens do seu inventário.";

void Label(float x, float y, const std::string& text) {
  RenderGuildText(x, y, text, 220, 220, 220, kKitFontNormal, 0, kGuildAlignLeft, 0);
}
void Value(float x, float y, const std::string& text, uint8_t r = 240, uint8_t g = 185, uint8_t b = 50) {
  RenderGuildText(x, y, text, r, g, b, kKitFontBold, 0, kGuildAlignLeft, 0);
}
const char* TrueFalse(bool value) { return value ? "true" : "false"; }

// Also false until the guild info is valid, so the upgrade cannot be started from an unfilled
// state.
bool NextRankExists() {
  const GuildManagerState& s = GetGuildManagerState();
  return s.infoValid && s.guildRank < s.maxGuildRank;
}
bool UpgradeEnabled() { return HeroMayManageGuild() && NextRankExists(); }

void Tooltip(const std::string& text) {
  RenderTooltipBox(static_cast<int>(client::PointerX) + 14, static_cast<int>(client::PointerY) + 10, text.c_str());
}

void RenderRequirementCells() {
  const GuildManagerState& s = GetGuildManagerState();
  int used = 0;
  for (const GuildRankRequirement& r : s.upgradeRequirements) used += r.count != 0 ? 1 : 0;
  // Centres the cells in use: they are 70 apart, so each unused one moves the start right by half
  // of that. Five cells start at 348; three start at 2 * 35 + 348 = 418 and stand at 418, 488 and
  // 558, with the same centre.
  float x = static_cast<float>((5 - used) * 35 + 348);
  for (const GuildRankRequirement& r : s.upgradeRequirements) {
    // Empty requirements are skipped without moving x, so the cells stay together even if a gap
    // lies between two used entries.
    if (r.count == 0) continue;
    RenderGuildFilledRect(x, 515, 54, 54, 130, 18, 18, 235);
    RenderGuildOutline(x, 515, 54, 54, 200, 60, 50, 255);
    RenderGuildOutline(x + 2, 517, 50, 50, 90, 10, 10, 255);
    // An item type packs group and index with 512 indices to a group: group 14, index 13 gives 14
    // * 512 + 13 = 7181.
    const int type = r.itemGroup * 512 + r.itemIndex;
    QueueGuildItemModel(x + 9, 522, 36, type, x, 515, 54, 54);
    RenderGuildTextSu(x, 532, std::to_string(r.count), 255, 235, 200, kKitFontBold, 36, kGuildAlignCentre, 13);
    if (GuildCanvasHitSu(x, 515, 36, 36)) {
      const char* name = world::CGMItemMng::GetInstance().GetItemAttribute(type).Name;
      char text[128];
      // An item whose attribute record has an empty name is shown as "Item".
      std::snprintf(text, sizeof text, "%s x%d (no seu inventário)", name[0] != 0 ? name : "Item", r.count);
      Tooltip(text);
    }
    x += 70;
  }
}

}  // namespace

void RenderGuildRankPage() {
  const GuildManagerState& s = GetGuildManagerState();
  RenderGuildSectionHeader(123, 32, "Guild Information");
  Label(275, 155, "Guild Name:");
  Value(453, 155, HeroGuildMarkName());
  // The second line follows the bold font's line step instead of a fixed offset; label and value
  // share it to stay level.
  const float rankY = 155 + GuildLineStep(14, kKitFontBold);
  Label(275, rankY, "Guild Rank:");
  Value(453, rankY, std::to_string(s.infoValid ? s.guildRank : 0));
  RenderGuildSectionHeader(225, 80, "Rank Information");
  Label(275, 263, "Capacity:");
  // Until the info is valid the page shows a capacity of 20 and both rights as false.
  Value(453, 263, std::to_string(s.infoValid ? s.capacity : 20));
  Label(275, 283, "Allow Garden:");
  Value(453, 283, TrueFalse(s.infoValid && s.allowGarden != 0));
  Label(275, 303, "Allow Castle Siege:");
  Value(453, 303, TrueFalse(s.infoValid && s.allowCastleSiege != 0));
  RenderGuildSectionHeader(350, 106, "Next Rank");
  if (NextRankExists()) {
    Label(275, 390, "Capacity:");
    Value(453, 390, std::to_string(s.nextCapacity));
    Label(275, 410, "Allow Garden:");
    Value(453, 410, TrueFalse(s.nextAllowGarden != 0));
    Label(275, 430, "Allow Castle Siege:");
    Value(453, 430, TrueFalse(s.nextAllowCastleSiege != 0));
    Label(275, 450, "Upgrade Price:");
    Value(453, 450, FormatGuildNumberString(s.upgradePrice), 220, 30, 30);
    RenderRequirementCells();
  } else {
    RenderGuildText(275, 390, "A guild está no rank máximo.", 200, 200, 200, kKitFontNormal, 0, kGuildAlignLeft, 0);
  }
  const bool enabled = UpgradeEnabled();
  // The pending confirmation must be for this very action, so one started by another button does
  // not change this caption.
  const bool armed = s.confirmTick != 0 && s.confirmAction == kGuildConfirmRankUpgrade;
  if (RenderGuildStdButton(508, 627, 124, 30, armed ? "Confirmar?" : "Upgrade Rank", enabled, 255, 255, 255, false))
    Tooltip(kUpgradeTip);
}

bool ReleaseOnGuildRankPage() {
  // The rectangle must match the button drawn above. Both clicks of the confirmation pass through
  // here and send the same action.
  if (!UpgradeEnabled() || !GuildCanvasHit(508, 627, 124, 30)) return false;
  RunGuildPageAction("uprank", true);
  return true;
}

}  // namespace qx::ui::guild
