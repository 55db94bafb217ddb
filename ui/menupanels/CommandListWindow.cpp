/*
 * Shows the hero's usable commands in a scrolling window and handles its closing, wheel and
 * scaling. The window owns its position and scroll bar, while the commands stay in the shared
 * CommandSuggestions store, which OpeningProcess rebuilds and Render and UpdateMouseEvent read.
 * Create must run before the window is used, since it registers the window with the manager and
 * sets up the scroll bar. One look test decides both what is drawn and where the close button is
 * hit.
 */
#include "ui/menupanels/CommandListWindow.h"

#include <algorithm>
#include <memory>

#include "app/InputState.h"
#include "assets/BitmapLoading.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "text/ScreenAnchors.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/kit/DarkPanel.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/kit/KitText.h"
#include "ui/kit/WindowFrame.h"
#include "ui/menupanels/CommandFilter.h"
#include "ui/tooltip/TooltipTextDrawer.h"

namespace qx::ui::menupanels {

namespace {

constexpr uint32_t kCommandListTextColour = 0xFFC8C8C8u;
constexpr uint32_t kCommandHeadNewColour = 0xFF78D2FFu;  // (255, 210, 120)
constexpr uint32_t kCommandHeadNewBack = 0xFF2E1E10u;    // (16, 30, 46)
constexpr uint32_t kCommandHeadClassicBack = 0xFF433934u;  // (52, 57, 67)

bool CommandListMouseIn(float x, float y, float w, float h) { return CheckMouseIn(x, y, w, h); }

}  // namespace

// Codes outside 1 to 21 never reach the colour table. Red goes in the lowest byte and the alpha is
// full, so (255, 210, 120) packs to 0xFF78D2FF.
uint32_t CommandTextColour(uint8_t colorCode) {
  if (colorCode < 1 || colorCode > 21) return 0xFFFFFFFFu;
  const TooltipRgb c = TooltipColor(colorCode);
  return static_cast<uint32_t>(c.r) | static_cast<uint32_t>(c.g) << 8 | static_cast<uint32_t>(c.b) << 16 | 0xFF000000u;
}

// The position is clamped so that the result stays a valid start row. With 20 commands and a
// position of 0.5 it is 8 * 0.5 = 4; at 1.0 it is 8, which shows rows 8 to 19.
int CommandListFirstRow(int count, float position) {
  if (count <= kCommandListRows) return 0;
  return static_cast<int>(static_cast<float>(count - kCommandListRows) * std::clamp(position, 0.0f, 1.0f));
}

// Only a reference is kept, so the store has to outlive the window; the registered maker passes
// the function-local static, which does.
CNewUICommandFilter::CNewUICommandFilter(CommandSuggestions& commands) : commands_(commands) {}

// Undoes just what Create achieved: without a manager there is nothing to unregister, and a
// picture that failed to load is not deleted.
CNewUICommandFilter::~CNewUICommandFilter() {
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
  if (textureLoaded_) assets::DeleteBitmap(kCommandListTexture);
}

// A null manager fails before anything is registered. A picture that does not load is no failure;
// the flag merely records it for the destructor. The window starts hidden.
bool CNewUICommandFilter::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kCommandListWindowId, this);
  textureLoaded_ = assets::LoadBitmap("Interface\\HUD\\top_back_3.tga", kCommandListTexture, kKitFilterLinear,
                                      kKitWrapClampToEdge, false);
  x_ = x;
  y_ = y;
  // Rescale repeats the offsets 198 and 51, so they have to be changed in both places.
  scrollBar_.Create(x + 198, y + 51, 169);
  scrollBar_.SetPercent(0.0f);
  Show(false);
  return true;
}

// Asked anew on every call, so a change of look reaches the drawing and the close button without
// reopening the window.
bool CNewUICommandFilter::NewLook() const { return GetHudLook() == 6; }

void CNewUICommandFilter::OpeningProcess() {
  commands_.RebuildVisibleCommands();
  // The rebuilt list may have another length, so the old position would point at different rows.
  scrollBar_.SetPercent(0.0f);
}

bool CNewUICommandFilter::Render() {
  IKitDrawLayer& layer = KitDraw();
  IKitTextRenderer& text = KitText();
  const uint32_t keptColour = text.GetTextColor(), keptBack = text.GetBgColor();
  layer.EnableAlphaTest(true);
  layer.SetColor(1, 1, 1, 1);
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  const bool newLook = NewLook();
  const std::string title = text::GetGlobalText(text::GlobalTextTable(), kCommandListTitleText);
  if (newLook) {
    // The new look hands the title to the frame, while the classic picture gets it drawn
    // separately further down.
    RenderWindowFrame(x, y, kCommandListWidth, kCommandListHeight, title.c_str(), true);
    RenderDarkPanel(x + 9, y + 31, 196, 192, 0.35f);
  } else {
    RenderImageScaled(kCommandListTexture, x, y, kCommandListWidth, kCommandListHeight, 0, 0, 854, 917);
  }
  text.SetBgColor(0);
  text.SetFont(kKitFontBold);
  text.SetTextColor(kCommandListTextColour);
  if (!newLook) text.RenderText(x_ + 12, y_ + 10, title.c_str(), 0, 0, 1);
  text.SetBgColor(newLook ? kCommandHeadNewBack : kCommandHeadClassicBack);
  if (newLook) text.SetTextColor(kCommandHeadNewColour);
  // The heads start at 32 and are 18 high, so they end at 50, where the first row begins.
  text.RenderText(x_ + 10, y_ + 32, "Comando", 70, 18, 3);
  text.RenderText(x_ + 80, y_ + 32, "Informação", 124, 18, 3);
  text.SetBgColor(0);
  text.SetFont(kKitFontNormal);
  const std::vector<CommandRecord>& visible = commands_.Visible();
  const int count = static_cast<int>(visible.size());
  const int first = CommandListFirstRow(count, scrollBar_.GetPercent());
  for (int row = 0; row < kCommandListRows && first + row < count; ++row) {
    const CommandRecord& command = visible[static_cast<size_t>(first + row)];
    // Twelve rows of 14 units run from 50 to 218, inside the window height of 230. A larger row
    // count needs a taller window.
    const int rowY = y_ + 50 + 14 * row;
    text.SetTextColor(CommandTextColour(command.colorCode));
    text.RenderText(x_ + 20, rowY, command.command.c_str(), 0, 14, 1);
    text.RenderText(x_ + 80, rowY, command.information.c_str(), 110, 14, 1);
  }
  // Drawn under the same condition that lets UpdateMouseEvent work the bar, so a bar that is not
  // shown cannot be dragged.
  if (count > kCommandListRows) scrollBar_.Render();
  text.SetTextColor(keptColour);
  text.SetBgColor(keptBack);
  layer.DisableAlphaBlend();
  return true;
}

bool CNewUICommandFilter::Update() {
  if (IsVisible()) scrollBar_.Update();
  return true;
}

// Returns true when the mouse is outside the window, and false for anything inside it, whether or
// not something was clicked.
bool CNewUICommandFilter::UpdateMouseEvent() {
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  const bool overClose = NewLook() ? CommandListMouseIn(x + 197, y + 3, 12, 12) : CommandListMouseIn(x + 192, y + 3.5f, 19, 19);
  // Fed before the outside test, so the click tracking also hears that the cursor has left the
  // button when it is no longer over the window.
  const bool closeClicked = closeArm_.Update(overClose);
  if (!CommandListMouseIn(x, y, kCommandListWidth, kCommandListHeight)) return true;
  if (closeClicked) {
    if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(kCommandListWindowId);
    return false;
  }
  if (static_cast<int>(commands_.Visible().size()) > kCommandListRows) {
    if (client::WheelSteps != 0 && CommandListMouseIn(x + 10, y + 50, 195, 176)) {
      // Wheel up moves towards the start. A step is a tenth of the hidden rows, so with 22
      // commands it is about one row.
      const float step = client::WheelSteps > 0 ? -0.1f : 0.1f;
      scrollBar_.SetPercent(std::clamp(scrollBar_.GetPercent() + step, 0.0f, 1.0f));
      client::WheelSteps = 0;
    }
    scrollBar_.UpdateMouseEvent();
  }
  return false;
}

// Escape counts while the window is visible and gives false after hiding it; every other case
// gives true.
bool CNewUICommandFilter::UpdateKeyEvent() {
  if (IsVisible() && IsKeyPress(static_cast<int>(client::platform::VK_ESCAPE))) {
    if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(kCommandListWindowId);
    return false;
  }
  return true;
}

// The stored position belongs to the previous screen size, so it is converted from that size. The
// scroll bar keeps its own position and has to be moved along.
void CNewUICommandFilter::Rescale(double previousWidth, double previousHeight) {
  x_ = text::AnchorToScreen(static_cast<int>(previousWidth), x_, text::kAnchorCentreX);
  y_ = text::AnchorToScreen(static_cast<int>(previousHeight), y_, text::kAnchorCentreY);
  scrollBar_.SetPos(x_ + 198, y_ + 51);
}

// The maker hands over the window even if Create failed, so the result in created has to be
// checked by the receiver.
void RegisterCommandListWindow() {
  SetWindowMaker(kCommandListWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUICommandFilter>(GetCommandSuggestions());
    created = window->Create(manager, text::CenterOnScreenXInt(kCommandListWidth),
                             text::CenterAboveHudY(kCommandListHeight));
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
}

}  // namespace qx::ui::menupanels
