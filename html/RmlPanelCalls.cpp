/*
 * Default implementations of the panel call interface, which pass nearly everything to the host's
 * free functions of the same purpose. Position lookup and scrolling into view are worked out here
 * instead, by walking up the element's parents. Panels get their set from PanelCalls, which picks
 * the registered one or falls back to the shared host set. Because the methods are virtual, a
 * replacement overrides just those it cares about and inherits the forwarding for the rest.
 */
#include "html/RmlPanelCalls.h"

#include "html/RmlHost.h"
#include "html/rml/RmlElement.h"
#include "html/rml/RmlScrolling.h"

#include <utility>

namespace qxrml {

// Here and below the namespace qualifier picks the free function; without it the member's own name
// would be found first and call itself.
bool IRmlPanelCalls::IsPanelEnabled(const std::string& panel) { return qxrml::IsPanelEnabled(panel); }

bool IRmlPanelCalls::IsDocumentVisible(const std::string& document) {
  return qxrml::IsDocumentVisible(document.c_str());
}

bool IRmlPanelCalls::OpenDocument(const std::string& document, bool show) {
  // The host returns a pointer to what it opened; callers of this interface learn only whether
  // there was one.
  return qxrml::OpenDocument(document.c_str(), show) != nullptr;
}

bool IRmlPanelCalls::OpenDocumentWithModel(const std::string& document, const std::string& model, const Data& data) {
  // No event list and no handler: OpenDocumentWithEvents is the variant that fills these two
  // arguments.
  return qxrml::OpenDocumentWithModel(document.c_str(), model.c_str(), &data, nullptr, nullptr);
}

void IRmlPanelCalls::UpdateModel(const std::string& model, const Data& data) {
  qxrml::UpdateModel(model.c_str(), data);
}

void IRmlPanelCalls::SetElementProperty(const std::string& document, const std::string& id,
                                        const std::string& property, const std::string& value) {
  qxrml::SetElementProperty(document.c_str(), id.c_str(), property.c_str(), value);
}

void IRmlPanelCalls::SetElementClass(const std::string& document, const std::string& id, const std::string& cls,
                                     bool on) {
  qxrml::SetElementClass(document.c_str(), id.c_str(), cls.c_str(), on);
}

void IRmlPanelCalls::ShowDocument(const std::string& document, bool show) {
  qxrml::ShowDocument(document.c_str(), show);
}

void IRmlPanelCalls::SetClickHandler(const std::string& document, const std::string& attribute,
                                     ClickHandler handler) {
  // The handler is taken by value and moved on, which spares a second copy of whatever it
  // captured.
  qxrml::SetClickHandler(document.c_str(), attribute.c_str(), std::move(handler));
}

void IRmlPanelCalls::SetPressHandler(const std::string& document, const std::string& attribute,
                                     ClickHandler handler) {
  qxrml::SetPressHandler(document.c_str(), attribute.c_str(), std::move(handler));
}

uint32_t IRmlPanelCalls::GetUiReloadCount() { return qxrml::GetUiReloadCount(); }

std::string IRmlPanelCalls::GetShownText(const std::string& document, const std::string& selector) {
  return qxrml::GetShownText(document.c_str(), selector.c_str());
}

bool IRmlPanelCalls::GetElementSize(const std::string& document, const std::string& id, float& width,
                                    float& height) {
  return qxrml::GetElementSize(document.c_str(), id.c_str(), width, height);
}

void IRmlPanelCalls::ScrollElement(const std::string& document, const std::string& id, float fraction) {
  qxrml::ScrollElement(document.c_str(), id.c_str(), fraction);
}

std::string IRmlPanelCalls::GetHoverAttribute(const std::string& document, const std::string& attribute) {
  return qxrml::GetHoverAttribute(document.c_str(), attribute.c_str());
}

void IRmlPanelCalls::CloseDocument(const std::string& document) { qxrml::CloseDocument(document.c_str()); }

bool IRmlPanelCalls::OpenDocumentWithEvents(const std::string& document, const std::string& model, const Data& data,
                                            const std::vector<std::string>& events, DataEventHandler handler) {
  // The event list is passed by address and belongs to the caller, while the handler is moved into
  // the call.
  return qxrml::OpenDocumentWithModel(document.c_str(), model.c_str(), &data, &events, std::move(handler));
}

void IRmlPanelCalls::SetElementAttribute(const std::string& document, const std::string& id,
                                         const std::string& attribute, const std::string& value) {
  qxrml::SetElementAttribute(document.c_str(), id.c_str(), attribute.c_str(), value);
}

void IRmlPanelCalls::ScrollToBottom(const std::string& document, const std::string& id) {
  qxrml::ScrollElementToBottom(document.c_str(), id.c_str());
}

void IRmlPanelCalls::SetElementInnerRml(const std::string& document, const std::string& id, const std::string& rml) {
  qxrml::SetElementInnerRml(document.c_str(), id.c_str(), rml);
}

void IRmlPanelCalls::RegisterInlineDocument(const std::string& document, const std::string& rml) {
  qxrml::RegisterInlineDocument(document.c_str(), rml);
}

void IRmlPanelCalls::RenderContext(const std::string& document) { qxrml::RenderContext(document.c_str()); }

bool IRmlPanelCalls::IsScrolledToBottom(const std::string& document, const std::string& id) {
  return qxrml::IsElementScrolledToBottom(document.c_str(), id.c_str());
}

// Starts from the element's laid out box and takes off the scroll offset of each ancestor. With a
// box at y 500, a parent scrolled by 120 and a grandparent by 30, y comes out as 350. When the
// element is missing, x and y are left untouched.
bool IRmlPanelCalls::GetElementPosition(const std::string& document, const std::string& id, float& x, float& y) {
  const qx::rml::Element* element = qxrml::FindElement(document.c_str(), id.c_str());
  if (element == nullptr) return false;
  x = element->Box().x;
  y = element->Box().y;
  // The walk begins at the parent because an element's own scroll offset moves its content, not
  // its box.
  for (const qx::rml::Element* up = element->Parent(); up != nullptr; up = up->Parent()) {
    x -= up->Box().scrollX;
    y -= up->Box().scrollY;
  }
  return true;
}

// Stops at the first scroll container going up, so containers further out keep their positions.
// Nothing happens when the element is missing or no ancestor scrolls.
void IRmlPanelCalls::ScrollIntoView(const std::string& document, const std::string& id) {
  qx::rml::Element* element = qxrml::FindElement(document.c_str(), id.c_str());
  if (element == nullptr) return;
  // Boxes are laid out unscrolled, so the offset inside the container does
  // not depend on how far it has scrolled.
  for (qx::rml::Element* up = element->Parent(); up != nullptr; up = up->Parent())
    if (qx::rml::IsScrollContainer(*up, true)) {
      // The target is the distance from the top of the container's content to the element: an
      // element at y 740 in content starting at 200 asks for 540. The horizontal offset is passed
      // back as it was.
      qx::rml::SetScrollPosition(*up, up->Box().scrollX, element->Box().y - up->Box().ContentY());
      return;
    }
}

bool IRmlPanelCalls::IsElementHovered(const std::string& document, const std::string& id) {
  return qxrml::IsElementHovered(document.c_str(), id.c_str());
}

std::string IRmlPanelCalls::GetFormValue(const std::string& document, const std::string& id) {
  return qxrml::GetFormValue(document.c_str(), id.c_str());
}

void IRmlPanelCalls::SetFormValue(const std::string& document, const std::string& id, const std::string& value) {
  qxrml::SetFormValue(document.c_str(), id.c_str(), value);
}

// Built on the first call and shared from then on, so the returned reference stays valid after the
// call.
IRmlPanelCalls& HostPanelCalls() {
  static IRmlPanelCalls calls;
  return calls;
}

namespace {

// Null means that no set is registered and the host's is used. The pointer is borrowed; nothing
// here deletes it.
IRmlPanelCalls* g_panelCalls = nullptr;

}  // namespace

// Decided anew at each call, so a change of set shows from the next call on. A reference kept from
// before still points to the earlier set.
IRmlPanelCalls& PanelCalls() { return g_panelCalls != nullptr ? *g_panelCalls : HostPanelCalls(); }

// The caller keeps the object alive for as long as it is registered, and passes null before
// destroying it.
void SetPanelCalls(IRmlPanelCalls* calls) { g_panelCalls = calls; }

}  // namespace qxrml
