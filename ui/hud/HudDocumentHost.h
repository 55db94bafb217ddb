// What the HUD's HTML documents (the main menu, the quest tracker, the
// skill panel, the experience panel) ask of the HTML host, which lives
// above this floor; the host registers itself at start-up. Without it
// every call answers as a host that did not start, so each panel keeps its
// classic drawing.
#pragma once

#include <jsoncpp/json/json.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qx::ui::hud {

// A data event of a document: its name and its arguments (an array of
// bools, numbers and texts).
using HudDocumentEventHandler = std::function<void(const std::string& event, const Json::Value& arguments)>;
// A click on an element of a document that carries the attribute: the
// element's id, the attribute's value and the button (0 left).
using HudClickHandler = std::function<void(const std::string& id, const std::string& value, int button)>;

class IHudDocumentHost {
 public:
  virtual ~IHudDocumentHost() = default;
  // The [RMLUI] switch of the panel is on (and the host runs).
  virtual bool IsPanelEnabled(const std::string& /*panel*/) { return false; }
  virtual bool IsDocumentVisible(const std::string& /*document*/) { return false; }
  // The document is in the host's registry, shown or hidden.
  virtual bool IsDocumentOpen(const std::string& /*document*/) { return false; }
  // Binds the model (objects, arrays, bools, numbers, texts) and opens and
  // shows the document; false when the host is off or the document fails.
  virtual bool OpenDocumentWithModel(const std::string& /*document*/, const std::string& /*model*/,
                                     const Json::Value& /*data*/, const std::vector<std::string>& /*events*/,
                                     HudDocumentEventHandler /*handler*/) {
    return false;
  }
  virtual void UpdateModel(const std::string& /*model*/, const Json::Value& /*data*/) {}
  virtual void ShowDocument(const std::string& /*document*/, bool /*show*/) {}
  virtual void SetClickHandler(const std::string& /*document*/, const std::string& /*attribute*/,
                               HudClickHandler /*handler*/) {}
  // The RML text a document of that name opens from.
  virtual void RegisterInlineDocument(const std::string& /*name*/, const std::string& /*rml*/) {}
  virtual void SetElementInnerRml(const std::string& /*document*/, const std::string& /*id*/,
                                  const std::string& /*rml*/) {}
  virtual void SetElementProperty(const std::string& /*document*/, const std::string& /*id*/,
                                  const std::string& /*property*/, const std::string& /*value*/) {}
  // The value of the attribute on the hovered element of the document or
  // the nearest of its parents that carries it; "" when none.
  virtual std::string GetHoverAttribute(const std::string& /*document*/, const std::string& /*attribute*/) {
    return "";
  }
  // The element's box (window pixels) as the last layout placed it; false
  // when the document or the element is missing.
  virtual bool GetElementBox(const std::string& /*document*/, const std::string& /*id*/, float& /*x*/, float& /*y*/,
                             float& /*width*/, float& /*height*/) {
    return false;
  }
  // How wide, in window pixels, the text lays out in the documents' face of
  // the family at the font size (the host's size rule applied): what a
  // panel cuts its texts by so they end where the document shows them;
  // negative when the host cannot tell.
  virtual float TextWidth(const std::string& /*family*/, const std::string& /*text*/, float /*fontPx*/) {
    return -1;
  }
  // The pointer lies on an element of the shown document.
  virtual bool IsPointerOnDocument(const std::string& /*document*/) { return false; }
  // Updates and draws the context of the document now.
  virtual void RenderContext(const std::string& /*document*/) {}
  // HTML UI rebuilds completed so far.
  virtual uint32_t GetUiReloadCount() { return 0; }
};
// The registered host, or the one that did not start. Null restores that one.
IHudDocumentHost& HudDocumentHost();
void SetHudDocumentHost(IHudDocumentHost* host);

}  // namespace qx::ui::hud
