#include "ui/ChatLogWindow.h"

#include "ui/NewUIManager.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"

namespace qx::ui {

namespace {

constexpr int kChatLogRowHeight = 13;
constexpr int kChatLogWidth = 281;

}  // namespace

uint32_t ChatLogLineColor(int type) {
  switch (type) {
    case TYPE_WHISPER_MESSAGE: return 0xFF96FFFFu;
    case TYPE_SYSTEM_MESSAGE: return 0xFFFFC864u;
    case TYPE_ERROR_MESSAGE: return 0xFF3C3CFFu;
    case TYPE_PARTY_MESSAGE: return 0xFFFFC8C8u;
    case TYPE_GUILD_MESSAGE: return 0xFF96FF96u;
    case TYPE_UNION_MESSAGE: return 0xFF64FFC8u;
    case TYPE_GM_MESSAGE: return 0xFF00C8FFu;
    case TYPE_GENS_MESSAGE: return 0xFF64C8FFu;
    default: return 0xFFFFFFFFu;
  }
}

CNewUIChatLogWindow::~CNewUIChatLogWindow() { Unregister(); }

bool CNewUIChatLogWindow::Create(CNewUIObjManager* manager, int x, int y, int visibleLines) {
  if (manager == nullptr) return false;
  Unregister();
  manager_ = manager;
  manager_->AddUIObj(kChatLogWindowId, this);
  x_ = x;
  y_ = y;
  visibleLines_ = visibleLines > 0 ? visibleLines : 0;
  return true;
}

void CNewUIChatLogWindow::Unregister() {
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
  manager_ = nullptr;
}

void CNewUIChatLogWindow::AddText(const std::string& name, const std::string& text, int type, int flag,
                                  const void*) {
  lines_.push_back(ChatLogLine{name, text, type, flag});
}

bool CNewUIChatLogWindow::Render() {
  const size_t shown = lines_.size() < static_cast<size_t>(visibleLines_) ? lines_.size()
                                                                           : static_cast<size_t>(visibleLines_);
  if (shown == 0) return true;
  IKitDrawLayer& layer = KitDraw();
  layer.EnableAlphaTest(true);
  const int top = y_ - kChatLogRowHeight * static_cast<int>(shown);
  layer.ColorRect(static_cast<float>(x_), static_cast<float>(top), kChatLogWidth,
                  static_cast<float>(kChatLogRowHeight * static_cast<int>(shown)), 0.45f, 1, true);
  layer.EnableAlphaTest(true);  // texturing on again for the text
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontNormal);
  text.SetBgColor(0);
  const size_t first = lines_.size() - shown;
  for (size_t i = 0; i < shown; ++i) {
    const ChatLogLine& line = lines_[first + i];
    const std::string row = line.name.empty() ? line.text : line.name + " : " + line.text;
    text.SetTextColor(ChatLogLineColor(line.type));
    text.RenderText(x_ + 4, top + kChatLogRowHeight * static_cast<int>(i), row.c_str(), 0, 0, 1);
  }
  layer.DisableAlphaBlend();
  return true;
}

CNewUIChatLogWindow* GetChatLogWindow() {
  // Never destroyed: at process exit the window manager it is registered
  // with may already be gone.
  static CNewUIChatLogWindow* const window = new CNewUIChatLogWindow;
  return window;
}

}  // namespace qx::ui
