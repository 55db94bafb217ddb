// The middle of the season pass window: the missions grid with its
// category tabs and scroll bar, and the reward page of two tracks.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/ClientClock.h"
#include "app/InputState.h"
#include "net/requests/SeasonPassRequests.h"
#include "platform/ClientLogWrite.h"
#include "ui/kit/DeferredDraws.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitText.h"
#include "ui/kit/WindowFrame.h"
#include "ui/seasonpass/NewUISeasonPass.h"
#include "ui/seasonpass/SeasonPassAtlas.h"
#include "ui/seasonpass/SeasonPassDrawing.h"
#include "ui/seasonpass/SeasonPassState.h"
#include "ui/seasonpass/SeasonPassText.h"

namespace qx::ui::seasonpass {

namespace {

struct SeasonCategoryColour {
  int r, g, b;
};
constexpr SeasonCategoryColour kSeasonCategoryColours[kSeasonMissionCategories] = {
    {150, 165, 190}, {90, 200, 110}, {225, 170, 70}, {150, 110, 230}, {190, 190, 205}};

SeasonCategoryColour SeasonCategoryColourOf(int category) {
  // A category outside the table takes the first colour, so a value such as 7 from the server
  // never indexes past the end.
  return category >= 0 && category < kSeasonMissionCategories ? kSeasonCategoryColours[category] : kSeasonCategoryColours[0];
}

// The position in this list is the portrait number passed to RenderClassPortrait, so the order
// must follow the portraits in the character atlas.
constexpr const char* kSeasonClassKeys[] = {"classe_dw", "classe_dk", "classe_elf", "classe_mg",
                                            "classe_dl", "classe_su", "classe_rf"};
// The position is also the icon number for atlas::EventIcon: "pvp" is 5 and is cut at u = 350. The
// first matching prefix wins, so "monstro_golden" has to stand before "monstro_".
constexpr const char* kSeasonEventPrefixes[] = {"evento_ds", "evento_bc", "evento_cc", "evento_br",
                                                "evento_it", "pvp",       "monstro_golden", "monstro_"};
struct SeasonShortLabel {
  const char* prefix;
  const char* label;
};
// Searched from the top by prefix, so a longer prefix must come before a shorter one that it
// begins with, as "monstro_golden" does before "monstro_".
constexpr SeasonShortLabel kSeasonShortLabels[] = {
    {"classe_dw", "DW"},  {"classe_dk", "DK"},  {"classe_elf", "ELF"}, {"classe_mg", "MG"},
    {"classe_dl", "DL"},  {"classe_su", "SU"},  {"classe_rf", "RF"},   {"pvp", "PvP"},
    {"evento_ds", "DS"},  {"evento_bc", "BC"},  {"evento_cc", "CC"},   {"evento_br", "BR"},
    {"booster", "VC"},    {"premium", "VIP"},   {"monstro_golden", "GOLD"}, {"mix_", "MIX"},
    {"monstro_", "BOSS"},
};

bool SeasonStartsWith(const char* text, const char* prefix) { return std::strncmp(text, prefix, std::strlen(prefix)) == 0; }

const char* SeasonShortLabelOf(const char* key) {
  for (const SeasonShortLabel& entry : kSeasonShortLabels)
    if (SeasonStartsWith(key, entry.prefix)) return entry.label;
  return "?";
}

// "item_G_I[_L]": the item type and level; false unless two non-negative numbers follow.
bool SeasonIconItem(const char* key, int& itemType, int& level) {
  if (!SeasonStartsWith(key, "item_")) return false;
  int group = -1, index = -1, lvl = 0;
  // For "item_14_13_2" this reads three numbers, giving type 14 * 512 + 13 = 7181 and level 2;
  // "item_0_5" gives type 5 and level 0. The outputs are left untouched when the key is refused.
  const int read = std::sscanf(key + 5, "%d_%d_%d", &group, &index, &lvl);
  if (read < 2 || group < 0 || index < 0) return false;
  itemType = group * 512 + index;
  level = read >= 3 ? lvl : 0;
  return true;
}

// The description without a leading copy of the title and the separators after it.
std::string SeasonDescriptionLine(const SeasonMission& m) {
  const std::string title = m.title.data(), description = m.description.data();
  // An empty title would match any description, so it is ruled out first.
  if (title.empty() || description.compare(0, title.size(), title) != 0) return description;
  // Title "Matar" with description "Matar - 10 monstros" leaves "10 monstros". When nothing
  // follows the title, the full description is kept so that the line is not blank.
  size_t at = title.size();
  while (at < description.size() && std::strchr(" -.:", description[at]) != nullptr) ++at;
  return at < description.size() ? description.substr(at) : description;
}

std::string SeasonProgressText(const SeasonPassState& s, const SeasonMission& m, bool completed) {
  const SeasonMissionProgress* p = s.FindProgress(m.id);
  // A mission without a progress slot reads as zero today and zero in total.
  const unsigned today = p != nullptr ? p->today : 0, total = p != nullptr ? p->total : 0;
  char line[96];
  // The order of the cases matters: completed missions come first, then daily ones with a limit,
  // daily ones without, once per season, and the plain count. A daily mission with limit 3 and
  // target 50, done once today with 20 in total, shows "Hoje 1/3  ·  20/50"; a target below 2
  // drops the second pair.
  if (completed && m.daily != 0)
    std::snprintf(line, sizeof(line), "Hoje %u/%u", today, static_cast<unsigned>(m.dailyLimit));
  else if (completed)
    std::snprintf(line, sizeof(line), "Concluída");
  else if (m.daily != 0 && m.dailyLimit != 0 && m.target < 2)
    std::snprintf(line, sizeof(line), "Hoje %u/%u", today, static_cast<unsigned>(m.dailyLimit));
  else if (m.daily != 0 && m.dailyLimit != 0)
    std::snprintf(line, sizeof(line), "Hoje %u/%u  ·  %u/%u", today, static_cast<unsigned>(m.dailyLimit), total,
                  static_cast<unsigned>(m.target));
  else if (m.daily != 0)
    std::snprintf(line, sizeof(line), "%u vez(es)  ·  %u/%u", today, total, static_cast<unsigned>(m.target));
  else if (m.repeatKind == kSeasonRepeatOncePerSeason)
    std::snprintf(line, sizeof(line), "1 vez por temporada");
  else
    std::snprintf(line, sizeof(line), "%u/%u", total, static_cast<unsigned>(m.target));
  return line;
}

int SeasonMissionsIn(const SeasonPassState& s, int tab) {
  int count = 0;
  // Tab 0 counts all missions and tab n those of category n - 1. A mission with a category above 4
  // is therefore counted only under tab 0.
  for (const SeasonMission& m : s.missions)
    if (!m.Empty() && (tab == 0 || m.category + 1 == tab)) ++count;
  return count;
}

bool SeasonRewardCellClaimable(const SeasonPassState& s, int level, uint8_t track) {
  // Both the drawing and the click of a reward cell use this test, so the cells that glow are the
  // ones a click can claim. It matches the rule behind CountClaimableSeasonRewards.
  return s.FindReward(level, track) != nullptr && s.level >= level && level <= kSeasonClaimBitLevels &&
         !s.Claimed(level, track) && !(track == kSeasonTrackPremium && !s.premiumActive);
}

}  // namespace

// Draws the tabs, then up to 12 cells starting at scrollRow_, then the scroll bar. filtered_ holds
// indices into the mission list, so it must be rebuilt whenever that list changes, before this
// runs again.
void CNewUISeasonPass::RenderMissionsView() {
  const SeasonPassState& s = GetSeasonPassState();
  const int x = x_, y = y_;
  for (int tab = 0; tab < kSeasonMissionTabs; ++tab) {
    // Tab places come from the measured labels; ClickMissionsView repeats the same call and the
    // same hover box, so the two must be changed together.
    const int tx = GetMissionTabX(tab, x + 34);
    const int width = MeasureTextWidth(kSeasonMissionTabLabels[tab], kKitFontBold);
    uint32_t colour = SeasonRgb(175, 180, 190);
    if (tab == category_) {
      RenderAtlasRegion(atlas::kUnderline, static_cast<float>(tx - 10), static_cast<float>(y + 128),
                        static_cast<float>(width + 34), 11);
      colour = SeasonRgb(255, 225, 140);
    } else if (CheckMouseIn(static_cast<float>(tx - 6), static_cast<float>(y + 116), static_cast<float>(width + 28), 18)) {
      colour = SeasonRgb(240, 215, 160);
    }
    SeasonText(kSeasonMissionTabLabels[tab], tx, y + 119, 0, colour, kKitFontBold, kSeasonAlignLeft);
    SeasonText(std::to_string(SeasonMissionsIn(s, tab)), tx + width + 4, y + 119, 0, SeasonRgb(200, 150, 70),
               kKitFontNormal, kSeasonAlignLeft);
  }
  if (filtered_.empty()) {
    // No missions at all means the server's list has not arrived; otherwise only the chosen
    // category is empty.
    SeasonText(s.missions.empty() ? "Carregando o Passe de Batalha..." : "Nenhuma missão nesta categoria.", x, y + 220,
               687, SeasonRgb(160, 160, 160), kKitFontNormal, kSeasonAlignCentre);
    return;
  }
  for (int i = 0; i < 12; ++i) {
    // The grid is 3 columns by 4 rows and scrolls by whole rows: scrollRow_ 2 starts at entry 6.
    // Cell i = 7 is column 1, row 2, at x + 238 and y + 250.
    const size_t at = static_cast<size_t>(scrollRow_ * 3 + i);
    if (at >= filtered_.size()) break;
    const SeasonMission& m = s.missions[static_cast<size_t>(filtered_[at])];
    RenderMissionCell(m, x + 30 + (i % 3) * 208, y + 140 + (i / 3) * 55);
  }
  const int rows = Rows();
  // Besides hiding the bar when there is nothing to scroll, this keeps the division below from
  // dividing by zero.
  if (rows > 0) {
    FillColorRect(x + 650, y + 140, 6, 215, 0, 0, 0, 150.0f / 255.0f);
    const int thumb = ThumbHeight();
    // The thumb moves through the track length it does not fill: with a thumb of 55, 4 rows and
    // scrollRow_ 2 it sits 2 * 160 / 4 = 80 below the top. Multiplying first keeps the integer
    // division exact enough.
    RenderAtlasRegion(atlas::kBarFill, static_cast<float>(x + 650),
                      static_cast<float>(y + 140 + scrollRow_ * (215 - thumb) / rows), 6, static_cast<float>(thumb));
  }
}

// Draws one 200 by 50 mission cell: plate, category stripe, icon, texts and check mark. The icon
// key is tried as an exact class key, then as an event prefix, then as an item; a key that is none
// of these shows a short label.
void CNewUISeasonPass::RenderMissionCell(const SeasonMission& m, int cx, int cy) {
  const SeasonPassState& s = GetSeasonPassState();
  const bool over = CheckMouseIn(static_cast<float>(cx), static_cast<float>(cy), 200, 50);
  RenderAtlasNineSlice(over ? atlas::kWideLitPlate : atlas::kDarkPlate, static_cast<float>(cx), static_cast<float>(cy),
                       200, 50, 6);
  const SeasonCategoryColour c = SeasonCategoryColourOf(m.category);
  const float cr = static_cast<float>(c.r) / 255.0f, cg = static_cast<float>(c.g) / 255.0f,
              cb = static_cast<float>(c.b) / 255.0f;
  FillColorRect(cx + 3, cy + 6, 2, 38, cr, cg, cb, 230.0f / 255.0f);

  const char* key = m.iconKey.data();
  // -1 means no match. A class match skips the event search, and the event loop stops at its first
  // hit, so the order of the prefixes decides.
  int classIndex = -1, eventIndex = -1;
  for (int j = 0; j < 7; ++j)
    if (std::strcmp(key, kSeasonClassKeys[j]) == 0) classIndex = j;
  for (int j = 0; j < 8 && classIndex < 0 && eventIndex < 0; ++j)
    if (SeasonStartsWith(key, kSeasonEventPrefixes[j])) eventIndex = j;
  int itemType = 0, itemLevel = 0;
  if (classIndex >= 0) {
    RenderClassPortrait(classIndex, static_cast<float>(cx + 4), static_cast<float>(cy + 10), 48, 35);
  } else if (eventIndex >= 0) {
    RenderAtlasRegion(atlas::EventIcon(eventIndex), static_cast<float>(cx + 8), static_cast<float>(cy + 5), 40, 40);
    OutlineColorRect(cx + 8, cy + 5, 40, 40, cr, cg, cb, 200.0f / 255.0f);
  } else {
    RenderAtlasNineSlice(atlas::kDarkPlate, static_cast<float>(cx + 8), static_cast<float>(cy + 5), 40, 40, 5);
    bool item = false;
    if (std::strcmp(key, "zen") == 0) {
      // This key carries no numbers to parse, so its item type is fixed here and the level stays
      // 0.
      itemType = 7183;
      item = true;
    } else {
      item = SeasonIconItem(key, itemType, itemLevel);
    }
    if (item) {
      // Items go to the icons_ queue instead of being drawn directly like the portraits and event
      // icons.
      icons_.Queue({static_cast<float>(cx + 11), static_cast<float>(cy + 8), 34, itemType, itemLevel, 0,
                    static_cast<float>(cx + 8), static_cast<float>(cy + 5), 40, 40});
    } else {
      SeasonText(SeasonShortLabelOf(key), cx + 8, cy + 19, 40, SeasonRgb(static_cast<uint32_t>(c.r), static_cast<uint32_t>(c.g),
                 static_cast<uint32_t>(c.b)), kKitFontBold, kSeasonAlignCentre);
    }
  }

  const bool completed = s.MissionCompleted(m);
  const std::string title = m.title.data();
  const uint32_t titleColour = completed ? SeasonRgb(120, 120, 120) : SeasonRgb(255, 255, 255);
  // A title wider than 140 in bold is tried in the normal font and shortened only if it is still
  // too wide. Text starts at 54, so 140 ends 6 units before the cell's right edge.
  if (MeasureTextWidth(title, kKitFontBold) <= 140)
    SeasonText(title, cx + 54, cy + 5, 0, titleColour, kKitFontBold, kSeasonAlignLeft);
  else
    SeasonText(FitTextWithEllipsis(title, 140, kKitFontNormal), cx + 54, cy + 6, 0, titleColour, kKitFontNormal,
               kSeasonAlignLeft);
  SeasonText(FitTextWithEllipsis(SeasonDescriptionLine(m), 140, kKitFontNormal), cx + 54, cy + 19, 0,
             SeasonRgb(150, 158, 170), kKitFontNormal, kSeasonAlignLeft);
  const std::string xp = "+" + std::to_string(m.xpReward) + " XP";
  SeasonText(xp, cx + 54, cy + 33, 0, completed ? SeasonRgb(150, 130, 90) : SeasonRgb(255, 200, 70), kKitFontBold,
             kSeasonAlignLeft);
  // The progress text follows the XP after a gap of 8 and takes the rest of the line: an XP width
  // of 40 leaves 92, from cx + 102 to cx + 194, the same right edge as the title's.
  const int xpWidth = MeasureTextWidth(xp, kKitFontBold);
  SeasonText(FitTextWithEllipsis(SeasonProgressText(s, m, completed), 132 - xpWidth, kKitFontNormal),
             cx + 54 + xpWidth + 8, cy + 33, 0, completed ? SeasonRgb(120, 205, 120) : SeasonRgb(150, 190, 235),
             kKitFontNormal, kSeasonAlignLeft);
  if (completed) RenderAtlasRegion(atlas::kCheckMark, static_cast<float>(cx + 176), static_cast<float>(cy + 4), 18, 18);
  // The tooltip shows the full description, including any copy of the title that the cell's line
  // leaves out.
  if (over && m.description[0] != '\0')
    RenderTooltipBox(static_cast<int>(client::PointerX) + 14, static_cast<int>(client::PointerY) + 10,
                     m.description.data());
}

// Returns true only when the tab changed; a release on the current tab or outside the tabs returns
// false.
bool CNewUISeasonPass::ClickMissionsView() {
  for (int tab = 0; tab < kSeasonMissionTabs; ++tab) {
    const int tx = GetMissionTabX(tab, x_ + 34);
    const int width = MeasureTextWidth(kSeasonMissionTabLabels[tab], kKitFontBold);
    // The box is 28 wider than the label while tabs are 30 apart beyond theirs, so neighbouring
    // boxes keep a gap of 2 and a release hits at most one tab.
    if (!press_.ReleasedIn(static_cast<float>(tx - 6), static_cast<float>(y_ + 116), static_cast<float>(width + 28), 18))
      continue;
    if (tab == category_) return false;
    category_ = tab;
    // The new category may have fewer rows than the old scroll position, so the list starts at the
    // top. Tab and row are set before the filter is rebuilt.
    scrollRow_ = 0;
    RebuildFilter();
    return true;
  }
  return false;
}

// Draws one page of five levels, with the free track above the premium track. rewardPage_ is the
// zero-based offset of the first level, so 5 shows levels 6 to 10.
void CNewUISeasonPass::RenderRewardsView() {
  const SeasonPassState& s = GetSeasonPassState();
  const int x = x_, y = y_;
  const int maxLevel = s.MaxLevel();
  RenderAtlasNineSlice(atlas::kDarkPlate, static_cast<float>(x + 30), static_cast<float>(y + 133), 64, 102, 6);
  RenderAtlasNineSlice(atlas::kDarkPlate, static_cast<float>(x + 30), static_cast<float>(y + 241), 64, 102, 6);
  SeasonText("FREE", x + 30, y + 133 + 38, 64, SeasonRgb(230, 235, 245), kKitFontBold, kSeasonAlignCentre);
  SeasonText("grátis", x + 30, y + 133 + 53, 64, SeasonRgb(140, 150, 165), kKitFontNormal, kSeasonAlignCentre);
  SeasonText("PREMIUM", x + 30, y + 241 + 30, 64, SeasonRgb(255, 205, 90), kKitFontBold, kSeasonAlignCentre);
  if (s.premiumActive)
    SeasonText("ativo", x + 30, y + 241 + 46, 64, SeasonRgb(120, 220, 130), kKitFontNormal, kSeasonAlignCentre);
  else
    RenderAtlasRegion(atlas::kLock, static_cast<float>(x + 52), static_cast<float>(y + 289), 20, 20);

  const int lastPage = GetSeasonRewardLastPage();
  const auto arrow = [&](const AtlasRegion& region, int ax, bool canMove) {
    const bool over = CheckMouseIn(static_cast<float>(x + ax), static_cast<float>(y + 223), 27, 30);
    // An arrow that cannot move stays at 0.2 even under the pointer, matching ClickRewardsView,
    // which ignores a release there.
    RenderAtlasRegion(region, static_cast<float>(x + ax), static_cast<float>(y + 223), 27, 30,
                      !canMove ? 0.2f : over ? 1.0f : 0.8f);
  };
  arrow(atlas::kPageLeft, 100, rewardPage_ > 0);
  arrow(atlas::kPageRight, 624, rewardPage_ < lastPage);

  for (int t = 0; t < kSeasonRewardPageLevels; ++t) {
    const int level = rewardPage_ + t + 1;
    // The last page can be short: with a maximum of 28 and rewardPage_ 25, only levels 26, 27 and
    // 28 are drawn.
    if (level > maxLevel) break;
    // Cells are 90 wide and 99 apart. The fifth ends at 132 + 396 + 90 = 618, just before the
    // right arrow at 624.
    const int colX = 132 + t * 99;
    SeasonText("Nível " + std::to_string(level), x + colX, y + 117, 90,
               level <= s.level ? SeasonRgb(255, 210, 100) : SeasonRgb(130, 135, 145), kKitFontBold, kSeasonAlignCentre);
    if (level == s.level)
      RenderAtlasRegion(atlas::kUnderline, static_cast<float>(x + colX - 17), static_cast<float>(y + 126), 124, 11, 0.9f);
    RenderRewardCell(level, kSeasonTrackFree, x + colX, y + 133);
    RenderRewardCell(level, kSeasonTrackPremium, x + colX, y + 241);
  }
  char footer[64];
  // The upper end is capped too, so the short page above reads "Níveis 26 a 28 de 28".
  std::snprintf(footer, sizeof(footer), "Níveis %d a %d de %d", rewardPage_ + 1, std::min(rewardPage_ + 5, maxLevel),
                maxLevel);
  SeasonText(footer, x, y + 349, 687, SeasonRgb(120, 130, 145), kKitFontNormal, kSeasonAlignCentre);
}

// Draws one level of one track in layers: frame, glow, icon or check mark, lock, name, claim label
// and tooltip. A claimed reward takes precedence over the other states throughout, and a cell
// without a reward record ends after the frame.
void CNewUISeasonPass::RenderRewardCell(int level, uint8_t track, int cx, int cy) {
  const SeasonPassState& s = GetSeasonPassState();
  const SeasonReward* record = s.FindReward(level, track);
  const bool claimed = s.Claimed(level, track);
  const bool locked = track == kSeasonTrackPremium && !s.premiumActive;
  const bool claimable = SeasonRewardCellClaimable(s, level, track);
  const AtlasRegion& frame = track == kSeasonTrackPremium ? atlas::kPremiumCell : atlas::kFreeCell;
  const float fx = static_cast<float>(cx), fy = static_cast<float>(cy);
  // Cells above the hero's level are drawn at half strength unless their claim bit is set.
  RenderAtlasRegion(frame, fx, fy, 90, 102, s.level >= level || claimed ? 1.0f : 0.5f);
  const bool over = CheckMouseIn(fx, fy, 90, 102);
  if (claimable) {
    // The strength swings between 0.05 and 0.85, once in about 1257 clock ticks. The premium frame
    // serves as the glow on both tracks.
    const float glow = 0.45f + 0.4f * std::sin(static_cast<float>(client::GetClientTickCount()) * 0.005f);
    RenderAtlasRegion(atlas::kPremiumCell, fx, fy, 90, 102, glow);
  } else if (record != nullptr && over && !claimed) {
    RenderAtlasRegion(atlas::kPremiumCell, fx, fy, 90, 102, 0.3f);
  }
  // Everything below reads the record, so this return has to stay ahead of it.
  if (record == nullptr) return;
  if (claimed) {
    RenderAtlasRegion(atlas::kCheckMark, fx + 27, fy + 17, 36, 36);
  } else if (record->kind == kSeasonRewardItem) {
    icons_.Queue({fx + 28, fy + 18, 34, record->ItemType(), record->itemLevel, 0, fx + 25, fy + 15, 40, 40});
  } else {
    // Any kind other than an item or Zen is labelled "VCoin", including values this code has no
    // constant for.
    SeasonText(record->kind == kSeasonRewardZen ? "Zen" : "VCoin", cx + 25, cy + 15 + 14, 40,
               SeasonRgb(255, 215, 100), kKitFontBold, kSeasonAlignCentre);
  }
  if (locked && !claimed) RenderAtlasRegion(atlas::kLock, fx + 68, fy + 5, 16, 16);

  const std::string name = TrimRepeatedCountSuffix(record->name.data());
  std::string first, second;
  // A width of 82 in the 90-wide cell leaves at least 4 on each side of the centred text, as long
  // as the shortened line fits.
  SplitTextInTwoLines(name, 82, kKitFontNormal, first, second);
  // Tested in order, so the last colour goes to a reached level that cannot be claimed, such as
  // one on a locked premium track.
  const uint32_t colour = claimed            ? SeasonRgb(125, 125, 125)
                          : claimable        ? SeasonRgb(255, 222, 130)
                          : level > s.level  ? SeasonRgb(150, 150, 155)
                                             : SeasonRgb(230, 230, 235);
  // A single line sits at 66, two lines at 61 and 73. When second is empty, SeasonText returns
  // without drawing it.
  SeasonText(first, cx, cy + (second.empty() ? 66 : 61), 90, colour, kKitFontNormal, kSeasonAlignCentre);
  SeasonText(second, cx, cy + 73, 90, colour, kKitFontNormal, kSeasonAlignCentre);
  if (claimed)
    SeasonText("Resgatado", cx, cy + 86, 90, SeasonRgb(120, 210, 125), kKitFontNormal, kSeasonAlignCentre);
  else if (claimable)
    SeasonText("RESGATAR", cx, cy + 86, 90, SeasonRgb(255, 225, 120), kKitFontBold, kSeasonAlignCentre);
  if (over) {
    // The lock is tested before the level, so a locked premium reward above the hero's level asks
    // for Premium first. The tooltip carries the whole name, which the cell may have shortened.
    const char* state = claimed     ? "Resgatado"
                        : claimable ? "Clique para resgatar"
                        : locked    ? "Ative o Premium para liberar"
                        : level > s.level ? "Chegue ao nível para liberar"
                                          : "Disponível";
    const std::string tip = name + "  -  " + state;
    RenderTooltipBox(static_cast<int>(client::PointerX) + 14, static_cast<int>(client::PointerY) + 10, tip.c_str());
  }
}

// Handles a release on the arrows first, then on the cells of the current page. It returns true
// when the page moved or a claim was sent, and false otherwise.
bool CNewUISeasonPass::ClickRewardsView() {
  const SeasonPassState& s = GetSeasonPassState();
  const int lastPage = GetSeasonRewardLastPage();
  if (rewardPage_ > 0 && press_.ReleasedIn(static_cast<float>(x_ + 100), static_cast<float>(y_ + 223), 27, 30)) {
    rewardPage_ = std::max(0, rewardPage_ - 5);
    return true;
  }
  if (rewardPage_ < lastPage && press_.ReleasedIn(static_cast<float>(x_ + 624), static_cast<float>(y_ + 223), 27, 30)) {
    // The step is capped at the last page, so rewardPage_ never passes the offset that
    // GetSeasonRewardLastPage gives.
    rewardPage_ = std::min(lastPage, rewardPage_ + 5);
    return true;
  }
  for (int t = 0; t < kSeasonRewardPageLevels; ++t) {
    const int level = rewardPage_ + t + 1;
    if (level > s.MaxLevel()) break;
    for (const uint8_t track : {kSeasonTrackFree, kSeasonTrackPremium}) {
      // These offsets and the cell size repeat those in RenderRewardsView; both places must change
      // together or clicks will miss the drawn cells.
      const int cy = y_ + (track == kSeasonTrackFree ? 133 : 241);
      if (!press_.ReleasedIn(static_cast<float>(x_ + 132 + t * 99), static_cast<float>(cy), 90, 102)) continue;
      // The release belongs to this cell alone, so a reward that cannot be claimed ends the search
      // and nothing is sent.
      if (!SeasonRewardCellClaimable(s, level, track)) return false;
      // The claim masks are not changed here. The cell shows as claimed once
      // ReceiveSeasonPassProgress stores a mask with its bit set.
      network::SendSeasonPassClaim(level, track);
      ClientLogWrite("[SEASON] claim of level %d track %d sent\r\n", level, track);
      return true;
    }
  }
  return false;
}

}  // namespace qx::ui::seasonpass
