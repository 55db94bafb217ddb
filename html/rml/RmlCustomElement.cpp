/*
 * Keeps a table from tag to instancer and ties elements to the hook objects the instancers make.
 * AttachCustomElement looks an element's tag up and stores the hooks on the element; the Run
 * functions then call a single hook through Guarded, which takes the hooks away again when that
 * hook throws.
 */
#include "html/rml/RmlCustomElement.h"

#include <exception>
#include <map>

#include "html/rml/RmlElement.h"
#include "platform/ClientLogWrite.h"

namespace qx::rml {
namespace {

std::map<std::string, ElementInstancer>& Instancers() {
  static std::map<std::string, ElementInstancer> instancers;
  return instancers;
}

// Calls the hook; on a throw logs it and drops the element's hooks.
template <typename Call>
void Guarded(const Element& element, const char* hook, Call call) {
  std::shared_ptr<CustomElement> hooks = element.CustomHooks();  // kept alive through the call
  if (hooks == nullptr) return;
  try {
    call(*hooks);
  } catch (const std::exception& e) {
    ClientLogWrite("[RML] custom element %s: the %s hook failed (%s); its hooks are dropped\r\n",
                   element.Tag().c_str(), hook, e.what());
    // The checked mark stays set, so AttachCustomElement returns false from here on and does not
    // make the failing hooks anew; the object itself lives at least until Guarded returns.
    element.CustomHooks().reset();
  } catch (...) {
    ClientLogWrite("[RML] custom element %s: the %s hook failed; its hooks are dropped\r\n", element.Tag().c_str(),
                   hook);
    element.CustomHooks().reset();
  }
}

}  // namespace

void SetElementInstancer(const std::string& tag, ElementInstancer instancer) {
  if (instancer) Instancers()[tag] = std::move(instancer);
  else Instancers().erase(tag);
}

bool HasElementInstancers() { return !Instancers().empty(); }

bool AttachCustomElement(Element& element) {
  if (element.CustomHooks() != nullptr) return true;
  if (element.IsText() || element.CustomChecked()) return false;
  // Set before the lookup, so a tag without an instancer and an instancer that throws or returns
  // null are tried once; one registered later does not reach this element.
  element.SetCustomChecked();
  const auto it = Instancers().find(element.Tag());
  if (it == Instancers().end()) return false;
  try {
    std::unique_ptr<CustomElement> hooks = it->second(element);
    element.CustomHooks() = std::move(hooks);
  } catch (...) {
    ClientLogWrite("[RML] custom element %s: the instancer failed\r\n", element.Tag().c_str());
  }
  return element.CustomHooks() != nullptr;
}

void RunCustomUpdate(Element& element) {
  Guarded(element, "update", [&](CustomElement& h) { h.OnUpdate(element); });
}

void RunCustomAttributeChange(Element& element, const std::string& name) {
  Guarded(element, "attribute", [&](CustomElement& h) { h.OnAttributeChange(element, name); });
}

void RunCustomRender(const Element& element, const CustomElementRender& render) {
  Guarded(element, "render", [&](CustomElement& h) { h.OnRender(element, render); });
}

}  // namespace qx::rml
