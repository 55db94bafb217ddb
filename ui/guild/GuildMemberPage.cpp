/*
 * Draws the member page and the notice overlay in guild-canvas units, and turns a mouse release on
 * the page into an action string for RunGuildPageAction. Drawing and release handling share no
 * stored layout: each clamps the scroll, rebuilds the display order and repeats the same
 * rectangles, so a position or size changed in one must be changed in the other. The selection is
 * kept as a member-table index rather than a screen row, so it stays on the same table entry while
 * the list scrolls. Guild details that come with the info answer are shown as neutral values until
 * infoValid is set.
 */
#include "ui/guild/GuildMemberPage.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/ClientClock.h"
#include "app/InputState.h"
#include "net/SocialState.h"
#include "ui/guild/GuildManagerActions.h"
#include "ui/guild/GuildManagerCanvas.h"
#include "ui/guild/GuildManagerState.h"
#include "ui/guild/GuildMemberOrder.h"
#include "ui/kit/KitText.h"
#include "ui/social/GuildActions.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui::guild {

namespace {

// Five rows fit the overlay's frame: the last starts at 164 + 4 * 26 = 268 and ends at 292, inside
// the fill that ends at 295.
constexpr int kMemberNoticeRows = 5;

// Top of screen row i, counted from the first visible row and not from the start of the list. Rows
// are 26 apart but drawn and hit 25 high, so the one unit between two rows belongs to neither.
float MemberRowY(int i) { return 150.0f + 26.0f * static_cast<float>(i); }

// Gives a reference into the live table without a range check; the index has to come from
// BuildGuildMemberOrder, not from a screen row.
const network::GuildMemberEntry& MemberAt(int index) { return network::g_GuildMembers[static_cast<size_t>(index)]; }

// A name that fills all ten bytes has no terminator, so the length is bounded here instead of
// reading the field as a C string.
std::string MemberName(const network::GuildMemberEntry& m) { return std::string(m.name, strnlen(m.name, 10)); }

const char* PositionCaption(uint8_t position) {
  switch (position) {
    case kGuildPositionMaster: return "Master";
    case kGuildPositionAssistant: return "Assistant";
    case kGuildPositionBattleMaster: return "Battle Master";
    default: return "Member";
  }
}

// The format must take exactly two ints. Text beyond 63 characters is cut off by snprintf, not
// written past the buffer.
std::string Printf(const char* format, int a, int b) {
  char text[64];
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}

// Both the hero's right and the selected member have to allow it. The page uses this one test to
// enable Edit Position and Remove and again to accept a release on them.
bool SelectionEditable() { return HeroMayManageGuild() && CanActOnSelectedMember(); }
bool GardenTeleportAllowed() {
  const GuildManagerState& s = GetGuildManagerState();
  // allowGarden counts only once the guild info is valid; before that the teleport stays disabled.
  return s.infoValid && s.allowGarden != 0;
}

// The leave button's picture row: pressed, hovered or at rest.

void RenderMemberRows(const std::vector<int>& order) {
  const GuildManagerState& s = GetGuildManagerState();
  const int32_t window = GetGuildCanvas().art[kGuildArtWindow];
  // i is the row on screen and memberScroll + i the place in the display order: with a scroll of
  // 3, row 2 shows order[5]. The second condition ends the loop early when the list runs out
  // before the rows do.
  for (int i = 0; i < kGuildListRows && s.memberScroll + i < static_cast<int>(order.size()); ++i) {
    const float y = MemberRowY(i);
    const int m = order[static_cast<size_t>(s.memberScroll + i)];
    const network::GuildMemberEntry& member = MemberAt(m);
    const bool hovered = GuildCanvasHit(270, y, 312, 25);
    // Compared by table index, so the highlight follows the member when the list scrolls or the
    // order changes.
    const bool selected = m == s.selectedMember;
    // One band at most per row: selection wins over hover, and hover over the faint band of the
    // first member in the order. That last band belongs to the list's first entry, so it scrolls
    // out of view with it.
    if (selected)
      RenderGuildFilledRect(270, y, 312, 25, 255, 255, 255, 34);
    else if (hovered)
      RenderGuildFilledRect(270, y, 312, 25, 255, 255, 255, 18);
    else if (s.memberScroll + i == 0)
      RenderGuildFilledRect(270, y, 312, 25, 255, 255, 255, 14);
    if (member.status == kGuildPositionMaster)
      RenderGuildImage(window, 276, y + 4, 17, 17, 354, 322, 22, 22, 1.0f);
    else if (member.status == kGuildPositionAssistant)
      RenderGuildImage(window, 276, y + 4, 17, 17, 378, 322, 24, 22, 1.0f);
    else if (member.status == kGuildPositionBattleMaster)
      RenderGuildImage(window, 276, y + 4, 17, 17, 404, 322, 20, 22, 1.0f);
    // The server field doubles as the online state: one reserved value means offline, which greys
    // the row's text and puts "-" in the server column.
    const bool offline = member.server == kGuildMemberOffline;
    const uint8_t c = offline ? 140 : 235;
    const std::string name = MemberName(member);
    RenderGuildText(303, y, name, c, c, c, kKitFontNormal, 100, kGuildAlignLeft, 26);
    // The pair is looked up by name; a member without a row leaves this column blank.
    if (const GuildMemberResRow* row = FindResRow(name))
      RenderGuildText(400, y, Printf("%d / %d", row->res1, row->res2), c, c, c, kKitFontNormal, 56, kGuildAlignCentre,
                      26);
    RenderGuildText(453, y, offline ? std::string("-") : std::to_string(member.server), c, c, c, kKitFontNormal, 24,
                    kGuildAlignCentre, 26);
    RenderGuildText(482, y, PositionCaption(member.status), c, c, c, kKitFontNormal, 76, kGuildAlignLeft, 26);
    RenderGuildImage(window, 559, y + 3, 20, 20, selected || hovered ? 574 : 548, 322, 24, 22, 1.0f);
  }
}

void RenderGuildCard() {
  const GuildManagerState& s = GetGuildManagerState();
  const GuildCanvas& canvas = GetGuildCanvas();
  RenderGuildImage(canvas.art[kGuildArtWindow], 615, 113, 166, 203, 354, 0, 246, 298, 1.0f);
  if (HeroHasGuildMark()) {
    // The emblem calls get screen positions, so canvas units are scaled and moved by the canvas
    // origin here, unlike in the RenderGuild calls.
    const float x = canvas.originX + 683 * kGuildCanvasScale, y = canvas.originY + 128 * kGuildCanvasScale;
    const float side = 30 * kGuildCanvasScale;
    const GuildEmblemDrawer emblem = GetGuildEmblemDrawer();
    // The emblem drawer is optional and may also decline by returning false; in both cases the
    // hero's guild mark is drawn in the same square.
    if (emblem == nullptr || !emblem(world::Hero->GuildMarkIndex, x, y, side, side))
      social::RenderHeroGuildMark(x, y, side, side);
  }
  char text[96];
  std::snprintf(text, sizeof text, "%s ( Score: %d )", HeroGuildMarkName().c_str(), network::g_nGuildScore);
  RenderGuildText(615, 204, text, 225, 225, 110, kKitFontNormal, 166, kGuildAlignCentre, 15);
  // The card's three lines start 24 units left of the emblem's column and run
  // to the card's edge, so they hold their counts at the UI font.
  std::snprintf(text, sizeof text, "Guild Members: %d", GuildMemberCount());
  RenderGuildText(640, 228, text, 230, 160, 60, kKitFontNormal, 140, kGuildAlignLeft, 16);
  std::snprintf(text, sizeof text, "Guild Rank: %d", s.infoValid ? s.guildRank : 0);
  RenderGuildText(640, 258, text, 230, 160, 60, kKitFontNormal, 140, kGuildAlignLeft, 16);
  // The alliance is asked for only when the hero has a guild mark; otherwise the empty name turns
  // into "None".
  const std::string alliance = HeroHasGuildMark() ? HeroGuildAllianceName() : std::string();
  std::snprintf(text, sizeof text, "Alliance: %s", alliance.empty() ? "None" : alliance.c_str());
  RenderGuildText(640, 288, text, 230, 160, 60, kKitFontNormal, 140, kGuildAlignLeft, 16);
  RenderGuildText(615, 329, "Guild Zen Warehouse", 120, 205, 120, kKitFontNormal, 166, kGuildAlignCentre, 16);
  RenderGuildImage(canvas.art[kGuildArtWindow], 628, 357, 140, 27, 0, 736, 172, 32, 1.0f);
  RenderGuildText(628, 357, FormatGuildNumberString(s.infoValid ? s.guildZen : 0) + " Zen", 235, 235, 235,
                  kKitFontNormal, 140, kGuildAlignCentre, 27);
}

// A member list that shrank since the last scroll keeps its rows in view.
void KeepMemberScrollInRange() {
  GuildManagerState& s = GetGuildManagerState();
  // The upper bound goes first and the lower one last, so the result is never negative, whatever
  // the maximum is.
  if (s.memberScroll > MaxMemberScroll()) s.memberScroll = MaxMemberScroll();
  if (s.memberScroll < 0) s.memberScroll = 0;
}

}  // namespace

void RenderGuildMemberPage() {
  // Must run before the rows and the scroll bar read memberScroll, or a list that has just shrunk
  // would be drawn from beyond its end.
  KeepMemberScrollInRange();
  const GuildManagerState& s = GetGuildManagerState();
  const GuildCanvas& canvas = GetGuildCanvas();
  RenderGuildImage(canvas.art[kGuildArtWindow], 256, 114, 330, 23, 0, 531, 358, 29, 1.0f);
  RenderGuildOutline(258, 141, 328, 443, 60, 64, 72, 255);
  RenderGuildFilledRect(259, 142, 326, 441, 0, 0, 0, 120);
  RenderMemberRows(BuildGuildMemberOrder());
  RenderGuildScrollBar(591, 145, 435, s.memberScroll, MaxMemberScroll());
  RenderGuildCard();

  RenderGuildImage(canvas.art[kGuildArtWindow], 629, 452, 140, 26, 312, 598, 138, 35, 1.0f);
  RenderGuildText(629, 452, "Announce", 255, 255, 255, kKitFontNormal, 140, kGuildAlignCentre, 26);
  const bool editable = SelectionEditable();
  RenderGuildActionButton(629, 486, 140, 26, "Edit Position", editable, false, 255, 255, 255);
  RenderGuildActionButton(629, 520, 140, 26, "Remove", editable, false, 255, 255, 255);
  RenderGuildActionButton(629, 554, 140, 26, "Teleport into Garden", GardenTeleportAllowed(), true, 240, 170, 70);

  // Unsigned subtraction keeps the age right when the tick counter wraps. An age of 125000 ms
  // gives 125 seconds, shown as 02 Minute 05 Second.
  const uint32_t seconds = s.infoValid ? (client::GetClientTickCount() - s.infoUpdatedTick) / 1000u : 0u;
  RenderGuildText(36, 596,
                  Printf("Last update: %02d Minute %02d Second ago.", static_cast<int>(seconds / 60),
                         static_cast<int>(seconds % 60)),
                  230, 175, 60, kKitFontNormal, 380, kGuildAlignLeft, 16);
  RenderGuildText(420, 596, "Updated every 05 minutes", 230, 175, 60, kKitFontNormal, 363, kGuildAlignRight, 16);

  RenderGuildImage(canvas.art[kGuildArtManager], 45, 629, 124, 30, 1, GuildManagerButtonRow(GuildCanvasHit(45, 629, 124, 30)),
                   154, 38, 1.0f);
  // Only the caption depends on the position; a release on either caption sends the same "leave"
  // action.
  RenderGuildText(45, 629, HeroGuildPosition() == kGuildPositionMaster ? "Disband" : "Leave", 255, 255, 255,
                  kKitFontNormal, 124, kGuildAlignCentre, 30);
}

// Tests the rows first, then the buttons, and stops at the first hit, so one release runs at most
// one action.
bool ReleaseOnGuildMemberPage() {
  KeepMemberScrollInRange();
  const GuildManagerState& s = GetGuildManagerState();
  const std::vector<int> order = BuildGuildMemberOrder();
  for (int i = 0; i < kGuildListRows && s.memberScroll + i < static_cast<int>(order.size()); ++i) {
    if (!GuildCanvasHit(270, MemberRowY(i), 312, 25)) continue;
    // Sends the table index, not the row: if row 0 shows member 7, the action is "sel:7".
    RunGuildPageAction("sel:" + std::to_string(order[static_cast<size_t>(s.memberScroll + i)]), true);
    return true;
  }
  if (GuildCanvasHit(629, 452, 140, 26)) {
    RunGuildPageAction("announce", true);
    return true;
  }
  // A disabled button does not use up the release: the tests go on and the function can end with
  // false.
  if (SelectionEditable() && GuildCanvasHit(629, 486, 140, 26)) {
    RunGuildPageAction("editpos", false);
    return true;
  }
  if (SelectionEditable() && GuildCanvasHit(629, 520, 140, 26)) {
    RunGuildPageAction("remove", false);
    return true;
  }
  if (GardenTeleportAllowed() && GuildCanvasHit(629, 554, 140, 26)) {
    RunGuildPageAction("gardentp", true);
    return true;
  }
  if (GuildCanvasHit(45, 629, 124, 30)) {
    RunGuildPageAction("leave", false);
    return true;
  }
  return false;
}

// Dims the whole canvas first, then draws the panel over it, so it has to be drawn after the page
// it covers.
void RenderGuildNoticeOverlay() {
  const GuildManagerState& s = GetGuildManagerState();
  const GuildCanvas& canvas = GetGuildCanvas();
  RenderGuildFilledRect(0, 0, kGuildCanvasWidth, kGuildCanvasHeight, 0, 0, 0, 90);
  RenderGuildImage(canvas.art[kGuildArtManager], 162, 100, 454, 262, 7, 505, 610, 350, 1.0f);
  RenderGuildTextSu(162, 118, "Guild announcement", 235, 235, 235, kKitFontBold, 310, kGuildAlignCentre, 13);
  RenderGuildOutline(262, 158, 286, 138, 70, 74, 82, 255);
  RenderGuildFilledRect(263, 159, 284, 136, 0, 0, 0, 140);
  const int count = static_cast<int>(s.notices.size());
  for (int i = 0; i < kMemberNoticeRows && i < count; ++i) {
    const float y = 164.0f + 26.0f * static_cast<float>(i);
    RenderGuildFilledRect(270, y, 246, 24, 255, 255, 255, i == 0 ? 22 : 10);
    // Notices are read from the end of the list, newest first: with seven stored, the rows show
    // entries 6, 5, 4, 3 and 2.
    RenderGuildTextSu(275, y, "[Notice for guild members]  " + s.notices[static_cast<size_t>(count - 1 - i)], 225, 225,
                      225, kKitFontNormal, 164, kGuildAlignCentre, 16);
  }
  if (count == 0)
    RenderGuildTextSu(262, 210, "Nenhum aviso.", 160, 160, 160, kKitFontNormal, 195, kGuildAlignCentre, 0);
  if (HeroGuildPosition() == kGuildPositionMaster)
    RenderGuildTextSu(162, 300, "Master: digite @>aviso no chat para avisar a guild.", 170, 170, 170, kKitFontNormal,
                      310, kGuildAlignCentre, 10);
  RenderGuildImage(canvas.art[kGuildArtManager], 342, 324, 125, 28, 1,
                   GuildManagerButtonRow(GuildCanvasHit(342, 324, 125, 28)), 154, 38, 1.0f);
  RenderGuildText(342, 324, "Close", 255, 255, 255, kKitFontNormal, 125, kGuildAlignCentre, 28);
}

}  // namespace qx::ui::guild
