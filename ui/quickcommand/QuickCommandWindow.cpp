/*
 * Draws a small menu of commands aimed at one player and runs the row the mouse picks. Open stores
 * the player's pool index and name, and the screen position. A target_ of -1 means there is no
 * player, and Update, UpdateMouseEvent and Render each test for it first. Update checks that the
 * index still holds the same player in reach, the mouse step keeps the highlighted row that Render
 * draws, and closing clears both target and highlight. Create has to succeed before
 * GetQuickCommandWindow returns the window.
 */
#include "ui/quickcommand/QuickCommandWindow.h"

#include <cmath>
#include <cstring>

#include "app/InputState.h"
#include "assets/BitmapLoading.h"
#include "audio/AudioService.h"
#include "text/GlobalText.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"
#include "ui/overhead/PlayerCommands.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui {

namespace {

constexpr int kClickSound = 25;
constexpr int kEscapeKey = 27;
constexpr int kPlayerKind = 1;
// Runs parallel to kRowCommands: the same index gives a row's text and its command, so a row is
// moved or added in both arrays and in kQuickCommandRows. Row 0 shows text 943 and runs the trade
// command.
constexpr int kRowTexts[kQuickCommandRows] = {943, 1124, 944, 948, 949};
constexpr int kRowCommands[kQuickCommandRows] = {overhead::kCommandTrade, overhead::kCommandViewShop,
                                                 overhead::kCommandParty, overhead::kCommandFollow,
                                                 overhead::kCommandDuel};
constexpr int kBack = 31330, kTop = 31604, kMiddle = 31598, kBottom = 31599, kLine = 31600, kArrowL = 31601,
              kArrowR = 31602;

struct TextureFile {
  const char* file;
  int32_t index;
};
// Create loads from this table and the destructor releases from it, so each load has its matching
// release.
constexpr TextureFile kTextures[] = {
    {"Interface\\newui_msgbox_back.jpg", kBack},   {"Interface\\newui_commamd04.tga", kTop},
    {"Interface\\newui_commamd02.tga", kMiddle},   {"Interface\\newui_commamd03.tga", kBottom},
    {"Interface\\newui_commamd_Line.jpg", kLine},  {"Interface\\newui_arrow(L).tga", kArrowL},
    {"Interface\\newui_arrow(R).tga", kArrowR},
};

CNewUIQuickCommandWindow* g_window = nullptr;

// The length is bounded by the array, so a name that fills it without a terminating zero is still
// read correctly.
std::string NameOf(const world::CHARACTER& c) { return std::string(c.Name, strnlen(c.Name, sizeof c.Name)); }

}  // namespace

CNewUIQuickCommandWindow* GetQuickCommandWindow() { return g_window; }

CNewUIQuickCommandWindow::~CNewUIQuickCommandWindow() {
  // A null manager means Create never registered the window, so there are no textures to release
  // and no entry to remove.
  if (manager_ != nullptr) {
    // Hands back the holds Create took (the window menu shares some of them).
    for (const TextureFile& t : kTextures) assets::DeleteBitmap(t.index);
    manager_->RemoveUIObj(this);
  }
  // A later window may have taken the pointer over in its own Create; that one must stay
  // reachable.
  if (g_window == this) g_window = nullptr;
}

bool CNewUIQuickCommandWindow::Create(CNewUIObjManager* manager) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kQuickCommandWindowId, this);
  for (const TextureFile& t : kTextures)
    assets::LoadBitmap(t.file, t.index, kKitFilterLinear, kKitWrapClampToEdge, true, false);
  g_window = this;
  Show(false);
  return true;
}

// The target is stored after the window is shown because OpeningProcess resets it to -1 and would
// wipe an index set earlier.
void CNewUIQuickCommandWindow::Open(const std::string& name, int index, int x, int y) {
  if (CNewUISystem* system = CNewUISystem::GetInstance())
    system->Show(kQuickCommandWindowId);
  else
    Show(true);
  // At most 31 characters are kept. Update compares this copy with the name in the character
  // record to notice that the index now belongs to someone else.
  name_ = name.substr(0, 31);
  target_ = index;
  x_ = x;
  y_ = y;
}

void CNewUIQuickCommandWindow::CloseIfOpen() {
  if (IsVisible()) Hide();
}

void CNewUIQuickCommandWindow::ResetTarget() {
  highlighted_ = -1;
  target_ = -1;
}

// With a window system the target is cleared through ClosingProcess; without one this method has
// to clear it itself.
void CNewUIQuickCommandWindow::Hide() {
  if (CNewUISystem* system = CNewUISystem::GetInstance()) {
    system->Hide(kQuickCommandWindowId);
  } else {
    Show(false);
    ResetTarget();
  }
}

bool CNewUIQuickCommandWindow::Update() {
  // A window shown without Open has no player to act on, so it is closed again.
  if (target_ < 0) {
    if (IsVisible()) Hide();
    return true;
  }
  const world::CHARACTER* c = world::GetCharacter(target_);
  const world::CHARACTER* hero = world::Hero;
  // The null test on c comes first because the later tests read through it; hero is tested before
  // the distance below uses it.
  if (c == nullptr || NameOf(*c) != name_ || !c->IsLive() || c->Object.Kind != kPlayerKind || hero == nullptr) {
    Hide();
    return true;
  }
  const float dx = c->Object.Position[0] - hero->Object.Position[0];
  const float dy = c->Object.Position[1] - hero->Object.Position[1];
  // The distance is flat, without height. Offsets of 180 and 240 give exactly 300 and keep the
  // menu open; anything more closes it.
  if (std::sqrt(dx * dx + dy * dy) > kQuickCommandReach) Hide();
  return true;
}

bool CNewUIQuickCommandWindow::UpdateMouseEvent() {
  if (target_ < 0) return true;
  const float fx = static_cast<float>(x_), fy = static_cast<float>(y_);
  for (int i = 0; i < kQuickCommandRows; ++i) {
    // Rows are 20 apart and 19 high, so row 2 spans 78 to 97 below the top. In the gap between
    // rows no test matches and the previous highlight stays.
    if (CheckMouseIn(fx, fy + 38 + 20.0f * static_cast<float>(i), kQuickCommandWidth, 19)) {
      highlighted_ = i;
      break;
    }
  }
  // The highlighted row (it stays between rows) runs on a release whose
  // press began on the menu with that row highlighted.
  const bool onRows = CheckMouseIn(fx, fy + 30, kQuickCommandWidth, 110);
  const int clicked = rowArm_.Update(onRows && highlighted_ >= 0 ? highlighted_ : LeftClickZoneArm::kNoZone);
  if (clicked != LeftClickZoneArm::kNoZone && client::LeftButtonReleased != 0) {
    // The command runs before Hide because closing resets target_ to -1.
    overhead::RunPlayerCommand(kRowCommands[clicked], target_);
    Hide();
    return false;
  }
  // The top 30 pixels with the name count as outside here, so a release there also closes the
  // menu.
  if (!CheckMouseIn(fx, fy + 30, kQuickCommandWidth, 110)) {
    highlighted_ = -1;
    if (client::LeftButtonReleased != 0) {
      Hide();
      return false;
    }
  }
  // False keeps the mouse from what lies below while the pointer is on the panel.
  return !CheckMouseIn(fx, fy, kQuickCommandWidth, kQuickCommandHeight);
}

bool CNewUIQuickCommandWindow::UpdateKeyEvent() {
  if (IsVisible() && IsKeyPress(kEscapeKey)) {
    Hide();
    audio::PlaySoundEffect(kClickSound);
    return false;
  }
  return true;
}

bool CNewUIQuickCommandWindow::Render() {
  if (target_ < 0) return true;
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTestWhite();
  const float fx = static_cast<float>(x_), fy = static_cast<float>(y_);
  // When the shared frame is not drawn, the window builds its own from pieces whose heights add up
  // to the full 140: 45 + 3 * 15 + 5 + 45.
  if (!RenderPanelFrame(fx, fy, kQuickCommandWidth, kQuickCommandHeight)) {
    RenderImage(kBack, fx, fy, kQuickCommandWidth, kQuickCommandHeight);
    RenderImage(kTop, fx, fy, kQuickCommandWidth, 45);
    for (int k = 0; k < 3; ++k) RenderImage(kMiddle, fx, fy + 45 + 15.0f * static_cast<float>(k), kQuickCommandWidth, 15);
    RenderImage(kMiddle, fx, fy + 90, kQuickCommandWidth, 5);
    RenderImage(kBottom, fx, fy + 95, kQuickCommandWidth, 45);
    for (int k = 0; k < 4; ++k) RenderImage(kLine, fx + 15, fy + 55 + 19.0f * static_cast<float>(k), 82, 2);
  }
  draw.EnableAlphaTestWhite();
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontBold);
  RenderTextWithColors(name_.c_str(), x_, y_ + 14, kQuickCommandWidth, 0, 0xFF00FF00u, 0, 3);
  text.SetFont(kKitFontNormal);
  for (int i = 0; i < kQuickCommandRows; ++i)
    RenderTextWithColors(text::GetGlobalText(kRowTexts[i]).c_str(), x_, y_ + 44 + 19 * i, kQuickCommandWidth, 0,
                         i == highlighted_ ? 0xFF00FFFFu : 0xFFFFFFFFu, 0, 3);
  if (highlighted_ >= 0) {
    // The arrows follow the text's spacing of 19, one pixel higher: for row 2 they stand at 81 and
    // the text at 82.
    const float rowY = fy + 43 + 19.0f * static_cast<float>(highlighted_);
    RenderImage(kArrowL, fx + 16, rowY, 6, 9);
    RenderImage(kArrowR, fx + 90, rowY, 6, 9);
  }
  draw.DisableAlphaBlend();
  return true;
}

}  // namespace qx::ui
