/*
 * Runs the two windows around a match: the entry window finds the hero's level bracket and a
 * ticket and sends the request, and the result window parses the outcome and shows it.
 * GetCursedTempleLevel feeds both the request and the level table on screen, so the highlighted
 * line and the level sent agree. The result window depends on order: SetTeam comes before
 * SetResult, because the verdict is judged from the stored team; Update then fades the picture in,
 * and closing notifies the server and wipes the result. Both windows register with a manager they
 * do not own.
 */
#include "ui/events/CursedTempleWindows.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "app/ClientWindowContext.h"
#include "assets/BitmapLoading.h"
#include "net/requests/EventEntryRequests.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "text/ScreenAnchors.h"
#include "text/TextArgFormat.h"
#include "ui/ChatLine.h"
#include "ui/ChatLogWindow.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/events/EventEntryWindows.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterClasses.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui::events {

namespace {

constexpr int32_t kTempleButtonImage = 31337;
constexpr int32_t kTempleBack = 31330, kTempleTop = 31339, kTempleMiddle = 31328, kTempleBottom = 31329;
constexpr int32_t kTempleLine = 31338;
constexpr int32_t kTempleSuccess = 31698, kTempleFailure = 31699;
constexpr int kTempleEscapeSound = 25;
constexpr int kTempleCentred = 3;
constexpr int kTempleLeft = 1;
constexpr uint32_t kTempleWhite = 0xFFFFFFFFu;
constexpr uint32_t kTempleTitleColour = 0xFF49B0FFu;
constexpr uint32_t kTempleTeam0Colour = 0xFFFBB264u;
constexpr uint32_t kTempleTeam1Colour = 0xFF37D6FEu;
constexpr float kTempleFadeStep = 0.015f;
// A result row takes 20 bytes and the first one starts at byte 7, directly after the row count in
// byte 6.
constexpr int kTempleResultRowSize = 20;
constexpr int kTempleResultRowsAt = 7;
constexpr int kTempleNameBytes = 10;

struct TempleBracket {
  int from, to;
};
// Both ends are inclusive and the index plus one is the temple level, so 271 falls in the second
// entry and gives level 2. The entry window's table prints these same numbers.
constexpr TempleBracket kTempleBrackets[] = {{220, 270}, {271, 320}, {321, 350}, {351, 380}, {381, 400}};

bool g_levelSixRule = false;

void TempleText(int x, int y, int width, const std::string& line, uint32_t colour, int alignment = kTempleCentred,
                uint32_t background = 0) {
  RenderTextWithColors(line.c_str(), x, y, width, 0, colour, background, alignment);
}

// Runs again on every SetPos, since the button keeps absolute screen coordinates and has to follow
// its window.
void InitTempleButton(CNewUIButton& button, int x, int y, int caption) {
  button.ChangeButtonImgState(true, kTempleButtonImage, true, false, false, 0, 0, 0, 0);
  button.SetName(text::GetGlobalText(caption));
  button.SetNameBgColor(0x00FFFFFFu);
  button.SetRect(static_cast<float>(x), static_cast<float>(y), 54, 23);
  button.SetStateColor(kNewButtonNormal, kTempleWhite);
  button.SetStateColor(kNewButtonPressed, kTempleWhite);
}

// The message-box set's frame with `middles` middle strips, unless the HUD
// look draws its own panel.
void RenderTempleFrame(int x, int y, int height, int middles) {
  // A true return means the panel is already drawn, so none of the pieces below may be added over
  // it.
  if (RenderPanelFrame(static_cast<float>(x), static_cast<float>(y), kCursedTempleEntryWidth,
                       static_cast<float>(height)))
    return;
  RenderImage(kTempleBack, static_cast<float>(x), static_cast<float>(y + 2), 222, static_cast<float>(height - 10));
  RenderImage(kTempleTop, static_cast<float>(x), static_cast<float>(y), 230, 67);
  // The strips have to fill the gap between the top piece (67) and the bottom piece (50). For the
  // entry window 67 + 9 * 15 = 202 = 252 - 50, and for the result window 67 + 11 * 15 = 232 = 282
  // - 50. A changed window height needs a matching `middles`.
  for (int i = 0; i < middles; ++i) RenderImage(kTempleMiddle, static_cast<float>(x), static_cast<float>(y + 67 + 15 * i), 230, 15);
  RenderImage(kTempleBottom, static_cast<float>(x), static_cast<float>(y + height - 50), 230, 50);
}

void TempleErrorLine(int number) {
  if (CNewUIChatLogWindow* chat = GetChatLogWindow())
    chat->AddText("", text::GetGlobalText(number), TYPE_ERROR_MESSAGE, 0, nullptr);
}

template <typename TWindow>
TWindow* TempleWindow(unsigned id) {
  // Gives null when the UI system does not exist, the id has no window, or the window is of
  // another type, so callers have to test the result.
  CNewUISystem* system = CNewUISystem::GetInstance();
  return system != nullptr ? dynamic_cast<TWindow*>(system->GetWindow(id)) : nullptr;
}

}  // namespace

void SetCursedTempleLevelSixRule(bool on) { g_levelSixRule = on; }

bool GetCursedTempleLevel(int heroLevel, bool secondEvolution, int& level) {
  // Checked before the brackets, so with the rule on a second-evolution hero gets level 6 whatever
  // the hero level, even one below 220.
  if (g_levelSixRule && secondEvolution) {
    level = kCursedTempleLevels;
    return true;
  }
  for (int i = 0; i < static_cast<int>(std::size(kTempleBrackets)); ++i) {
    if (heroLevel >= kTempleBrackets[i].from && heroLevel <= kTempleBrackets[i].to) {
      level = i + 1;
      return true;
    }
  }
  // Levels such as 219 or 401 match no bracket; `level` is then left as the caller had it, so it
  // may be used only after a true return.
  return false;
}

bool GetCursedTempleLevel(int& level) {
  IEventEntryWindowServices& services = EventEntryWindowServices();
  return GetCursedTempleLevel(services.HeroLevel(), services.HeroHasSecondEvolution(), level);
}

int CursedTempleResultCode(int team, int a, int b) {
  // A win needs more points than the other side and at least two of them: 3 to 1 gives 1 for team
  // 0, while 1 to 0 gives 2. A 2 to 2 draw gives 2 for both teams. The code is never 0, which
  // leaves 0 free to mean that no result has arrived.
  if (team == 0) return a > b && a >= 2 ? 1 : 2;
  return b > a && b >= 2 ? 1 : 2;
}

CNewUICursedTempleEnter* GetCursedTempleEnterWindow() {
  return TempleWindow<CNewUICursedTempleEnter>(kCursedTempleEntryWindowId);
}
CNewUICursedTempleResult* GetCursedTempleResultWindow() {
  return TempleWindow<CNewUICursedTempleResult>(kCursedTempleResultWindowId);
}

// ---- Window 30 ----------------------------------------------------------------------------------

CNewUICursedTempleEnter::~CNewUICursedTempleEnter() {
  // The pointer is set only by a successful Create, so a window that was never registered is not
  // removed. The manager must still be alive here.
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
}

bool CNewUICursedTempleEnter::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kCursedTempleEntryWindowId, this);
  SetPos(x, y);
  Show(false);
  return true;
}

void CNewUICursedTempleEnter::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  const int look = GetHudLook();
  // HUD looks 1 and 2 move both buttons two pixels to the right; the rest of the window stays in
  // place.
  const int shift = look == 1 || look == 2 ? 2 : 0;
  InitTempleButton(enter_, x + 30 + shift, y + 203, 2147);
  InitTempleButton(close_, x + 145 + shift, y + 203, 1002);
}

void CNewUICursedTempleEnter::Rescale(double oldWidth, double oldHeight) {
  // Goes through SetPos rather than writing x_ and y_ directly, because the buttons have to be
  // placed again as well.
  SetPos(text::AnchorToScreen(static_cast<int>(oldWidth), x_, text::kAnchorCentreX),
         text::AnchorToScreen(static_cast<int>(oldHeight), y_, text::kAnchorCentreY));
}

bool CNewUICursedTempleEnter::ClosingProcess() {
  RecordWindowStep(kCursedTempleEntryWindowId, false);
  return true;
}

void CNewUICursedTempleEnter::SetEnterInfo(uint8_t info, uint8_t count) {
  info_ = info;
  count_ = count;
}

void CNewUICursedTempleEnter::Enter() {
  IEventEntryWindowServices& services = EventEntryWindowServices();
  int level = 0;
  if (GetCursedTempleLevel(level)) {
    // A ticket of the exact level is preferred; the any-level ticket is searched with -1 in place
    // of a level. For level 3 that means type 6707 with 3 first, then type 6717 with -1. A
    // position of -1 means not found.
    int position = services.FindItemIndex(kCursedTempleTicketType, level);
    if (position == -1) position = services.FindItemIndex(kCursedTempleAnyTicketType, -1);
    if (position != -1) {
      network::SendRequestCursedTempleEnter(level, position);
      return;
    }
  }
  // Reached without a usable ticket and also when the hero fits no bracket; nothing is sent in
  // either case.
  TempleErrorLine(kCursedTempleNoTicketText);
}

bool CNewUICursedTempleEnter::UpdateMouseEvent() {
  if (enter_.UpdateMouseEvent()) {
    Enter();
    return false;
  }
  if (close_.UpdateMouseEvent()) {
    EventEntryWindowServices().HideWindow(kCursedTempleEntryWindowId);
    return false;
  }
  // False for a pointer inside the window's rectangle, the same answer a button click gives; true
  // only when the pointer is outside.
  return !CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kCursedTempleEntryWidth,
                       kCursedTempleEntryHeight);
}

bool CNewUICursedTempleEnter::UpdateKeyEvent() {
  if (!IsVisible() || !IsKeyPress(static_cast<int>(client::platform::VK_ESCAPE))) return true;
  IEventEntryWindowServices& services = EventEntryWindowServices();
  services.HideWindow(kCursedTempleEntryWindowId);
  services.PlaySound(kTempleEscapeSound);
  return false;
}

bool CNewUICursedTempleEnter::Render() {
  KitDraw().EnableAlphaTestWhite();
  RenderTempleFrame(x_, y_, kCursedTempleEntryHeight, 9);
  RenderImage(kTempleLine, static_cast<float>(x_), static_cast<float>(y_ + 175), 223, 21);
  KitText().SetFont(kKitFontBold);
  TempleText(x_, y_ + 13, kCursedTempleEntryWidth, text::GetGlobalText(2358), kTempleTitleColour);
  KitText().SetFont(kKitFontNormal);
  int level = 0;
  if (GetCursedTempleLevel(level)) {
    TempleText(x_ + 3, y_ + 42, 220, text::FormatTextArgs(text::GetGlobalText(2370), {level}), kTempleWhite);
    // Six lines, 15 pixels apart, run from y_ + 67 to y_ + 142, which leaves the count line at y_
    // + 160 free. The first five take their numbers from kTempleBrackets; the sixth has no bracket
    // and uses a fixed text, so the 5 has to follow the size of that table.
    for (int k = 0; k < kCursedTempleLevels; ++k) {
      std::string line = k < 5 ? text::FormatTextArgs(text::GetGlobalText(2371),
                                                      {kTempleBrackets[k].from, kTempleBrackets[k].to})
                               : text::GetGlobalText(737);
      const bool lit = k + 1 == level;
      line += " " + text::GetGlobalText(lit ? 2412 : 2413);
      // Blending is off just while the highlighted line and its background are drawn, and is
      // switched back on for the lines after it.
      if (lit) KitDraw().DisableAlphaBlend();
      TempleText(x_ + 3, y_ + 67 + 15 * k, 220, line, kTempleWhite, kTempleCentred, lit ? kCursedTempleLitLine : 0);
      if (lit) KitDraw().EnableAlphaTestWhite();
    }
    TempleText(x_ + 3, y_ + 160, 220, text::FormatTextArgs(text::GetGlobalText(2373), {count_}), kCursedTempleLitLine);
  } else {
    TempleText(x_, y_ + 52, kCursedTempleEntryWidth, text::GetGlobalText(2366), kCursedTempleLitLine);
  }
  enter_.Render();
  close_.Render();
  KitDraw().DisableAlphaBlend();
  return true;
}

// ---- Window 32 ----------------------------------------------------------------------------------

CNewUICursedTempleResult::~CNewUICursedTempleResult() {
  // The pictures are loaded in Create after the manager is set, so without a manager there is
  // nothing to unload or unregister.
  if (manager_ == nullptr) return;
  assets::DeleteBitmap(kTempleSuccess);
  assets::DeleteBitmap(kTempleFailure);
  manager_->RemoveUIObj(this);
}

bool CNewUICursedTempleResult::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kCursedTempleResultWindowId, this);
  assets::LoadBitmap("Interface\\illusion_success.tga", kTempleSuccess, kKitFilterLinear, kKitWrapClampToEdge, true,
                     false);
  assets::LoadBitmap("Interface\\illusion_failure.tga", kTempleFailure, kKitFilterLinear, kKitWrapClampToEdge, true,
                     false);
  SetPos(x, y);
  Show(false);
  return true;
}

void CNewUICursedTempleResult::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  InitTempleButton(close_, x + 88, y + 245, 1002);
}

void CNewUICursedTempleResult::Rescale(double oldWidth, double oldHeight) {
  SetPos(text::AnchorToScreen(static_cast<int>(oldWidth), x_, text::kAnchorCentreX),
         text::AnchorToScreen(static_cast<int>(oldHeight), y_, text::kAnchorCentreY));
}

bool CNewUICursedTempleResult::ClosingProcess() {
  RecordWindowStep(kCursedTempleResultWindowId, false);
  // The notice goes out from the closing step, so the close button and Escape both reach it by
  // hiding the window. The reset follows, so that the next match starts without a picture or old
  // rows.
  network::SendRequestCursedTempleResultClose();
  ResetResult();
  return true;
}

void CNewUICursedTempleResult::ResetResult() {
  result_ = 0;
  alpha_ = 0.0f;
  // The team is forgotten too, so SetTeam has to be called again before the next SetResult.
  team_ = kCursedTempleNoTeam;
  rows_[0].clear();
  rows_[1].clear();
}

void CNewUICursedTempleResult::SetResult(const uint8_t* packet, int size) {
  // Seven bytes are the least that hold both scores (4 and 5) and the row count (6).
  if (packet == nullptr || size < kTempleResultRowsAt) return;
  const int a = packet[4], b = packet[5];
  result_ = CursedTempleResultCode(team_, a, b);
  // Rows are read only as far as the frame reaches.
  const int count = std::min<int>(packet[6], (size - kTempleResultRowsAt) / kTempleResultRowSize);
  // With 50 bytes and a stated count of 5, (50 - 7) / 20 gives 2 rows, and the 3 bytes left over
  // are ignored. Rows are appended, which is why ResetResult clears both lists.
  for (int i = 0; i < count; ++i) {
    const uint8_t* r = packet + kTempleResultRowsAt + kTempleResultRowSize * i;
    CursedTempleResultRow row;
    // A name that fills all ten bytes has no terminator, so the length is bounded instead of
    // relying on one.
    row.name.assign(reinterpret_cast<const char*>(r), strnlen(reinterpret_cast<const char*>(r), kTempleNameBytes));
    row.value = r[10];
    // Reduced to 0 or 1 because it indexes rows_ below.
    row.team = r[11] == 0 ? 0 : 1;
    row.classCode = r[12];
    // Little-endian. The top byte is widened to unsigned first, so shifting it by 24 cannot
    // overflow a signed int.
    row.points = static_cast<int32_t>(r[16] | r[17] << 8 | r[18] << 16 | static_cast<uint32_t>(r[19]) << 24);
    row.score = row.team == 0 ? a : b;
    rows_[row.team].push_back(row);
  }
}

bool CNewUICursedTempleResult::Update() {
  // The fade starts once a result is in and takes about 67 updates to go from 0 to 1 at 0.015
  // each; the cap keeps it at full opacity afterwards.
  if (result_ != 0) alpha_ = std::min(1.0f, alpha_ + kTempleFadeStep);
  return true;
}

bool CNewUICursedTempleResult::UpdateMouseEvent() {
  if (close_.UpdateMouseEvent()) {
    EventEntryWindowServices().HideWindow(kCursedTempleResultWindowId);
    return false;
  }
  return !CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kCursedTempleResultWidth,
                       kCursedTempleResultHeight);
}

bool CNewUICursedTempleResult::UpdateKeyEvent() {
  if (!IsVisible() || !IsKeyPress(static_cast<int>(client::platform::VK_ESCAPE))) return true;
  EventEntryWindowServices().HideWindow(kCursedTempleResultWindowId);
  return false;
}

bool CNewUICursedTempleResult::Render() {
  KitDraw().EnableAlphaTestWhite();
  RenderTempleFrame(x_, y_, kCursedTempleResultHeight, 11);
  RenderImage(kTempleLine, static_cast<float>(x_), static_cast<float>(y_ + 205), 223, 21);
  RenderImage(kTempleLine, static_cast<float>(x_), static_cast<float>(y_ + 45), 223, 21);
  if (result_ != 0) {
    // The fade applies to the picture alone; the colour goes back to opaque white before the texts
    // and the button are drawn.
    KitDraw().SetColor(1.0f, 1.0f, 1.0f, alpha_);
    // The picture is placed from the screen width, not from x_: a width of 640 puts it at 140. It
    // starts 110 above the window and is 115 tall, so it overlaps the frame by 5.
    const float w = static_cast<float>(client::GetScreenWidth());
    RenderImage(result_ == 1 ? kTempleSuccess : kTempleFailure, (w - 360.0f) * 0.5f, static_cast<float>(y_ - 110), 352,
                115);
    KitDraw().SetColor(1.0f, 1.0f, 1.0f, 1.0f);
  }
  KitText().SetFont(kKitFontNormal);
  TempleText(x_, y_ + 13, kCursedTempleResultWidth, text::GetGlobalText(2414), kTempleTitleColour);
  char header[256];
  std::snprintf(header, sizeof header, "  %s           %s        %s     %s    %s", text::GetGlobalText(2415).c_str(),
                text::GetGlobalText(681).c_str(), text::GetGlobalText(1973).c_str(), text::GetGlobalText(683).c_str(),
                text::GetGlobalText(682).c_str());
  TempleText(x_, y_ + 38, kCursedTempleResultWidth, header, kTempleTitleColour);
  const std::string heroName =
      world::Hero != nullptr ? std::string(world::Hero->Name, strnlen(world::Hero->Name, sizeof world::Hero->Name)) : "";
  for (int team = 0; team < 2; ++team) {
    // The two blocks start 75 pixels apart, which holds five rows of 15.
    const int top = y_ + (team == 0 ? 65 : 140);
    const uint32_t colour = team == 0 ? kTempleTeam0Colour : kTempleTeam1Colour;
    const std::vector<CursedTempleResultRow>& rows = rows_[team];
    for (size_t i = 0; i < rows.size(); ++i) {
      const CursedTempleResultRow& row = rows[i];
      const int rowY = top + 15 * static_cast<int>(i);
      // The hero's row gets a 220-wide coloured bar, drawn as a single space with a background
      // before the cells so that the text lies on top. Without a hero the name is empty and no row
      // is marked.
      if (!heroName.empty() && row.name == heroName)
        TempleText(x_ + 2, rowY, 220, " ", colour, kTempleLeft, kCursedTempleLitLine);
      const std::string cells[] = {text::GetGlobalText(team == 0 ? 2387 : 2388), row.name,
                                   world::CCharacterManager::GetClassName(row.classCode), std::to_string(row.points),
                                   std::to_string(row.score)};
      // Offsets pair with `cells` by index: team, name, class, points, team score.
      const int xs[] = {5, 56, 106, 150, 190};
      for (int c = 0; c < 5; ++c) TempleText(x_ + xs[c], rowY, 0, cells[c], colour, kTempleLeft);
    }
  }
  TempleText(x_, y_ + 227, kCursedTempleResultWidth, text::GetGlobalText(2416), kCursedTempleLitLine);
  close_.Render();
  KitDraw().DisableAlphaBlend();
  return true;
}

}  // namespace qx::ui::events
