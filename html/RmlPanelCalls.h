// The host calls an HTML panel makes, behind one interface, so a test can
// record what a panel asks of the host: the registered set (the host's own
// functions unless a test registers a recorder), or a set handed to a panel.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "html/RmlData.h"
#include "html/RmlDataModels.h"
#include "html/RmlDocuments.h"

namespace qxrml {

class IRmlPanelCalls {
 public:
  virtual ~IRmlPanelCalls() = default;
  virtual bool IsPanelEnabled(const std::string& panel);
  virtual bool IsDocumentVisible(const std::string& document);
  // Opens the document (shown or not) without a model; false when it does not open.
  virtual bool OpenDocument(const std::string& document, bool show);
  // Opens and shows the document with the model bound, no events.
  virtual bool OpenDocumentWithModel(const std::string& document, const std::string& model, const Data& data);
  virtual void UpdateModel(const std::string& model, const Data& data);
  virtual void SetElementProperty(const std::string& document, const std::string& id, const std::string& property,
                                  const std::string& value);
  virtual void SetElementClass(const std::string& document, const std::string& id, const std::string& cls, bool on);
  virtual void ShowDocument(const std::string& document, bool show);
  virtual void CloseDocument(const std::string& document);
  // The click handler of the document's elements that carry the attribute.
  virtual void SetClickHandler(const std::string& document, const std::string& attribute, ClickHandler handler);
  // The press handler of the same elements (a field that takes the focus as it is pressed).
  virtual void SetPressHandler(const std::string& document, const std::string& attribute, ClickHandler handler);
  // HTML panel passes completed so far.
  virtual uint32_t GetUiReloadCount();
  // The item panels: a box's size in pixels, an element's inner RML, and
  // the update and drawing of the document's context this frame.
  virtual bool GetElementSize(const std::string& document, const std::string& id, float& width, float& height);
  virtual void SetElementInnerRml(const std::string& document, const std::string& id, const std::string& rml);
  virtual void RenderContext(const std::string& document);
  // Scrolls the element by the fraction of its visible height.
  virtual void ScrollElement(const std::string& document, const std::string& id, float fraction);
  // The attribute on the hovered element or its nearest ancestor; empty when none.
  virtual std::string GetHoverAttribute(const std::string& document, const std::string& attribute);
  // The same open with data events bound to the handler.
  virtual bool OpenDocumentWithEvents(const std::string& document, const std::string& model, const Data& data,
                                      const std::vector<std::string>& events, DataEventHandler handler);
  virtual void SetElementAttribute(const std::string& document, const std::string& id, const std::string& attribute,
                                   const std::string& value);
  virtual void ScrollToBottom(const std::string& document, const std::string& id);
  // True when the element is missing.
  virtual bool IsScrolledToBottom(const std::string& document, const std::string& id);
  virtual bool IsElementHovered(const std::string& document, const std::string& id);
  // RML a later open of the document is built from.
  virtual void RegisterInlineDocument(const std::string& document, const std::string& rml);
  // Where the element's border box shows, its scrolling ancestors' offsets
  // taken off; false when it is missing.
  virtual bool GetElementPosition(const std::string& document, const std::string& id, float& x, float& y);
  // Scrolls the element's nearest scrolling ancestor so the element's top
  // meets the ancestor's top (as far as its content allows), at once.
  virtual void ScrollIntoView(const std::string& document, const std::string& id);
  // The value of a form control of the document by its id; empty when none.
  virtual std::string GetFormValue(const std::string& document, const std::string& id);
  virtual void SetFormValue(const std::string& document, const std::string& id, const std::string& value);
  // The characters of the element's text that show inside the boxes that
  // clip it, as the last layout placed them; empty when it is missing.
  virtual std::string GetShownText(const std::string& document, const std::string& selector);
};

// The set that forwards to the host.
IRmlPanelCalls& HostPanelCalls();
// The registered set; null puts the host's back.
IRmlPanelCalls& PanelCalls();
void SetPanelCalls(IRmlPanelCalls* calls);

}  // namespace qxrml
