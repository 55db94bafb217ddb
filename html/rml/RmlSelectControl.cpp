/*
 * Keeps a select as two child elements: "selectvalue", which shows a copy of the chosen option's
 * content, and "selectbox", the list holding the options. SyncSelect creates them and settles
 * which option is chosen; SetSelectOpen and SelectClick run it first and then rely on both parts.
 * The state lives in the elements themselves: "selected" on the option, "value" on the select, and
 * the list's inline display for whether it is open.
 */
#include "html/rml/RmlSelectControl.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "html/rml/RmlClipChain.h"
#include "html/rml/RmlEvent.h"

namespace qx::rml {
namespace {

// Above whatever the document stacks with z-index.
constexpr const char* kListZIndex = "1000000";

Element* PartOf(Element& select, const char* tag) {
  for (int i = 0; i < select.ChildCount(); ++i) {
    if (select.Child(i)->Tag() == tag) return select.Child(i);
  }
  return nullptr;
}

// An element counts as below itself, so a click on the list's own box is taken as inside the list.
bool IsBelow(const Element& e, const Element& ancestor) {
  for (const Element* p = &e; p != nullptr; p = p->Parent()) {
    if (p == &ancestor) return true;
  }
  return false;
}

bool OptionDisabled(const Element& e) { return e.Attribute("disabled") != nullptr; }

std::string OptionValue(const Element& option) {
  if (const std::string* v = option.Attribute("value")) return *v;
  std::string out;
  std::vector<const Element*> pending{&option};
  // Children are pushed last to first, so text is gathered in document order. The bound is tested
  // before each node, so the last text added may carry the result past it.
  while (!pending.empty() && out.size() < 4096) {
    const Element* n = pending.back();
    pending.pop_back();
    if (n->IsText()) out += n->Text();
    for (int i = n->ChildCount() - 1; i >= 0; --i) pending.push_back(n->Child(i));
  }
  return out;
}

std::string ListPixels(float v) {
  char text[32];
  // A value that is not finite is written as 0, keeping the property a readable length.
  std::snprintf(text, sizeof text, "%.2fpx", std::isfinite(v) ? v : 0.0f);
  return text;
}

// Where the element shows: its box less the scroll offsets of what holds it.
void ShownAt(const Element& e, float& x, float& y) {
  std::vector<ClipStep> chain;
  ClipChainOf(e, chain);
  x = e.Box().x;
  y = e.Box().y;
  for (const ClipStep& step : chain) {
    if (!step.scrolls) continue;
    x -= step.element->Box().scrollX;
    y -= step.element->Box().scrollY;
  }
}

void ShowChosen(Element& select, const Element* chosen) {
  Element* shown = PartOf(select, "selectvalue");
  if (shown == nullptr) return;
  const std::string content = chosen != nullptr ? chosen->InnerRml() : std::string();
  // Compared first so that an unchanged choice does not rebuild the shown content. With no option
  // chosen the content becomes empty.
  if (shown->InnerRml() != content) shown->SetInnerRml(content);
}

}  // namespace

Element* EnclosingSelect(Element* element) {
  for (Element* e = element; e != nullptr; e = e->Parent()) {
    if (e->Tag() == "select") return e;
  }
  return nullptr;
}

std::vector<Element*> SelectOptions(Element& select) {
  std::vector<Element*> out;
  Element* box = PartOf(select, "selectbox");
  // Before the list exists the search starts at the select, so options written straight under it
  // are found too.
  std::vector<Element*> pending{box != nullptr ? box : &select};
  while (!pending.empty()) {
    Element* n = pending.back();
    pending.pop_back();
    if (n->Tag() == "option") out.push_back(n);
    if (n->Tag() == "selectvalue") continue;  // a copy, not the options
    for (int i = n->ChildCount() - 1; i >= 0; --i) pending.push_back(n->Child(i));
  }
  return out;
}

// Can be run again at any time: parts that exist are kept and attributes are written only when
// they differ.
void SyncSelect(Element& select) {
  if (PartOf(select, "selectvalue") == nullptr) select.InsertChild(0, std::make_unique<Element>("selectvalue"));
  Element* box = PartOf(select, "selectbox");
  if (box == nullptr) {
    box = select.AppendChild(std::make_unique<Element>("selectbox"));
    box->SetProperty("display", "none");
    box->SetProperty("position", "absolute");
    box->SetProperty("z-index", kListZIndex);
  }
  // What is written or bound straight under the select belongs in the list.
  for (int i = 0; i < select.ChildCount();) {
    Element* c = select.Child(i);
    if (c->Tag() == "selectvalue" || c == box) {
      ++i;
      continue;
    }
    // The index stays put, because removing the child brings the next one to the same place.
    box->AppendChild(select.RemoveChild(c));
  }
  const std::vector<Element*> options = SelectOptions(select);
  Element* chosen = nullptr;
  for (Element* o : options) {
    if (o->Attribute("selected") != nullptr) {
      chosen = o;
      break;
    }
  }
  // A value set from outside (a binding, a script) chooses its option.
  if (const std::string* value = select.Attribute("value")) {
    for (Element* o : options) {
      // A matching value wins over "selected": with value "b" and option "a" selected, "b" is
      // chosen. A value that matches no option leaves the selected one in place.
      if (OptionValue(*o) != *value) continue;
      chosen = o;
      break;
    }
  }
  if (chosen == nullptr) {
    for (Element* o : options) {
      // Disabled options are skipped only for this default; "selected" or a matching value can
      // still choose one. If all are disabled nothing is chosen, and the select's value stays
      // untouched.
      if (OptionDisabled(*o)) continue;
      chosen = o;
      break;
    }
  }
  for (Element* o : options) {
    if (o != chosen && o->Attribute("selected") != nullptr) o->RemoveAttribute("selected");
  }
  if (chosen != nullptr) {
    if (chosen->Attribute("selected") == nullptr) chosen->SetAttribute("selected", "");
    const std::string value = OptionValue(*chosen);
    const std::string* current = select.Attribute("value");
    // The value follows the chosen option, replacing one that matched nothing. No "change" is
    // dispatched here; ChooseOption does that.
    if (current == nullptr || *current != value) select.SetAttribute("value", value);
  }
  ShowChosen(select, chosen);
}

void ChooseOption(Element& select, Element& option) {
  for (Element* o : SelectOptions(select)) {
    if (o != &option && o->Attribute("selected") != nullptr) o->RemoveAttribute("selected");
  }
  if (option.Attribute("selected") == nullptr) option.SetAttribute("selected", "");
  const std::string* current = select.Attribute("value");
  // Copied before SetAttribute below replaces the value that current points to.
  const std::string before = current != nullptr ? *current : std::string();
  const std::string value = OptionValue(option);
  select.SetAttribute("value", value);
  ShowChosen(select, &option);
  // Choosing the same value again refreshes what is shown but sends no event. A select without a
  // value counts as having an empty one.
  if (value == before) return;
  EventParameters p;
  p["value"] = Variant(value);
  DispatchEvent(select, "change", std::move(p), true);
}

bool IsSelectOpen(const Element& select) {
  for (int i = 0; i < select.ChildCount(); ++i) {
    const Element& c = *select.Child(i);
    if (c.Tag() != "selectbox") continue;
    for (const Declaration& d : c.InlineStyle()) {
      // Reads the inline declaration, which SyncSelect and SetSelectOpen write, so the answer does
      // not wait for styles to be resolved. A list without one counts as closed.
      if (d.id == PropertyId::Display) return !d.value.IsKeyword("none");
    }
    return false;
  }
  return false;
}

void SetSelectOpen(Element& select, bool open) {
  SyncSelect(select);
  Element* box = PartOf(select, "selectbox");
  // A list already open is left where it was placed; its position is worked out only on opening.
  if (box == nullptr || open == IsSelectOpen(select)) return;
  if (!open) {
    box->SetProperty("display", "none");
    return;
  }
  // Below the select's bottom-left corner, measured in the frame of the
  // list's containing block (the nearest positioned ancestor).
  const Element* frame = &select;
  while (frame->Parent() != nullptr && frame->Style().Is(PropertyId::Position, "static")) frame = frame->Parent();
  float sx = 0, sy = 0, fx = 0, fy = 0;
  ShownAt(select, sx, sy);
  ShownAt(*frame, fx, fy);
  const LayoutBox& f = frame->Box();
  // The list also moves with its containing block's own scrolling.
  const float scrollX = HasScrollableOverflow(*frame) ? f.scrollX : 0;
  const float scrollY = HasScrollableOverflow(*frame) ? f.scrollY : 0;
  // With the select shown at 120, the frame at 100 with a left border of 2 and scrolled by 30,
  // left is 120 - 100 - 2 + 30 = 48. The border comes off because absolute offsets count from the
  // padding box.
  box->SetProperty("left", ListPixels(sx - fx - f.border.left + scrollX));
  box->SetProperty("top", ListPixels(sy - fy - f.border.top + scrollY + select.Box().height));
  box->SetProperty("min-width", ListPixels(select.Box().width));
  // Makes the list's border and padding part of the minimum width, so it can line up with the
  // select's own box.
  box->SetProperty("box-sizing", "border-box");
  box->SetProperty("display", "block");
}

void SelectClick(Element& select, Element& clicked) {
  SyncSelect(select);
  Element* box = PartOf(select, "selectbox");
  if (box != nullptr && IsBelow(clicked, *box)) {
    // Climbs from the clicked element, since the click may land on something nested inside an
    // option.
    for (Element* e = &clicked; e != nullptr && e != box; e = e->Parent()) {
      if (e->Tag() != "option") continue;
      // A disabled option swallows the click and the list stays open.
      if (OptionDisabled(*e)) return;
      const ElementRef ref(&select);
      ChooseOption(select, *e);
      // A "change" handler may remove the select, so it is fetched again through the reference and
      // closed only if still there.
      if (Element* still = ref.Get()) SetSelectOpen(*still, false);
      return;
    }
    return;  // the list's own padding or bars
  }
  // A click outside the list toggles it.
  SetSelectOpen(select, !IsSelectOpen(select));
}

}  // namespace qx::rml
