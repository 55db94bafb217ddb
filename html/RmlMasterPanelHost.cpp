/*
 * Implements the skill tree panel's host interface by forwarding to the free functions of qxrml,
 * turning strings into C strings and JSON into the layer's value tree on the way. It holds no
 * state of its own. The panel reaches it through the pointer set at registration, so that has to
 * happen before the panel can use it.
 */
#include "html/RmlMasterPanelHost.h"

#include "html/RmlData.h"
#include "html/RmlDataModels.h"
#include "html/RmlDocuments.h"
#include "html/RmlHost.h"
#include "html/RmlInput.h"
#include "html/RmlJsonData.h"
#include "html/RmlSettings.h"
#include "html/RmlUtf8.h"
#include "ui/hud/MasterSkillTreePanel.h"

namespace qxrml {

namespace {

class RmlMasterPanelHost final : public qx::ui::hud::IMasterPanelHost {
 public:
  // The qualifier matters in these forwards: inside the class the bare name finds the member
  // first, and the call would recurse into itself.
  bool IsActive() override { return qxrml::IsActive(); }
  bool IsPanelEnabled(const std::string& panel) override { return qxrml::IsPanelEnabled(panel); }
  bool IsDocumentVisible(const std::string& document) override { return qxrml::IsDocumentVisible(document.c_str()); }
  bool OpenDocumentWithModel(const std::string& document, const std::string& model, const Json::Value& data) override {
    const Data tree = DataFromJson(data);
    // The two nulls stand where an event list and its handler would go, so this open binds no data
    // events.
    return qxrml::OpenDocumentWithModel(document.c_str(), model.c_str(), &tree, nullptr, nullptr);
  }
  void UpdateModel(const std::string& model, const Json::Value& data) override {
    qxrml::UpdateModel(model.c_str(), DataFromJson(data));
  }
  void ShowDocument(const std::string& document, bool show) override { qxrml::ShowDocument(document.c_str(), show); }
  void SetClickHandler(const std::string& document, const std::string& attribute,
                       qx::ui::hud::MasterPanelClickHandler handler) override {
    qxrml::SetClickHandler(document.c_str(), attribute.c_str(), handler);
  }
  void RenderContext(const std::string& document) override { qxrml::RenderContext(document.c_str()); }
  bool GetElementBox(const std::string& document, const std::string& id, float& x, float& y, float& w,
                     float& h) override {
    // The caller gives a bare id, while the lookups below take a selector: "tree" becomes "#tree".
    const std::string selector = "#" + id;
    // The size is asked for only once the position is found, so a false result may come with x and
    // y already written.
    return qxrml::GetElementPosition(document.c_str(), selector.c_str(), x, y) &&
           qxrml::GetElementSize(document.c_str(), selector.c_str(), w, h);
  }
  std::string GetHoverAttribute(const std::string& document, const std::string& attribute) override {
    return qxrml::GetHoverAttribute(document.c_str(), attribute.c_str());
  }
  bool ProcessMouse(int x, int y, bool leftDown, bool leftUp, bool rightDown, bool rightUp,
                    const std::vector<std::string>& attributes, const std::string& document) override {
    return qxrml::ProcessMouse(x, y, leftDown, leftUp, rightDown, rightUp, 0, &attributes, document.c_str());
  }
};

}  // namespace

void RegisterMasterPanelHost() {
  // Static, so the registered pointer stays valid for later calls.
  static RmlMasterPanelHost host;
  qx::ui::hud::SetMasterPanelHost(&host);
}

}  // namespace qxrml
