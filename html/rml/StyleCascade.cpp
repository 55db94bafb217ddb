/*
 * Resolves the style of each stale element by collecting the declarations that apply, sorting them
 * weakest first and writing them in that order. UpdateStyles walks the tree from parent to child,
 * because ComputeOne reads the parent's finished style for inherited values and font size. The
 * parts of text controls and scrollbars are computed right after the element they belong to, and
 * style animations start last, from the old and new styles.
 */
#include "html/rml/StyleCascade.h"

#include <algorithm>
#include <vector>

#include "html/rml/RmlAnimator.h"
#include "html/rml/RmlFormControls.h"

namespace qx::rml {
namespace {

// One candidate declaration with its sort keys. The pointer borrows from the sheet or the
// element's inline style, so neither may change while the list is in use.
struct Applied {
  const Declaration* declaration;
  int important;
  int specificity;
  int order;
};

void ComputeOne(Element& element, const ComputedStyle* parent, const StyleSheet& sheet, const LengthContext& context,
                std::vector<Applied>& scratch) {
  scratch.clear();
  if (!element.IsText()) {
    for (const StyleRule& rule : sheet.Rules()) {
      // The tag comparison is a cheap filter that spares most rules of other tags the full
      // selector match.
      const std::string& key = rule.selector.KeyTag();
      if (!key.empty() && key != element.Tag()) continue;
      if (!rule.selector.Matches(element)) continue;
      for (const Declaration& d : *rule.declarations) {
        scratch.push_back({&d, d.important ? 1 : 0, rule.selector.Specificity(), rule.order});
      }
    }
    // Inline style outranks every selector but loses to an important rule
    // unless it is important itself.
    int index = 0;
    for (const Declaration& d : element.InlineStyle()) {
      scratch.push_back({&d, d.important ? 1 : 0, 1 << 30, index++});
    }
  }
  // Ascending order lets the last write win. Declarations of one rule have equal keys, so
  // stability keeps them as written: of two colours in the same rule, the later one stays.
  std::stable_sort(scratch.begin(), scratch.end(), [](const Applied& a, const Applied& b) {
    if (a.important != b.important) return a.important < b.important;
    if (a.specificity != b.specificity) return a.specificity < b.specificity;
    return a.order < b.order;
  });

  bool set[kPropertyCount] = {};
  ComputedStyle& style = element.MutableStyle();
  for (const Applied& a : scratch) {
    style.Set(a.declaration->id, a.declaration->value);
    set[static_cast<int>(a.declaration->id)] = true;
  }
  // Every property without a declaration is written too, so no value of an earlier styling
  // survives when its rule stops matching.
  for (int i = 0; i < kPropertyCount; ++i) {
    if (set[i]) continue;
    const PropertyId id = static_cast<PropertyId>(i);
    if (parent != nullptr && GetPropertyInfo(id).inherited) style.Set(id, parent->Get(id));
    else style.Set(id, InitialValue(id));
  }

  const float parentFont = parent != nullptr ? parent->FontSizePx() : context.rootFontSize;
  const Value& fontSize = style.Get(PropertyId::FontSize);
  float px = parentFont;
  if (set[static_cast<int>(PropertyId::FontSize)] && fontSize.kind == ValueKind::Length) {
    // Both reference sizes are the parent's font size, since the element's own is what is being
    // worked out here.
    px = LengthToPx(fontSize.length, parentFont, parentFont, context);
  } else if (parent == nullptr && fontSize.kind == ValueKind::Length) {
    // Without a parent, an undeclared size still resolves, from the initial value against the root
    // font size.
    px = LengthToPx(fontSize.length, context.rootFontSize, context.rootFontSize, context);
  }
  style.SetFontSizePx(std::max(0.0f, px));
  // A descendant inherits the computed size, not the relative length.
  style.Set(PropertyId::FontSize, Value::OfLength(style.FontSizePx(), Unit::Px));
  element.SetStyleStale(false);
}

}  // namespace

int UpdateStyles(Element& root, const StyleSheet& sheet, const LengthContext& context, StyleAnimationClock* clock) {
  struct Pending {
    Element* element;
    bool parentChanged;
  };
  std::vector<Pending> pending{{&root, false}};
  std::vector<Applied> scratch;
  ComputedStyle previous;
  int restyled = 0;
  while (!pending.empty()) {
    const Pending next = pending.back();
    pending.pop_back();
    bool changed = next.parentChanged || next.element->StyleStale();
    if (changed) {
      Element& element = *next.element;
      const Element* parent = element.Parent();
      const bool before = clock != nullptr && element.HasBeenStyled() && !element.IsText();
      // Copied now because ComputeOne overwrites the style in place.
      if (before) previous = element.Style();
      ComputeOne(element, parent != nullptr ? &parent->Style() : nullptr, sheet, context, scratch);
      if (IsTextControl(element)) ComputeOne(element.SelectionPseudo(), &element.Style(), sheet, context, scratch);
      for (const bool vertical : {true, false}) {
        const PropertyId overflow = vertical ? PropertyId::OverflowY : PropertyId::OverflowX;
        if (!element.Style().Is(overflow, "auto") && !element.Style().Is(overflow, "scroll")) continue;
        Element& bar = element.Pseudo(vertical ? "scrollbarvertical" : "scrollbarhorizontal");
        ComputeOne(bar, &element.Style(), sheet, context, scratch);
        ComputeOne(bar.Pseudo("slidertrack"), &bar.Style(), sheet, context, scratch);
        ComputeOne(bar.Pseudo("sliderbar"), &bar.Style(), sheet, context, scratch);
      }
      if (clock != nullptr && clock->animated != nullptr) {
        StartStyleAnimations(element, before ? &previous : nullptr, sheet, clock->now, *clock->animated);
      }
      element.SetHasBeenStyled();
      ++restyled;
    }
    // Children are visited even below an unchanged element, as a deeper one may be stale. Pushing
    // them last to first makes the stack return them in document order.
    for (int i = next.element->ChildCount() - 1; i >= 0; --i) pending.push_back({next.element->Child(i), changed});
  }
  return restyled;
}

}  // namespace qx::rml
