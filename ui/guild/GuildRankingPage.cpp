/*
 * Draws the chosen guild ranking with its tabs and turns a release on a tab into a request for
 * that type. The tab's index is the ranking type itself: it is compared with rankingType when
 * drawing and sent as "rtype:0" to "rtype:3" on release. The rows come from the shared state in
 * the order they are stored, and the place number is that position plus one.
 */
#include "ui/guild/GuildRankingPage.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "app/ClientClock.h"
#include "ui/guild/GuildManagerActions.h"
#include "ui/guild/GuildManagerCanvas.h"
#include "ui/guild/GuildManagerState.h"
#include "ui/kit/KitText.h"

namespace qx::ui::guild {

namespace {

// Captions and tab positions are both indexed by ranking type, so the two arrays must keep the
// same order. Type 0 is also the one whose values get the " Zen" suffix.
constexpr const char* kRankingCaptions[4] = {"Budget", "DC", "Castle Siege", "Guild War"};
constexpr float kRankingTabX[4] = {248, 348, 447, 548};

}  // namespace

void RenderGuildRankingPage() {
  const GuildManagerState& s = GetGuildManagerState();
  const int32_t ranking = GetGuildCanvas().art[kGuildArtRanking];
  for (int i = 0; i < 4; ++i) {
    const float x = kRankingTabX[i];
    // The active tab uses another picture, two units higher and three taller, so it stands out
    // from the row.
    if (i == s.rankingType)
      RenderGuildImage(ranking, x, 68, 97, 34, 361, 0, 117, 42, 1.0f);
    else
      RenderGuildImage(ranking, x, 70, 97, 31, 0, 0, 118, 40, 1.0f);
    RenderGuildText(x, 70, kRankingCaptions[i], 235, 235, 235, kKitFontNormal, 97, kGuildAlignCentre, 31);
  }
  RenderGuildImage(ranking, 256, 115, 490, 27, 0, 538, 592, 40, 1.0f);
  RenderGuildOutline(256, 144, 490, 440, 60, 64, 72, 255);
  RenderGuildFilledRect(257, 145, 488, 438, 0, 0, 0, 120);
  // Left empty when the hero has no guild or no mark; the check on each row then keeps an entry
  // with an empty name from passing as the hero's own.
  const std::string ownGuild = HeroHasGuild() && HeroHasGuildMark() ? HeroGuildMarkName() : std::string();
  const int rows = static_cast<int>(s.rankingRows.size());
  for (int i = 0; i < kGuildListRows && s.rankingScroll + i < rows; ++i) {
    const int r = s.rankingScroll + i;
    const float y = 149.0f + 26.0f * static_cast<float>(i);
    const GuildRankingRow& row = s.rankingRows[static_cast<size_t>(r)];
    // Striped by list position, not by screen row, so a guild keeps its stripe while the list
    // scrolls.
    if (r % 2 == 0) RenderGuildFilledRect(262, y, 478, 25, 255, 255, 255, 10);
    // The name is a fixed array that may be full without a terminator, so its size bounds the
    // length.
    const std::string name(row.name.data(), strnlen(row.name.data(), row.name.size()));
    const bool own = !ownGuild.empty() && name == ownGuild;
    RenderGuildText(270, y, std::to_string(r + 1) + ". " + name, own ? 255 : 225, own ? 210 : 225, own ? 90 : 225,
                    kKitFontNormal, 230, kGuildAlignLeft, 25);
    RenderGuildTextSu(500, y, FormatGuildNumberString(row.value) + (s.rankingType == 0 ? " Zen" : ""), 240, 185, 50,
                      kKitFontNormal, 161, kGuildAlignCentre, 17);
  }
  if (rows == 0)
    RenderGuildTextSu(256, 330, "Nenhuma guild no ranking ainda.", 150, 150, 150, kKitFontNormal, 335,
                      kGuildAlignCentre, 0);
  RenderGuildScrollBar(749, 145, 438, s.rankingScroll, MaxRankingScroll());
  std::string footer = "Last update:";
  // A tick of 0 stands for no answer yet and leaves the footer without an age.
  if (s.rankingTick != 0) {
    const uint32_t e = client::GetClientTickCount() - s.rankingTick;
    char text[64];
    // For an age of 125000 ms this prints 125000 / 60000 = 2 minutes and 125 % 60 = 5 seconds.
    std::snprintf(text, sizeof text, "Last update: %02u Minute %02u Second ago.", e / 60000u, (e / 1000u) % 60u);
    footer = text;
  }
  RenderGuildTextSu(36, 596, footer, 230, 175, 60, kKitFontNormal, 259, kGuildAlignLeft, 10);
}

bool ReleaseOnGuildRankingPage() {
  for (int i = 0; i < 4; ++i) {
    // All four tabs are hit in the inactive size. The active tab is not excluded, so a release on
    // it sends its type again.
    if (!GuildCanvasHit(kRankingTabX[i], 70, 97, 31)) continue;
    RunGuildPageAction("rtype:" + std::to_string(i), true);
    return true;
  }
  return false;
}

}  // namespace qx::ui::guild
