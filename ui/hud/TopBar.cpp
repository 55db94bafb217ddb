/*
 * Draws a strip with two buttons, a corner box with place and clock, and a drop-down list of
 * rooms, and answers the mouse over them. Button widths are measured from their text on each call,
 * so drawing, hit tests and the popup reach the same rectangles without storing them. RenderTopBar
 * paints the strip and queues the list; PressRoomButton and UpdateRoomListMouse change the open
 * flag in RoomSwitchState that the drawing reads. Drawing and mouse step each collect the rooms
 * anew and spell out the row positions themselves, so a change to one must be made in the other.
 */
#include "ui/hud/TopBar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <string>
#include <utility>

#include "app/ClientClock.h"
#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "audio/AudioService.h"
#include "platform/ClientLogWrite.h"
#include "text/LayoutCheck.h"
#include "ui/HelpWindow.h"
#include "ui/PanelOverlapCheck.h"
#include "ui/hud/HotKeyNeighbours.h"
#include "ui/hud/HudDrawHelpers.h"
#include "ui/hud/HudMetrics.h"
#include "ui/hud/MainFrameWindow.h"
#include "ui/hud/HudNeighbours.h"
#include "ui/kit/DeferredDraws.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/LeftClickZoneArm.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/kit/KitText.h"

namespace qx::ui::hud {

namespace {

constexpr int kTopBarClickSound = 25;
constexpr float kBarY = 2, kBarH = 13;
// Windows that cover the location box: inventory, character, guild, party, quest, pet.
constexpr unsigned kLocationCoveringWindows[] = {13, 16, 6, 3, 4, 11};

// The side edges skip the first and last unit of height, which the horizontal edges already cover,
// so a translucent colour is not blended twice at the corners.
void Border(float x, float y, float w, float h, float r, float g, float b, float a) {
  FillHudRect(x, y, w, 1, r, g, b, a);
  FillHudRect(x, y + h - 1, w, 1, r, g, b, a);
  FillHudRect(x, y + 1, 1, h - 2, r, g, b, a);
  FillHudRect(x + w - 1, y + 1, 1, h - 2, r, g, b, a);
}

// Falls back to 1 so that TextWidth never divides by zero or by a negative scale.
float Scale() { return KitScaleX() > 0 ? KitScaleX() : 1.0f; }

float TextWidth(const std::string& text, int font) {
  IKitTextRenderer& t = KitText();
  t.SetFont(font);
  return static_cast<float>(t.GetTextExtentPoint(text.c_str()).cx) / Scale();
}

// The room button's place, logged whenever its name changes (a person's
// pointer, or a test's, finds it there).
void LogRoomButton(const std::string& name, float x, float w) {
  // Kept between calls, so drawing the bar repeatedly writes one line per change of name. A move
  // or a new width under the same name is not logged.
  static std::string logged;
  if (name == logged) return;
  logged = name;
  ClientLogWrite("[HUD] room button \"%s\" at %d,%d size %d,%d\r\n", name.c_str(), static_cast<int>(x),
                 static_cast<int>(kBarY), static_cast<int>(w), static_cast<int>(kBarH));
}

struct DrawnLocationBox {
  bool shown = false;
  float left = 0, top = 0, right = 0, bottom = 0;
};

// One record shared by RenderLocationBox, which writes it, and LocationBoxArea, which reads it.
DrawnLocationBox& LastLocationBox() {
  static DrawnLocationBox box;
  return box;
}

void RenderLocationBox() {
  // Cleared before the early returns, so a box that is not drawn this time cannot be reported from
  // an earlier draw.
  LastLocationBox().shown = false;
  IHotKeyNeighbours& n = HotKeyNeighbours();
  int gx = 0, gy = 0;
  if (!n.HeroGridPosition(gx, gy)) return;
  for (unsigned id : kLocationCoveringWindows)
    if (n.IsVisible(id)) return;
  char line1[320], line2[48];
  std::snprintf(line1, sizeof line1, "%s (%d, %d)", n.WorldName().c_str(), gx, gy);
  // The server offset is added before the split into hours and minutes, so the clock is the
  // shifted time in this machine's time zone.
  const std::time_t now = std::time(nullptr) + static_cast<std::time_t>(GetHudNeighbourHooks().serverTimeOffset());
  std::tm local{};
  localtime_r(&now, &local);
  std::snprintf(line2, sizeof line2, "Servidor %02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
  // The wider row sets the width, so the box grows to the left with its right edge kept 3 units
  // from the screen's. Rows of 120 and 90 units give a box of 136, with a text band of 124 inside
  // it.
  const float bw = std::max(TextWidth(line1, kKitFontBold), TextWidth(line2, kKitFontNormal)) + 16;
  const float bx = client::GetScreenWidth() - bw - 3;
  const LocationBoxRows rows = LayoutLocationBox(KitLineHeightUnits(kKitFontBold), KitLineHeightUnits(kKitFontNormal));
  RenderTopBarButton(bx, 2, bw, rows.height, false);
  LastLocationBox() = {true, bx, 2, bx + bw, 2 + rows.height};
  FillHudRect(bx + 1, 2, bw - 2, 1.5f, 0.84f, 0.7f, 0.4f, 0.85f);
  DrawHudText(kKitFontBold, HudColor(246, 214, 136, 255), bx + 6, 4, bw - 12, rows.firstHeight, line1, 4);
  DrawHudText(kKitFontNormal, HudColor(206, 212, 224, 255), bx + 6, rows.secondY, bw - 12, rows.secondHeight, line2, 4);
}

}  // namespace

// The four outputs are written only when the result is true; on false they keep the caller's
// values.
bool LocationBoxArea(float& left, float& top, float& right, float& bottom) {
  const DrawnLocationBox& box = LastLocationBox();
  if (!box.shown) return false;
  left = box.left;
  top = box.top;
  right = box.right;
  bottom = box.bottom;
  return true;
}

// Lines of 10 or less give the minimum height of 24. With a bold line of 12 and a normal line of
// 9, the rows are 12 and 10, the second starts at y 16 and the height is 26.
LocationBoxRows LayoutLocationBox(float boldLine, float normalLine) {
  LocationBoxRows rows;
  rows.firstHeight = std::max(10.0f, boldLine);
  rows.secondHeight = std::max(10.0f, normalLine);
  rows.secondY = 4 + rows.firstHeight;
  rows.height = std::max(24.0f, rows.firstHeight + rows.secondHeight + 4);
  return rows;
}

// The 24 extra units leave 16 before the text, where RenderTopBar draws three small bars, and 8
// after it.
float GetMenuButtonWidth() { return TextWidth(kMainMenuButtonText, kKitFontNormal) + 24; }

float GetServerNameButtonWidth() { return TextWidth(GetCurrentRoomName(), kKitFontNormal) + 24; }

// Lines up with the left edge of the room button. The 25 units are 20 above the first row, which
// starts at y 37, and 5 below the last: three rooms give 70, and none gives 40, which leaves space
// for the "no other room" text.
RoomListRect RoomListPopupRect(int rooms) {
  RoomListRect r;
  r.x = GetMenuButtonWidth() + 6;
  r.y = 17;
  r.width = std::max(150.0f, GetServerNameButtonWidth() + 30);
  r.height = static_cast<float>(std::max(1, rooms)) * 15 + 25;
  return r;
}

// Painted back to front: the offset shadow, the body, a lighter band over the top 42% of the
// height, then the border over their edges.
void RenderTopBarButton(float x, float y, float w, float h, bool highlighted) {
  FillHudRect(x + 1, y + 1.5f, w, h, 0, 0, 0, 0.44f);
  if (highlighted)
    FillHudRect(x, y, w, h, 0.149f, 0.118f, 0.071f, 0.93f);
  else
    FillHudRect(x, y, w, h, 0.047f, 0.059f, 0.086f, 0.88f);
  FillHudRect(x + 1, y + 1, w - 2, 0.42f * h, 0.922f, 0.808f, 0.557f, highlighted ? 0.14f : 0.06f);
  if (highlighted)
    Border(x, y, w, h, 0.91f, 0.761f, 0.447f, 0.96f);
  else
    Border(x, y, w, h, 0.651f, 0.533f, 0.306f, 0.78f);
}

int TopBelowTopBar(int y) {
  return HudLookOf(client::GetClientCustomData().Mode16()) == 6 ? std::max(y, kBelowTopBarY) : y;
}

int TooltipTopBelowTopBar(int y) {
  if (HudLookOf(client::GetClientCustomData().Mode16()) != 6) return y;
  // The overhang is in pixels and the result in units, so it is divided by the vertical scale and
  // rounded up. An overhang of 5 pixels at scale 2 would add 3 units, not 2.
  const float scaleY = client::UiScaleY > 0.0f ? client::UiScaleY : 1.0f;
  return std::max(y, kBelowTopBarY + static_cast<int>(std::ceil(static_cast<float>(kTooltipBackgroundAbovePx) / scaleY)));
}

void NoteTopBarPanel(const void* frame) {
  if (!text::LayoutCheckOn()) return;
  PanelArea area;
  area.name = "top bar";
  area.panel = frame;
  area.hud = true;
  area.clearOfAll = true;
  // Spans both buttons and the 4 units between them. Widths of 100 and 80 give 184, from x 2 to
  // 186, the right edge of the room button.
  area.rect = {2, static_cast<int>(kBarY), static_cast<int>(std::lround(GetMenuButtonWidth() + 4 + GetServerNameButtonWidth())),
               static_cast<int>(kBarH)};
  NoteShownPanel(std::move(area));
}

// Uses the same rectangles that RenderTopBar draws; the gap between the buttons belongs to
// neither.
TopBarButton TopBarButtonUnderMouse() {
  const float menuW = GetMenuButtonWidth();
  if (CheckMouseIn(2, kBarY, menuW, kBarH)) return TopBarButton::kMenu;
  if (CheckMouseIn(menuW + 6, kBarY, GetServerNameButtonWidth(), kBarH)) return TopBarButton::kRoom;
  return TopBarButton::kNone;
}

void RenderTopBar(bool mainMenuOpen) {
  RoomSwitchState& s = GetRoomSwitchState();
  const float menuW = GetMenuButtonWidth(), roomW = GetServerNameButtonWidth();
  const TopBarButton over = TopBarButtonUnderMouse();
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTest(true);
  RenderTopBarButton(2, kBarY, menuW, kBarH, over == TopBarButton::kMenu || mainMenuOpen);
  RenderTopBarButton(menuW + 6, kBarY, roomW, kBarH, over == TopBarButton::kRoom || s.roomListOpen);
  for (float y : {5.5f, 8.0f, 10.5f}) FillHudRect(7, y, 7, 1, 0.93f, 0.79f, 0.48f, 0.95f);
  FillHudRect(menuW + 12, 7, 3, 3, 0.41f, 0.9f, 0.57f, 0.95f);
  DrawHudText(kKitFontNormal, HudColor(248, 220, 144, 255), 18, kBarY, menuW - 18, kBarH, kMainMenuButtonText, 1);
  DrawHudText(kKitFontNormal, HudColor(232, 224, 204, 255), menuW + 18, kBarY, roomW - 14, kBarH, GetCurrentRoomName(), 1);
  LogRoomButton(GetCurrentRoomName(), menuW + 6, roomW);
  RenderLocationBox();
  if (over == TopBarButton::kMenu && !mainMenuOpen) RenderTooltipBox(2, 17, "Abre o Menu Principal (F10)");
  if (over == TopBarButton::kRoom && !s.roomListOpen)
    RenderTooltipBox(static_cast<int>(menuW + 6), 17, "Trocar de sala");
  // Skipped while the list is open, because the popup starts at the same x and would cover this
  // text.
  if (IsRoomSwitchPending() && !s.roomListOpen) {
    static const char* const kDots[] = {".", "..", "..."};
    const std::string name = s.chosen ? s.chosenRoom.displayName : std::string("outra sala");
    // The dots step every 400 ticks and repeat after three steps: a tick count of 900 gives index
    // 2, three dots.
    const std::string line =
        FormatRoomNotice("Trocando para ", name, kDots[(client::GetClientTickCount() / 400) % 3]);
    IKitTextRenderer& t = KitText();
    t.SetFont(kKitFontBold);
    t.SetBgColor(HudColor(0, 0, 0, 160));
    t.SetTextColor(HudColor(255, 210, 90, 255));
    t.RenderText(static_cast<int>(menuW + 6), 18, line.c_str(), 0, 0, 1);
    // The renderer is shared, so the background and text colours are put back for whatever draws
    // next.
    t.SetBgColor(0);
    t.SetTextColor(0xFFFFFFFFu);
  }
  draw.EnableAlphaTestWhite();
  QueueRoomListPopup();
}

void QueueRoomListPopup() {
  if (!GetRoomSwitchState().roomListOpen) return;
  std::vector<SwitchRoom> rooms;
  CollectSwitchRooms(rooms, kMaxSwitchRooms);
  const RoomListRect rect = RoomListPopupRect(static_cast<int>(rooms.size()));
  // The rectangle and the rooms are captured by value, since both locals are gone once this
  // function returns.
  QueueDeferredDraw([rect, rooms] { RenderRoomListPopup(rect, rooms); });
}

void RenderRoomListPopup(const RoomListRect& r, const std::vector<SwitchRoom>& rooms) {
  const float x = r.x, y = r.y, w = r.width, h = r.height;
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTest(true);
  FillHudRect(x + 2, y + 3, w, h, 0, 0, 0, 0.48f);
  FillHudRect(x, y, w, h, 0.047f, 0.059f, 0.086f, 0.95f);
  FillHudRect(x + 1, y + 1, w - 2, 16, 0.094f, 0.11f, 0.157f, 0.94f);
  FillHudRect(x + 4, y + 17, w - 8, 1, 0.651f, 0.533f, 0.306f, 0.52f);
  FillHudRect(x, y, w, 1.5f, 0.839f, 0.698f, 0.408f, 0.94f);
  FillHudRect(x, y + h - 1, w, 1, 0.635f, 0.518f, 0.298f, 0.86f);
  FillHudRect(x, y + 1, 1, h - 2, 0.635f, 0.518f, 0.298f, 0.86f);
  FillHudRect(x + w - 1, y + 1, 1, h - 2, 0.635f, 0.518f, 0.298f, 0.86f);
  const float cx = x + w - 17, cy = y + 3;
  const bool overClose = CheckMouseIn(cx, cy, 12, 12);
  if (overClose) {
    FillHudRect(cx, cy, 12, 12, 0.259f, 0.196f, 0.094f, 0.92f);
    Border(cx, cy, 12, 12, 0.925f, 0.776f, 0.463f, 0.88f);
  } else {
    FillHudRect(cx, cy, 12, 12, 0.071f, 0.086f, 0.125f, 0.92f);
    Border(cx, cy, 12, 12, 0.58f, 0.471f, 0.275f, 0.88f);
  }
  // Found in this first pass and used by the text pass and the tip below. Row hit areas are 15
  // high and touch, so the check for a negative value lets only one row light up; the highlight is
  // 14 high, which leaves a line between rows.
  int hovered = -1;
  for (size_t i = 0; i < rooms.size(); ++i) {
    const float ry = 37 + 15 * static_cast<float>(i);
    if (hovered < 0 && CheckMouseIn(x + 4, ry, w - 8, 15)) {
      hovered = static_cast<int>(i);
      FillHudRect(x + 4, ry, w - 8, 14, 0.769f, 0.627f, 0.345f, 0.22f);
      FillHudRect(x + 4, ry, 2, 14, 0.894f, 0.745f, 0.431f, 0.92f);
    }
    // The dot and the percentage use the same limits and must change together: 74 is green, 75 to
    // 99 amber, and 100 or more red, with "Cheia" in place of the number. A negative load is shown
    // as 0%.
    const int load = rooms[i].load;
    if (load >= 100)
      FillHudRect(x + 9, ry + 5.5f, 3, 3, 0.965f, 0.431f, 0.369f, 0.95f);
    else if (load < 75)
      FillHudRect(x + 9, ry + 5.5f, 3, 3, 0.431f, 0.894f, 0.573f, 0.95f);
    else
      FillHudRect(x + 9, ry + 5.5f, 3, 3, 0.965f, 0.792f, 0.376f, 0.95f);
  }
  DrawHudText(kKitFontBold, HudColor(246, 218, 144, 255), x + 8, y + 4, w - 28, 0, "Trocar de Sala", 1);
  DrawHudText(kKitFontBold, overClose ? HudColor(255, 242, 204, 255) : HudColor(210, 188, 138, 255), cx, cy, 12, 12, "x", 3);
  if (rooms.empty())
    DrawHudText(kKitFontNormal, HudColor(186, 190, 202, 255), x + 6, 39, w - 12, 0, "Nenhuma outra sala disponível", 3);
  for (size_t i = 0; i < rooms.size(); ++i) {
    const float ry = 37 + 15 * static_cast<float>(i);
    const bool hot = static_cast<int>(i) == hovered;
    DrawHudText(kKitFontNormal, hot ? HudColor(255, 232, 162, 255) : HudColor(230, 224, 210, 255), x + 16, ry + 2, w - 56, 0,
         rooms[i].displayName, 1);
    const int load = rooms[i].load;
    char loadText[16];
    std::snprintf(loadText, sizeof loadText, "%d%%", std::max(0, load));
    const std::string shown = load >= 100 ? "Cheia" : loadText;
    const uint32_t colour = load >= 100 ? HudColor(248, 114, 96, 255)
                            : load < 75 ? HudColor(124, 232, 154, 255)
                                        : HudColor(246, 206, 104, 255);
    DrawHudText(kKitFontNormal, colour, x + 8, ry + 2, w - 16, 0, shown, 4);
  }
  KitText().SetTextColor(0xFFFFFFFFu);
  if (hovered >= 0) {
    const std::string tip =
        FormatRoomNotice("Trocar para ", rooms[static_cast<size_t>(hovered)].displayName, " (ocupação no login)");
    RenderBoxedText(static_cast<int>(x + w + 4), static_cast<int>(37 + 15 * hovered), tip.c_str());
  }
  draw.EnableAlphaTestWhite();
}

bool IsMouseOverRoomList() {
  if (!GetRoomSwitchState().roomListOpen) return false;
  std::vector<SwitchRoom> rooms;
  const RoomListRect r = RoomListPopupRect(CollectSwitchRooms(rooms, kMaxSwitchRooms));
  return CheckMouseIn(r.x, r.y, r.width, r.height);
}

bool UpdateRoomListMouse() {
  RoomSwitchState& s = GetRoomSwitchState();
  if (!s.roomListOpen) return false;
  std::vector<SwitchRoom> rooms;
  const RoomListRect r = RoomListPopupRect(CollectSwitchRooms(rooms, kMaxSwitchRooms));
  // Zones: each room row by its index, the close box after them.
  static LeftClickZoneArm arm;
  // The close box takes the index just past the last row, so it moves with the number of rooms;
  // with an empty list it is zone 0.
  const int closeZone = static_cast<int>(rooms.size());
  const bool overList = CheckMouseIn(r.x, r.y, r.width, r.height);
  int zone = LeftClickZoneArm::kNoZone;
  if (overList && CheckMouseIn(r.x + r.width - 17, 20, 12, 12)) zone = closeZone;
  for (int i = 0; overList && zone == LeftClickZoneArm::kNoZone && i < closeZone; ++i)
    if (CheckMouseIn(r.x + 4, 37 + 15 * static_cast<float>(i), r.width - 8, 15)) zone = i;
  // Runs before the return for a mouse outside the list, so the arm is also told when the pointer
  // is on no zone.
  const int hit = arm.Update(zone);
  if (!overList) {
    // A press elsewhere closes the list, except on the room button: its release calls
    // PressRoomButton, which flips the flag and would open the list again.
    if (IsKeyPress(kKeyLeftButton) && TopBarButtonUnderMouse() != TopBarButton::kRoom) s.roomListOpen = false;
    return false;
  }
  if (hit == closeZone) {
    s.roomListOpen = false;
    audio::PlaySoundEffect(kTopBarClickSound);
  } else if (hit != LeftClickZoneArm::kNoZone) {
    // The list closes before the choice is passed on. The load is not tested here, so a row marked
    // full is passed on like the others.
    s.roomListOpen = false;
    audio::PlaySoundEffect(kTopBarClickSound);
    ChooseSwitchRoom(rooms[static_cast<size_t>(hit)]);
  }
  return true;
}

bool PressRoomButton() {
  RoomSwitchState& s = GetRoomSwitchState();
  audio::PlaySoundEffect(kTopBarClickSound);
  // Tested before the flip, so a refused press leaves the list as it was, though the click has
  // already sounded.
  if (IsRoomSwitchPending()) {
    AddChatNotice("Já existe uma troca de sala em andamento.", true);
    return false;
  }
  s.roomListOpen = !s.roomListOpen;
  if (s.roomListOpen) {
    std::vector<SwitchRoom> rooms;
    // The rooms are collected here just for the count in the log; the drawing and the mouse step
    // gather their own.
    ClientLogWrite("[HUD] room list open with %d rooms\r\n", CollectSwitchRooms(rooms, kMaxSwitchRooms));
  } else {
    ClientLogWrite("[HUD] room list closed by its button\r\n");
  }
  return true;
}

}  // namespace qx::ui::hud
