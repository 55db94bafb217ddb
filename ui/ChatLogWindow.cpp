#include "ui/ChatLogWindow.h"

namespace qx::ui {

void CNewUIChatLogWindow::AddText(const std::string& name, const std::string& text, int type, int flag,
                                  const void*) {
  lines_.push_back(ChatLogLine{name, text, type, flag});
}

CNewUIChatLogWindow* GetChatLogWindow() {
  static CNewUIChatLogWindow window;
  return &window;
}

}  // namespace qx::ui
