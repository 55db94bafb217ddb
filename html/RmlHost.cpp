#include "html/RmlHost.h"

#include "ui/CommonMessageBox.h"
#include "ui/SystemMenuMsgBox.h"

namespace qxrml {

namespace {

uint32_t g_htmlPassCount = 0;

// Whether the HTML UI has been started; never, until the engine exists.
bool HtmlUiRuns() { return false; }

class RmlBoxDocumentHost final : public qx::ui::IBoxDocumentHost {
 public:
  bool IsPanelEnabled(const std::string& panel) override { return qxrml::IsPanelEnabled(panel); }
  bool OpenDocumentWithModel(const std::string& document, const std::string& model,
                             const qx::ui::MessageBoxDocumentModel& data, const std::vector<std::string>& events,
                             qx::ui::BoxDocumentEventHandler handler) override {
    return qxrml::OpenDocumentWithModel(document, model, data, events, handler);
  }
  void ShowDocument(const std::string& document, bool show) override { qxrml::ShowDocument(document, show); }
  void SetElementClass(const std::string& document, const std::string& selector, const std::string& cls,
                       bool on) override {
    qxrml::SetElementClass(document, selector, cls, on);
  }
  uint32_t GetHtmlPassCount() override { return qxrml::GetHtmlPassCount(); }
};

}  // namespace

bool HandleWindowMessage(qx::client::platform::NativeWindowHandle, unsigned, uintptr_t, intptr_t) { return false; }

void ResizeContexts(int, int) {}

bool IsPanelEnabled(const std::string&) { return HtmlUiRuns(); }

bool OpenDocumentWithModel(const std::string&, const std::string&, const qx::ui::MessageBoxDocumentModel&,
                           const std::vector<std::string>&, qx::ui::BoxDocumentEventHandler) {
  return HtmlUiRuns();
}

void ShowDocument(const std::string&, bool) {}

void SetElementClass(const std::string&, const std::string&, const std::string&, bool) {}

uint32_t GetHtmlPassCount() { return g_htmlPassCount; }

void UpdateHtmlDocuments() {
  if (!HtmlUiRuns()) return;
  qx::ui::PumpMessageBoxDocument();
  qx::ui::PumpEscMenuDocument();
  ++g_htmlPassCount;
}

void RegisterBoxDocumentHost() {
  static RmlBoxDocumentHost host;
  qx::ui::SetBoxDocumentHost(&host);
}

}  // namespace qxrml
