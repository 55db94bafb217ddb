/*
 * Adapts the HTML host's free functions to the interface the HUD code calls, so the HUD works with
 * names, JSON values and callbacks and never touches the engine's own types. Model data goes in as
 * JSON and becomes a value tree; event arguments come back out as a JSON array. The adapter holds
 * no state of its own: every call goes straight to the host's functions, which share one host
 * record. RegisterHudDocumentHost hands the adapter to the HUD.
 */
#include "html/RmlHudDocumentHost.h"

#include <utility>

#include "html/RmlDataModels.h"
#include "html/RmlDocuments.h"
#include "html/RmlHost.h"
#include "html/RmlJsonData.h"
#include "html/RmlSettings.h"
#include "ui/hud/HudDocumentHost.h"

namespace qxrml {

namespace {

// Calls are written with qxrml:: because the methods share their names with the free functions;
// unqualified, the name would find the method itself.
class RmlHudDocumentHost final : public qx::ui::hud::IHudDocumentHost {
 public:
  bool IsPanelEnabled(const std::string& panel) override { return qxrml::IsActive() && qxrml::IsPanelEnabled(panel); }
  bool IsDocumentVisible(const std::string& document) override { return qxrml::IsDocumentVisible(document.c_str()); }
  bool IsDocumentOpen(const std::string& document) override { return qxrml::IsDocumentOpen(document.c_str()); }
  bool OpenDocumentWithModel(const std::string& document, const std::string& model, const Json::Value& data,
                             const std::vector<std::string>& events,
                             qx::ui::hud::HudDocumentEventHandler handler) override {
    const Data tree = DataFromJson(data);
    // Stays empty when the HUD passes no handler. Wrapping an empty handler would give a callback
    // that looks usable and throws when called.
    DataEventHandler forward;
    if (handler) {
      forward = [handler](const std::string& event, const std::vector<Data>& arguments) {
        // Created as an array so that an event without arguments gives the handler an empty list,
        // not a JSON null.
        Json::Value list(Json::arrayValue);
        for (const Data& argument : arguments) list.append(JsonFromData(argument));
        handler(event, list);
      };
    }
    return qxrml::OpenDocumentWithModel(document.c_str(), model.c_str(), &tree, &events, forward);
  }
  void UpdateModel(const std::string& model, const Json::Value& data) override {
    qxrml::UpdateModel(model.c_str(), DataFromJson(data));
  }
  void ShowDocument(const std::string& document, bool show) override { qxrml::ShowDocument(document.c_str(), show); }
  void SetClickHandler(const std::string& document, const std::string& attribute,
                       qx::ui::hud::HudClickHandler handler) override {
    qxrml::SetClickHandler(document.c_str(), attribute.c_str(), std::move(handler));
  }
  void RegisterInlineDocument(const std::string& name, const std::string& rml) override {
    qxrml::RegisterInlineDocument(name.c_str(), rml);
  }
  void SetElementInnerRml(const std::string& document, const std::string& id, const std::string& rml) override {
    qxrml::SetElementInnerRml(document.c_str(), id.c_str(), rml);
  }
  void SetElementProperty(const std::string& document, const std::string& id, const std::string& property,
                          const std::string& value) override {
    qxrml::SetElementProperty(document.c_str(), id.c_str(), property.c_str(), value);
  }
  std::string GetHoverAttribute(const std::string& document, const std::string& attribute) override {
    return qxrml::GetHoverAttribute(document.c_str(), attribute.c_str());
  }
  // Use the four values only when this returns true: if the position lookup fails, the size is not
  // asked for. An id of "bar" is looked up as "#bar".
  bool GetElementBox(const std::string& document, const std::string& id, float& x, float& y, float& width,
                     float& height) override {
    const std::string selector = "#" + id;
    return qxrml::GetElementPosition(document.c_str(), selector.c_str(), x, y) &&
           qxrml::GetElementSize(document.c_str(), selector.c_str(), width, height);
  }
  // Gives -1 while the host is not running or has no font face.
  float TextWidth(const std::string& family, const std::string& text, float fontPx) override {
    return qxrml::TextWidth(family, text, fontPx);
  }
  bool IsPointerOnDocument(const std::string& document) override { return qxrml::IsDocumentHovered(document.c_str()); }
  // Draws the whole context the name resolves to, not one document alone.
  void RenderContext(const std::string& document) override { qxrml::RenderContext(document.c_str()); }
  uint32_t GetUiReloadCount() override { return qxrml::GetUiReloadCount(); }
};

}  // namespace

void RegisterHudDocumentHost() {
  // Static, so the address handed over stays valid after this function returns.
  static RmlHudDocumentHost host;
  qx::ui::hud::SetHudDocumentHost(&host);
}

}  // namespace qxrml
