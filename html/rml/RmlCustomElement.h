// Custom elements: an instancer registered for a tag gives each element of
// that tag hooks the engine calls once a context update (in document
// order), when one of its attributes changes, and while its document draws,
// at its place in the batch order with the cumulative opacity and the
// clipping region in window pixels. A hook that throws is logged and the
// element's hooks are dropped; a hook may close its own document.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "html/rml/RmlBatcher.h"

namespace qx::rml {

class Element;

// Where and how a custom element draws this frame, in window pixels (y down).
struct CustomElementRender {
  float x = 0, y = 0, width = 0, height = 0;  // border box, scrolled and transformed (its bounds)
  float opacity = 1;  // the element's and every ancestor's
  ScissorRect clip;   // what the ancestors' overflow leaves showing; disabled: nothing clips
};

class CustomElement {
 public:
  virtual ~CustomElement() = default;
  // Once every context update, in document order.
  virtual void OnUpdate(Element& element) { (void)element; }
  // After the attribute was set or removed.
  virtual void OnAttributeChange(Element& element, const std::string& name) { (void)element, (void)name; }
  // After the element's box is drawn; the engine's GL state is put back afterwards.
  virtual void OnRender(const Element& element, const CustomElementRender& render) { (void)element, (void)render; }
};

using ElementInstancer = std::function<std::unique_ptr<CustomElement>(Element&)>;

// Registers the instancer for the tag (lower case); null removes it.
void SetElementInstancer(const std::string& tag, ElementInstancer instancer);
bool HasElementInstancers();
// Gives the element its hooks when its tag has an instancer and it has none
// yet; returns whether it has hooks.
bool AttachCustomElement(Element& element);

// Run the hooks of the element, if any; a throw is logged and drops them.
void RunCustomUpdate(Element& element);
void RunCustomAttributeChange(Element& element, const std::string& name);
void RunCustomRender(const Element& element, const CustomElementRender& render);

}  // namespace qx::rml
