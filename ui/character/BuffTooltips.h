// The tooltips of the buff icon bar: a buff's description and remaining
// time, and the wide layout's Soul System, VIP, set-bonus and collections
// tooltips. The builders return the classic tooltip lines (at most 30, each
// at most 99 bytes); the Render functions draw them with the tooltip drawer.
#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "ui/HelpWindow.h"
#include "ui/character/CharacterSheetHooks.h"

namespace qx::assets {
struct ITEM;
}

namespace qx::ui::character {

inline constexpr size_t kBuffTooltipMaxLines = 30;

// Colour codes of the tooltip lines.
inline constexpr int kTipPlain = 0;
inline constexpr int kTipFirst = 1;
inline constexpr int kTipTitle = 3;
inline constexpr int kTipBonus = 4;
inline constexpr int kTipTime = 6;
inline constexpr int kTipHint = 10;

// "Tempo restante: ..." to the local date "year-month-day hour:minute:second";
// "Ativo" when fewer than three fields parse or the date cannot be placed.
std::string FormatRemainingTime(const char* expiryText, std::time_t now);

// The buff's description lines (the first bold), then its time (text 2533).
std::vector<TooltipLine> BuildBuffTooltipLines(int buffId);
std::vector<TooltipLine> BuildSoulSystemTooltipLines(const SoulSystemState& soul);
// "VIP Ouro", "VIP Prata" or "VIP Bronze" by the account level.
const char* VipTitle(int accountLevel);
std::vector<TooltipLine> BuildVipTooltipLines(int accountLevel, const char* expiryText, std::time_t now);
// combos null: no combination block (the flag is off or there is no hero).
std::vector<TooltipLine> BuildSetBonusTooltipLines(uint32_t gearScore, const std::array<bool, 8>* combos);
std::vector<TooltipLine> BuildCollectionTooltipLines(const std::vector<CollectionRecord>& records);

// The damage increase of a Gear Score in hundredths of a percent (3G/5,
// at most 2147483647) and the added life (1.25 G, at most 2147483647).
int64_t SetBonusDamageHundredths(uint32_t gearScore);
int64_t SetBonusLife(uint32_t gearScore);

// The eight set combinations of the twelve equipment slots for the class.
std::array<bool, 8> ComputeSetCombinations(const assets::ITEM* equipment, int classCode);

struct PanelRect {
  int x = 0, y = 0, w = 0, h = 0;
};
// A panel of the size beside the mouse, kept inside the window.
PanelRect PlaceTooltipPanel(int windowW, int windowH, int mouseX, int mouseY, int panelW, int panelH, int margin,
                            bool centred);

void RenderBuffTooltip(int buffId, int x, int y);
void RenderSoulSystemTooltip(int x, int y);
// The HTML panel with the icon's texture first (a hero is needed, and for
// the set bonus the combinations must be off), else the classic lines.
void RenderVipTooltip(int x, int y, int32_t vipTexture);
void RenderSetBonusTooltip(int x, int y, int32_t setBonusTexture);
void RenderCollectionTooltip(int x, int y);

}  // namespace qx::ui::character
