/*
 * Keeps a list of running animations on each element and overwrites its computed style with their
 * current values. A restyle goes through StartStyleAnimations, which reads the freshly cascaded
 * style to start, keep or stop entries and then samples once, so no frame shows the bare target.
 * After that SampleAnimations alone moves things on: it works out a value per entry, writes it if
 * it differs and erases entries that ended. Transitions and keyframe animations share the list,
 * told apart by the transition flag.
 */
#include "html/rml/RmlAnimator.h"

#include <algorithm>
#include <cmath>

#include "html/rml/RmlInterpolate.h"
#include "platform/ClientLogWrite.h"

namespace qx::rml {
namespace {

bool IsAnimated(const std::vector<ElementRef>& animated, const Element* e) {
  return std::any_of(animated.begin(), animated.end(), [&](const ElementRef& r) { return r.Get() == e; });
}

RunningAnimation* FindTransition(Element& e, PropertyId id) {
  for (RunningAnimation& a : e.Animations()) {
    if (a.transition && a.id == id) return &a;
  }
  return nullptr;
}

bool Add(Element& e, RunningAnimation animation) {
  if (static_cast<int>(e.Animations().size()) >= kMaxAnimationsPerElement) {
    ClientLogWrite("[RML] element %s: more than %d animations; %s refused\r\n", e.Tag().c_str(),
                   kMaxAnimationsPerElement, GetPropertyInfo(animation.id).name);
    return false;
  }
  e.Animations().push_back(std::move(animation));
  return true;
}

void StartTransitions(Element& e, const ComputedStyle& previous, double now) {
  std::vector<TransitionSpec> specs;
  const Value& text = e.Style().Get(PropertyId::Transition);
  if (text.kind == ValueKind::String) ParseTransitionList(text.text, specs);
  // The scan goes on after a match, so the last entry that covers the property wins. The pointer
  // returned is into specs, which must not change afterwards.
  auto specFor = [&](PropertyId id) -> const TransitionSpec* {
    const TransitionSpec* found = nullptr;
    for (const TransitionSpec& s : specs) {
      if (s.all || std::find(s.properties.begin(), s.properties.end(), id) != s.properties.end()) found = &s;
    }
    return found;
  };
  // Transitions of properties no longer named stop where the cascade is.
  std::erase_if(e.Animations(), [&](const RunningAnimation& a) { return a.transition && specFor(a.id) == nullptr; });
  for (int i = 0; i < kPropertyCount; ++i) {
    const PropertyId id = static_cast<PropertyId>(i);
    if (id == PropertyId::Transition || id == PropertyId::Animation) continue;
    // A keyframe animation owns its properties while it runs.
    if (std::any_of(e.Animations().begin(), e.Animations().end(),
                    [&](const RunningAnimation& a) { return !a.transition && a.id == id; })) {
      continue;
    }
    const TransitionSpec* spec = specFor(id);
    if (spec == nullptr) continue;
    const Value& target = e.Style().Get(id);
    RunningAnimation* running = FindTransition(e, id);
    if (running != nullptr) {
      // Already heading for this target; starting again would reset its clock on every restyle.
      if (running->keys.back().second == target) continue;
    }
    const Value& showing = previous.Get(id);
    if (showing == target) continue;
    // Matches by address, and running dangles after this line. It comes before the test below, so
    // a change that cannot be animated is not overwritten by the old transition.
    if (running != nullptr) std::erase_if(e.Animations(), [&](const RunningAnimation& a) { return &a == running; });
    if (spec->duration <= 0 || !CanInterpolate(id, showing, target)) continue;
    RunningAnimation a;
    a.id = id;
    a.transition = true;
    a.keys = {{0.0f, showing}, {1.0f, target}};
    a.base = target;
    a.start = now + spec->delay;
    a.duration = spec->duration;
    a.tween = spec->tween;
    Add(e, std::move(a));
  }
}

void StartKeyframes(Element& e, const StyleSheet& sheet, double now) {
  std::vector<AnimationSpec> specs;
  const Value& text = e.Style().Get(PropertyId::Animation);
  if (text.kind == ValueKind::String) ParseAnimationList(text.text, specs);
  std::erase_if(e.Animations(), [&](const RunningAnimation& a) {
    return !a.transition && std::none_of(specs.begin(), specs.end(), [&](const AnimationSpec& s) { return s.name == a.name; });
  });
  // The cascade may have changed the value under a running animation, and base is what ValueAt
  // gives during the delay and at the end.
  for (RunningAnimation& a : e.Animations()) {
    if (!a.transition) a.base = e.Style().Get(a.id);
  }
  for (const AnimationSpec& spec : specs) {
    const bool running = std::any_of(e.Animations().begin(), e.Animations().end(),
                                     [&](const RunningAnimation& a) { return !a.transition && a.name == spec.name; });
    if (running) {
      // A running animation keeps its start time and takes over the pause state only; a changed
      // duration or delay does not reach it.
      for (RunningAnimation& a : e.Animations()) {
        if (!a.transition && a.name == spec.name) a.paused = spec.paused;
      }
      continue;
    }
    const KeyframesRule* rule = sheet.FindKeyframes(spec.name);
    if (rule == nullptr) {
      ClientLogWrite("[RML] element %s: no keyframes %s\r\n", e.Tag().c_str(), spec.name.c_str());
      continue;
    }
    if (spec.duration <= 0 || spec.iterations == 0) continue;
    std::vector<PropertyId> ids;
    for (const Keyframe& k : rule->frames) {
      for (const Declaration& d : k.declarations) {
        if (std::find(ids.begin(), ids.end(), d.id) == ids.end()) ids.push_back(d.id);
      }
    }
    for (PropertyId id : ids) {
      if (id == PropertyId::Animation || id == PropertyId::Transition) continue;
      RunningAnimation a;
      a.id = id;
      a.name = spec.name;
      a.base = e.Style().Get(id);
      for (const Keyframe& k : rule->frames) {
        for (const Declaration& d : k.declarations) {
          if (d.id == id) a.keys.emplace_back(k.at, d.value);
        }
      }
      // ValueAt needs keys at both ends, so base fills what the rule leaves open: frames at 0.25
      // and 0.5 become keys at 0, 0.25, 0.5 and 1. The list is not empty, as id came from these
      // frames, which must be in ascending order.
      if (a.keys.front().first > 0) a.keys.insert(a.keys.begin(), {0.0f, a.base});
      if (a.keys.back().first < 1) a.keys.emplace_back(1.0f, a.base);
      a.start = now + spec.delay;
      a.duration = spec.duration;
      a.iterations = spec.iterations;
      a.alternate = spec.alternate;
      a.paused = spec.paused;
      a.tween = spec.tween;
      if (!Add(e, std::move(a))) break;
    }
  }
}

// The value of the animation at now, and whether it has ended.
Value ValueAt(const RunningAnimation& a, double now, bool& ended) {
  ended = false;
  double elapsed = a.paused ? 0.0 : now - a.start;
  // Still in the delay. The style already holds a transition's target, so the old value has to be
  // written over it until the start.
  if (elapsed < 0) return a.transition ? a.keys.front().second : a.base;
  // Neither starter lets a duration of 0 or less through, so this cannot divide by zero.
  const double cycles = elapsed / a.duration;
  // A negative count repeats without end. With a duration of 2 and 3 iterations the end comes at
  // elapsed 6.
  if (a.iterations >= 0 && cycles >= a.iterations) {
    ended = true;
    if (a.transition) return a.keys.back().second;
    return a.base;
  }
  const double whole = std::floor(cycles);
  float progress = static_cast<float>(cycles - whole);
  // Elapsed 3.5 with a duration of 2 gives 1.75 cycles: pass 1, progress 0.75. Odd passes run
  // backwards when alternating, so progress becomes 0.25.
  if (a.alternate && std::fmod(whole, 2.0) == 1.0) progress = 1 - progress;
  // Stops at the last pair, so segment + 1 stays valid. With keys at 0, 0.25, 0.5 and 1, progress
  // 0.6 lands in segment 2 and local is 0.2.
  size_t segment = 0;
  while (segment + 2 < a.keys.size() && progress >= a.keys[segment + 1].first) ++segment;
  const auto& [fromAt, from] = a.keys[segment];
  const auto& [toAt, to] = a.keys[segment + 1];
  const float span = toAt - fromAt;
  const float local = span > 0 ? std::clamp((progress - fromAt) / span, 0.0f, 1.0f) : 1.0f;
  return InterpolateValue(a.id, from, to, a.tween(local));
}

}  // namespace

bool AffectsLayout(PropertyId id) {
  switch (id) {
    case PropertyId::Color:
    case PropertyId::BackgroundColor:
    case PropertyId::Opacity:
    case PropertyId::ImageColor:
    case PropertyId::BorderTopColor:
    case PropertyId::BorderRightColor:
    case PropertyId::BorderBottomColor:
    case PropertyId::BorderLeftColor:
    case PropertyId::Decorator:
    case PropertyId::BoxShadow:
    case PropertyId::FontEffect:
    case PropertyId::Transform:
    case PropertyId::TransformOriginX:
    case PropertyId::TransformOriginY:
    case PropertyId::Visibility:
    case PropertyId::Cursor:
    case PropertyId::Transition:
    case PropertyId::Animation:
      return false;
    // A property not listed counts as layout, so one added later costs a needless layout rather
    // than leaving stale boxes.
    default:
      return true;
  }
}

void StartStyleAnimations(Element& element, const ComputedStyle* previous, const StyleSheet& sheet, double now,
                          std::vector<ElementRef>& animated) {
  if (element.IsText()) return;
  // Both starters read the cascade's values from the style, so they must run before
  // SampleAnimations writes over them.
  if (previous != nullptr) StartTransitions(element, *previous, now);
  StartKeyframes(element, sheet, now);
  if (element.Animations().empty()) return;
  SampleAnimations(element, now);
  if (!element.Animations().empty() && !IsAnimated(animated, &element)) animated.emplace_back(&element);
}

int SampleAnimations(Element& element, double now) {
  int changes = 0;
  ComputedStyle& style = element.MutableStyle();
  std::vector<RunningAnimation>& list = element.Animations();
  for (size_t i = 0; i < list.size();) {
    bool ended = false;
    Value v = ValueAt(list[i], now, ended);
    const PropertyId id = list[i].id;
    if (!(style.Get(id) == v)) {
      // Written before an ended entry is erased, so a transition's target or the base stays behind
      // in the style.
      style.Set(id, v);
      changes |= kAnimationChangedValue;
      if (AffectsLayout(id)) changes |= kAnimationChangedLayout;
      if (GetPropertyInfo(id).inherited) changes |= kAnimationChangedInherited;
    }
    // Erasing moves the next animation to index i, so i only advances when nothing was erased.
    if (ended) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    else ++i;
  }
  return changes;
}

}  // namespace qx::rml
