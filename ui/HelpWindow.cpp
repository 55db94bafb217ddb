/*
 * Shows a two-page help text drawn as a tooltip, and turns or closes it from the keyboard. Render
 * builds the lines of the current page and passes them through RenderTooltipText to the one
 * registered drawing function. The key handler counts the page up; a count past 1 hides the window
 * through the UI system, and OpeningProcess sets it back to 0 for the next opening.
 */
#include "ui/HelpWindow.h"

#include "audio/AudioService.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/hud/TopBar.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"

namespace qx::ui {

namespace {

constexpr unsigned kHelpWindowId = 36;
constexpr int kHelpClickSound = 25;
constexpr int kHelpKeyF1 = 112;
constexpr int kHelpKeyEscape = 27;
constexpr size_t kTooltipLineBytes = 100;

// Returns a reference, so SetTooltipTextRenderer can assign through it. As a function-local static
// it is initialised on first use, whichever source registers a renderer first.
TooltipTextRenderer& TooltipRenderer() {
  static TooltipTextRenderer renderer = nullptr;
  return renderer;
}

TooltipLine Line(std::string text, int colorCode, bool bold) {
  if (text.size() > kTooltipLineBytes - 1) text.resize(kTooltipLineBytes - 1);
  return {std::move(text), colorCode, bold};
}

void HideHelp() {
  if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(kHelpWindowId);
}

bool HelpIsOpen() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  return system != nullptr && system->IsVisible(kHelpWindowId);
}

}  // namespace

void SetTooltipTextRenderer(TooltipTextRenderer renderer) { TooltipRenderer() = renderer; }

void RenderTooltipText(const TooltipTextRequest& request, const std::vector<TooltipLine>& lines) {
  if (TooltipRenderer() != nullptr) TooltipRenderer()(request, lines);
}

void RenderTooltipText(int x, int y, const std::vector<TooltipLine>& lines, int alignment) {
  TooltipTextRequest request;
  request.x = x;
  request.y = y;
  request.alignment = alignment;
  RenderTooltipText(request, lines);
}

std::vector<TooltipLine> BuildHelpPage(int page) {
  // Any other page number gives no lines. That includes 2, the value the counter holds after F1
  // has closed the window, so Render then draws nothing.
  if (page != 0 && page != 1) return {};
  const int title = page == 0 ? 120 : 140;
  const int first = page == 0 ? 121 : 141;
  // Page 0 is title 120 with texts 121 to 139: 19 texts, the title and three blank lines make 23
  // lines. Page 1 has texts 141 to 156 and comes to 20.
  const int last = page == 0 ? 139 : 156;
  std::vector<TooltipLine> lines;
  lines.push_back(Line("\n", 0, false));
  lines.push_back(Line(text::GetGlobalText(title), 1, true));
  lines.push_back(Line("\n", 0, false));
  for (int number = first; number <= last; ++number) lines.push_back(Line(text::GetGlobalText(number), 0, false));
  lines.push_back(Line("\n", 0, false));
  return lines;
}

CNewUIHelpWindow::CNewUIHelpWindow() = default;

CNewUIHelpWindow::~CNewUIHelpWindow() {
  // manager_ stays null until Create is given a manager, so a window that was never registered has
  // nothing to remove.
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
}

bool CNewUIHelpWindow::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kHelpWindowId, this);
  x_ = x;
  y_ = y;
  Show(false);
  return true;
}

void CNewUIHelpWindow::NextPage() {
  ++page_;
  if (page_ > 1) HideHelp();
}

bool CNewUIHelpWindow::Render() {
  const std::vector<TooltipLine> lines = BuildHelpPage(page_);
  if (lines.empty()) return true;
  IKitDrawLayer& layer = KitDraw();
  layer.EnableAlphaTest(true);
  layer.SetColor(1, 1, 1, 1);
  // The page is the window's body: the notice board keeps clear of it.
  TooltipTextRequest request;
  request.x = 1;
  request.y = hud::TooltipTopBelowTopBar(1);
  request.alignment = 3;
  request.windowBody = true;
  RenderTooltipText(request, lines);
  layer.DisableAlphaBlend();
  return true;
}

bool CNewUIHelpWindow::UpdateKeyEvent() {
  // While the window is hidden its page counter must not move, so F1 and Escape are left alone
  // here.
  if (!HelpIsOpen()) return true;
  if (IsKeyPress(kHelpKeyF1)) {
    ++page_;
    if (page_ == 1) ClientLogWrite("[UI] help page 2 shown\r\n");
    if (page_ > 1) {
      HideHelp();
      audio::PlaySoundEffect(kHelpClickSound);
    }
    return false;
  }
  if (IsKeyPress(kHelpKeyEscape)) {
    HideHelp();
    audio::PlaySoundEffect(kHelpClickSound);
    return false;
  }
  return true;
}

}  // namespace qx::ui
