#include "html/rml/RmlFormControls.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "html/rml/RcssValue.h"
#include "html/rml/RmlElement.h"
#include "html/rml/RmlKeys.h"
#include "html/rml/RmlSelectControl.h"
#include "platform/Clipboard.h"

namespace qx::rml {
namespace {

std::string AttributeOr(const Element& e, std::string_view name, std::string_view fallback) {
  const std::string* v = e.Attribute(name);
  return v != nullptr ? *v : std::string(fallback);
}

bool Disabled(const Element& e) { return e.Attribute("disabled") != nullptr; }

std::string TextContent(const Element& e) {
  std::string out;
  std::vector<const Element*> pending{&e};
  while (!pending.empty() && out.size() < kMaxControlValueBytes) {
    const Element* n = pending.back();
    pending.pop_back();
    if (n->IsText()) out += n->Text();
    for (int i = n->ChildCount() - 1; i >= 0; --i) pending.push_back(n->Child(i));
  }
  return out;
}

Element* EnclosingForm(Element& e) {
  for (Element* p = e.Parent(); p != nullptr; p = p->Parent()) {
    if (p->Tag() == "form") return p;
  }
  return nullptr;
}

Element& TreeRoot(Element& e) {
  Element* r = &e;
  while (r->Parent() != nullptr) r = r->Parent();
  return *r;
}

void ForEachBelow(Element& root, const std::function<void(Element&)>& visit) {
  std::vector<Element*> pending{&root};
  while (!pending.empty()) {
    Element* n = pending.back();
    pending.pop_back();
    if (n->IsText()) continue;
    visit(*n);
    for (int i = n->ChildCount() - 1; i >= 0; --i) pending.push_back(n->Child(i));
  }
}

bool IsControl(const Element& e) {
  const std::string& t = e.Tag();
  return t == "input" || t == "textarea" || t == "select" || t == "button";
}

void SendChange(Element& e, const std::string& value) {
  EventParameters p;
  p["value"] = Variant(value);
  DispatchEvent(e, "change", std::move(p), true);
}

void SetChecked(Element& e, bool on) {
  if (on) e.SetAttribute("checked", "");
  else e.RemoveAttribute("checked");
  e.SetPseudoClass(kPseudoChecked, on);
}

// A number attribute, or the fallback when it is missing or not a finite number.
double NumberAttribute(const Element& e, std::string_view name, double fallback) {
  const std::string* text = e.Attribute(name);
  if (text == nullptr) return fallback;
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(text->c_str(), &end);
  if (end == text->c_str() || errno != 0 || !std::isfinite(v)) return fallback;
  return v;
}

std::string FormatNumber(double v) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.10g", v);
  return buffer;
}

bool RangeKey(Element& e, int key) {
  int direction = 0;
  if (key == kKeyRight || key == kKeyUp) direction = 1;
  else if (key == kKeyLeft || key == kKeyDown) direction = -1;
  else return false;
  const double lo = NumberAttribute(e, "min", 0), hi = std::max(lo, NumberAttribute(e, "max", 100));
  double step = NumberAttribute(e, "step", 1);
  if (!(step > 0)) step = 1;
  const double now = std::clamp(NumberAttribute(e, "value", lo), lo, hi);
  const double next = std::clamp(lo + std::round((now - lo) / step + direction) * step, lo, hi);
  if (next == now) return true;
  const std::string text = FormatNumber(next);
  e.SetAttribute("value", text);
  SendChange(e, text);
  return true;
}

bool SelectKey(Element& e, int key) {
  if (key == kKeyEscape) {
    if (!IsSelectOpen(e)) return false;
    SetSelectOpen(e, false);
    return true;
  }
  if (key == kKeyReturn || key == kKeyNumpadEnter || key == kKeySpace) {
    SetSelectOpen(e, !IsSelectOpen(e));
    return true;
  }
  int direction = 0;
  if (key == kKeyDown) direction = 1;
  else if (key == kKeyUp) direction = -1;
  else return false;
  SyncSelect(e);
  std::vector<Element*> options;
  for (Element* o : SelectOptions(e)) {
    if (!Disabled(*o)) options.push_back(o);
  }
  if (options.empty()) return true;
  int at = -1;
  for (int i = 0; i < static_cast<int>(options.size()); ++i) {
    if (options[static_cast<size_t>(i)]->Attribute("selected") != nullptr && at < 0) at = i;
  }
  const int next = std::clamp(at + direction, 0, static_cast<int>(options.size()) - 1);
  if (next == at) return true;
  ChooseOption(e, *options[static_cast<size_t>(next)]);
  return true;
}

}  // namespace

std::string ControlKind(const Element& e) {
  if (e.Tag() != "input") return e.Tag();
  const std::string type = ToLowerAscii(AttributeOr(e, "type", "text"));
  return type.empty() ? "text" : type;
}

bool IsTextControl(const Element& e) {
  const std::string kind = ControlKind(e);
  return (e.Tag() == "input" && (kind == "text" || kind == "password" || kind == "number" || kind == "search" ||
                                 kind == "email")) ||
         e.Tag() == "textarea";
}

TextEditor& ControlEditor(Element& e) {
  std::shared_ptr<TextEditor>& slot = e.EditorSlot();
  const bool textarea = e.Tag() == "textarea";
  const std::string* value = e.Attribute("value");
  if (slot == nullptr) {
    slot = std::make_shared<TextEditor>();
    slot->SetMultiline(textarea);
    slot->SetValue(value != nullptr ? *value : (textarea ? TextContent(e) : std::string()));
  } else if (value != nullptr && *value != slot->Value()) {
    slot->SetValue(*value);  // set from outside (a data binding, a script)
  }
  slot->SetPassword(ControlKind(e) == "password");
  long long limit = -1;
  if (const std::string* text = e.Attribute("maxlength")) {
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text->c_str(), &end, 10);
    if (end != text->c_str() && errno == 0 && v >= 0) limit = v;
  }
  slot->SetMaxLength(limit);
  return *slot;
}

bool ControlKeyDown(Element& control, int key, int modifiers) {
  if (Disabled(control)) return false;
  const std::string kind = ControlKind(control);
  if (kind == "range") return RangeKey(control, key);
  if (kind == "select") return SelectKey(control, key);
  if (!IsTextControl(control)) return false;
  TextEditor& editor = ControlEditor(control);
  if ((key == kKeyReturn || key == kKeyNumpadEnter) && control.Tag() != "textarea") {
    if (Element* form = EnclosingForm(control)) SubmitForm(*form, nullptr);
    return true;
  }
  const std::string before = editor.Value();
  switch (editor.ProcessKey(key, modifiers, client::platform::GetClipboard())) {
    case TextEditor::KeyResult::Ignored: return false;
    case TextEditor::KeyResult::Moved: return true;
    case TextEditor::KeyResult::Changed: break;
  }
  if (editor.Value() == before) return true;
  const std::string value = editor.Value();
  control.SetAttribute("value", value);
  SendChange(control, value);
  return true;
}

bool ControlTextInput(Element& control, std::string_view text) {
  if (Disabled(control) || !IsTextControl(control)) return false;
  TextEditor& editor = ControlEditor(control);
  if (!editor.InsertText(text)) return true;
  const std::string value = editor.Value();
  control.SetAttribute("value", value);
  SendChange(control, value);
  return true;
}

void ControlClickDefault(Element& clicked) {
  Element* control = &clicked;
  while (control != nullptr && !IsControl(*control) && control->Tag() != "label") control = control->Parent();
  if (control == nullptr || Disabled(*control)) return;
  if (control->Tag() == "label") {
    Element* target = nullptr;
    if (const std::string* id = control->Attribute("for")) {
      target = TreeRoot(*control).FindById(*id);
    } else {
      ForEachBelow(*control, [&](Element& n) {
        if (target == nullptr && IsControl(n)) target = &n;
      });
    }
    if (target == nullptr || target->Tag() == "label" || !IsControl(*target)) return;
    const ElementRef ref(target);
    if (DispatchEvent(*target, "click", {}, true) && ref.Get() != nullptr) ControlClickDefault(*target);
    return;
  }
  const std::string kind = ControlKind(*control);
  if (kind == "checkbox") {
    const bool on = control->Attribute("checked") == nullptr;
    SetChecked(*control, on);
    SendChange(*control, on ? AttributeOr(*control, "value", "on") : std::string());
  } else if (kind == "radio") {
    if (control->Attribute("checked") != nullptr) return;
    const std::string name = AttributeOr(*control, "name", "");
    Element* form = EnclosingForm(*control);
    Element& scope = form != nullptr ? *form : TreeRoot(*control);
    if (!name.empty()) {
      ForEachBelow(scope, [&](Element& n) {
        if (&n != control && ControlKind(n) == "radio" && AttributeOr(n, "name", "") == name) SetChecked(n, false);
      });
    }
    SetChecked(*control, true);
    SendChange(*control, AttributeOr(*control, "value", "on"));
  } else if (kind == "select") {
    SelectClick(*control, clicked);
  } else if (kind == "submit" || (control->Tag() == "button" && ToLowerAscii(AttributeOr(*control, "type", "submit")) == "submit")) {
    if (Element* form = EnclosingForm(*control)) SubmitForm(*form, control);
  }
}

void SubmitForm(Element& form, Element* submitter) {
  EventParameters p;
  ForEachBelow(form, [&](Element& n) {
    if (&n == &form || !IsControl(n) || Disabled(n)) return;
    const std::string* name = n.Attribute("name");
    if (name == nullptr || name->empty()) return;
    const std::string kind = ControlKind(n);
    if (kind == "checkbox" || kind == "radio") {
      if (n.Attribute("checked") != nullptr) p[*name] = Variant(AttributeOr(n, "value", "on"));
    } else if (kind == "submit" || n.Tag() == "button") {
      if (&n == submitter) p[*name] = Variant(AttributeOr(n, "value", ""));
    } else if (IsTextControl(n)) {
      p[*name] = Variant(ControlEditor(n).Value());
    } else {
      p[*name] = Variant(AttributeOr(n, "value", ""));
    }
  });
  DispatchEvent(form, "submit", std::move(p), true);
}

}  // namespace qx::rml
