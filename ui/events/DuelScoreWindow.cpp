/*
 * Draws both sides of a duel in one of two layouts, picked anew each frame from the HUD look. The
 * window stores only its position and manager; names and scores are asked from the duel manager at
 * draw time. Side 0 and side 1 index the name, the score and the colour alike, so the three stay
 * matched. RenderDuelScoreboard uses no window state, so its place depends only on its arguments.
 */
#include "ui/events/DuelScoreWindow.h"

#include <string>

#include "assets/BitmapLoading.h"
#include "text/GlobalText.h"
#include "ui/NewUIManager.h"
#include "ui/WindowSystemNeighbours.h"
#include "ui/character/BuffIconBar.h"
#include "ui/hud/MainFrameWindow.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "world/session/DuelState.h"

namespace qx::ui::events {

namespace {

// Text alignment: centred on x, and left-aligned.
constexpr int kDuelTextCentredOnX = 8;
constexpr int kDuelTextLeft = 1;

// Red sits in the lowest byte and alpha is full: (0, 150, 255) gives 0xFFFF9600.
uint32_t DuelTextColor(int r, int g, int b) {
  return 0xFF000000u | (static_cast<uint32_t>(b) << 16) | (static_cast<uint32_t>(g) << 8) | static_cast<uint32_t>(r);
}

const uint32_t kDuelSideColor[2] = {DuelTextColor(0, 150, 255), DuelTextColor(255, 25, 25)};

void DuelFillRect(float x, float y, float w, float h, float r, float g, float b, float a) {
  IKitDrawLayer& draw = KitDraw();
  draw.SetColor(r, g, b, a);
  draw.ColorRect(x, y, w, h, 0.0f, 0, true);
}

void DuelText(int x, int y, const std::string& text, uint32_t color, int alignment) {
  IKitTextRenderer& renderer = KitText();
  renderer.SetTextColor(color);
  renderer.SetBgColor(0);
  renderer.RenderText(x, y, text.c_str(), 0, 0, alignment);
}

// A null name becomes an empty string, since building a std::string from a null pointer is
// undefined.
std::string DuelName(int side) {
  const char* name = world::CDuelMgr::Instance().GetDuelPlayerName(side);
  return name != nullptr ? name : "";
}

std::string DuelScore(int side) { return std::to_string(world::CDuelMgr::Instance().GetScore(side)); }

void RenderDuelFigurePanel(int x, int y) {
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTestWhite();
  RenderImage(kFigureGroundTexture, static_cast<float>(x), static_cast<float>(y), kDuelPanelWidth, kDuelPanelHeight);
  KitText().SetFont(kKitFontBold);
  for (int side = 0; side < 2; ++side) {
    const int row = y + (side == 0 ? 33 : 56);
    DuelText(x + 31, row, DuelScore(side), kDuelSideColor[side], kDuelTextLeft);
    DuelText(x + 55, row, DuelName(side), kDuelSideColor[side], kDuelTextLeft);
  }
}

}  // namespace

// With cx = 320 and by = 50 the half-transparent box covers x 170 to 470 and y 70 to 110, framed
// by four lines one pixel thick.
void RenderDuelScoreboard(int cx, int by) {
  const float left = static_cast<float>(cx - 150);
  const float top = static_cast<float>(by + 20);
  DuelFillRect(left, top, 300, 40, 0, 0, 0, 0.5f);
  const float r = 0.65f, g = 0.53f, b = 0.34f;
  DuelFillRect(left, top, 300, 1, r, g, b, 1);
  DuelFillRect(left, static_cast<float>(by + 60), 300, 1, r, g, b, 1);
  DuelFillRect(left, top, 1, 40, r, g, b, 1);
  // One pixel taller than the left line, to fill the corner where the right and bottom lines meet.
  DuelFillRect(static_cast<float>(cx + 150), top, 1, 41, r, g, b, 1);
  KitDraw().EnableAlphaTestWhite();

  IKitTextRenderer& renderer = KitText();
  renderer.SetFont(kKitFontBig);
  const uint32_t black = DuelTextColor(0, 0, 0);
  for (int side = 0; side < 2; ++side) {
    const int at = side == 0 ? cx - 80 : cx + 80;
    // The black copy, one pixel to the right, goes first so that the coloured name lies over it
    // and it reads as a shadow.
    DuelText(at + 1, by + 31, DuelName(side), black, kDuelTextCentredOnX);
    DuelText(at, by + 31, DuelName(side), kDuelSideColor[side], kDuelTextCentredOnX);
    if (side == 0) DuelText(cx, by + 30, text::GetGlobalText(kDuelVersusText), DuelTextColor(255, 150, 0), kDuelTextCentredOnX);
  }
  renderer.SetFont(kKitFontNormal);
  DuelText(cx - 80, by + 48, DuelScore(0), kDuelSideColor[0], kDuelTextCentredOnX);
  DuelText(cx + 80, by + 48, DuelScore(1), kDuelSideColor[1], kDuelTextCentredOnX);
}

CNewUIDuelWindow::~CNewUIDuelWindow() {
  if (manager_ == nullptr) return;
  assets::DeleteBitmap(kFigureGroundTexture);
  manager_->RemoveUIObj(this);
}

bool CNewUIDuelWindow::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  // Set only here, so a null manager_ tells the destructor that nothing was registered or loaded.
  manager_ = manager;
  manager_->AddUIObj(kDuelWindowId, this);
  x_ = x;
  y_ = y;
  assets::LoadBitmap("Interface\\newui_Figure_ground.tga", kFigureGroundTexture, kKitFilterLinear,
                     kKitWrapClampToEdge, true, false);
  Show(false);
  return true;
}

bool CNewUIDuelWindow::Render() {
  const int look = hud::CurrentHudLook();
  // x_ and y_ count only for the figure panel; the box is centred on half of GameViewRight.
  // Without a buff bar, a default row stands in for the bar's bottom.
  if (look == 1 || look == 2) {
    const character::CNewUIBuffList* bar = character::GetBuffIconBar();
    const int by = bar != nullptr ? bar->GetBottom() : character::kBuffBarDefaultRow;
    RenderDuelScoreboard(WindowNeighbours().GameViewRight() / 2, by);
  } else {
    RenderDuelFigurePanel(x_, y_);
  }
  return true;
}

}  // namespace qx::ui::events
