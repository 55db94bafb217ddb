/*
 * Turns mouse, wheel, key and text input into element events and built-in actions, and advances a
 * stack of documents once a frame. For clicks, keys, text and the wheel, the built-in action runs
 * only when DispatchEvent returns true. Listeners may remove elements or close documents, so
 * elements are held as ElementRef and asked for again after a dispatch, and a closed document
 * stays in the list until the next Update. Update drops those first, then binds data, syncs
 * selects and custom elements, and lays out last. Button and wheel input goes to the element that
 * the latest hover update found.
 */
#include "html/rml/RmlContext.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "html/rml/RmlCustomElement.h"
#include "html/rml/RmlFocusNavigation.h"
#include "html/rml/RmlFormControls.h"
#include "html/rml/RmlKeys.h"
#include "html/rml/RmlScrolling.h"
#include "html/rml/RmlSelectControl.h"
#include "platform/ClientLogWrite.h"

namespace qx::rml {
namespace {

// Two clicks of one button on one element this close in time and space make a double click.
constexpr double kDoubleClickSeconds = 0.5;
// Counted on each axis by itself and inclusive: from (100, 100), a second click at (103, 97) still
// pairs, one at (104, 100) does not.
constexpr int kDoubleClickDistance = 3;
// Passes of binding and refreshing in one update: each may add data-for
// rows whose own lists add rows in the next.
constexpr int kMaxBindingPasses = 16;

// The default clock. It is monotonic, so a change of the system time can neither make nor break a
// double click, nor make animation time jump.
double SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Writes a 0 for a modifier that is not held, so a listener finds the same parameters on every
// event that carries modifiers.
void AddModifiers(EventParameters& p, int modifiers) {
  p["ctrl_key"] = Variant((modifiers & kModCtrl) != 0 ? 1 : 0);
  p["shift_key"] = Variant((modifiers & kModShift) != 0 ? 1 : 0);
  p["alt_key"] = Variant((modifiers & kModAlt) != 0 ? 1 : 0);
  p["meta_key"] = Variant((modifiers & kModMeta) != 0 ? 1 : 0);
  p["caps_lock_key"] = Variant((modifiers & kModCapsLock) != 0 ? 1 : 0);
  p["num_lock_key"] = Variant((modifiers & kModNumLock) != 0 ? 1 : 0);
}

// The element itself comes first and its root last; null gives an empty chain, which UpdateHover
// uses to clear the hover.
std::vector<ElementRef> ChainOf(Element* e) {
  std::vector<ElementRef> chain;
  for (; e != nullptr; e = e->Parent()) chain.emplace_back(e);
  return chain;
}

bool InChain(const std::vector<ElementRef>& chain, const Element* e) {
  for (const ElementRef& r : chain) {
    if (r.Get() == e) return true;
  }
  return false;
}

}  // namespace

// The fonts are kept by address, so the caller's object must live until SetFonts replaces it or
// the context is gone.
Context::Context(std::string name, FontMetrics& fonts, int width, int height)
    : name_(std::move(name)), fonts_(&fonts), width_(width), height_(height), clock_(SteadySeconds) {}

Context::~Context() = default;

// Negative sizes become 0. The documents get the new size at the next Update, which passes it to
// their layout.
void Context::SetDimensions(int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
}

void Context::SetDpRatio(float ratio) {
  // Written as a negated test so that NaN, which compares false with everything, is refused too. A
  // refused ratio leaves the former one in place.
  if (!(ratio > 0.0f) || !std::isfinite(ratio)) return;
  lengths_.dpRatio = ratio;
}

void Context::SetFonts(FontMetrics& fonts) {
  fonts_ = &fonts;
  for (Entry& e : documents_) e.document->InvalidateLayout();
}

// A closing document counts as absent, so showing, hiding or closing it again does nothing. The
// result points into documents_ and goes stale once entries are added, removed or reordered.
Context::Entry* Context::Find(const Document* document) {
  for (Entry& e : documents_) {
    if (e.document.get() == document && !e.closing) return &e;
  }
  return nullptr;
}

const Context::Entry* Context::Find(const Document* document) const {
  for (const Entry& e : documents_) {
    if (e.document.get() == document && !e.closing) return &e;
  }
  return nullptr;
}

// Takes ownership: a document that failed to load is destroyed on return, after its path was
// logged. The returned pointer survives growth and reordering of documents_, as the entries move
// but the documents they own do not.
Document* Context::Adopt(std::unique_ptr<Document> document, bool loaded) {
  if (!loaded) {
    ClientLogWrite("[RML] context %s: document %s not loaded\r\n", name_.c_str(), document->Path().c_str());
    return nullptr;
  }
  Entry entry;
  entry.document = std::move(document);
  documents_.push_back(std::move(entry));
  return documents_.back().document.get();
}

Document* Context::LoadDocument(const std::string& path, const FileReader& reader) {
  auto document = std::make_unique<Document>();
  const bool loaded = document->LoadFromFile(path, reader);
  return Adopt(std::move(document), loaded);
}

Document* Context::LoadDocumentFromText(std::string_view text, std::string_view path, const FileReader& reader) {
  auto document = std::make_unique<Document>();
  const bool loaded = document->LoadFromText(text, path, reader);
  return Adopt(std::move(document), loaded);
}

void Context::ShowDocument(Document* document) {
  Entry* e = Find(document);
  if (e == nullptr) return;
  // Set before PullToFront, whose rotation moves the entries: afterwards e may point at another
  // document's entry.
  e->visible = true;
  PullToFront(document);
}

void Context::HideDocument(Document* document) {
  if (Entry* e = Find(document)) e->visible = false;
}

void Context::CloseDocument(Document* document) {
  Entry* e = Find(document);
  if (e == nullptr) return;
  // Hidden at once, so drawing and picking skip it from here on, while the object stays alive for
  // a listener still running in it.
  e->visible = false;
  e->closing = true;
}

bool Context::IsDocumentVisible(const Document* document) const {
  const Entry* e = Find(document);
  return e != nullptr && e->visible;
}

bool Context::IsDocumentOpen(const Document* document) const { return Find(document) != nullptr; }

void Context::PullToFront(Document* document) {
  const auto it = std::find_if(documents_.begin(), documents_.end(),
                               [&](const Entry& e) { return e.document.get() == document; });
  if (it == documents_.end() || it + 1 == documents_.end()) return;
  // Moves one entry to the end and keeps the order of the others: pulling B in A B C D gives A C D
  // B.
  std::rotate(it, it + 1, documents_.end());
}

void Context::PushToBack(Document* document) {
  const auto it = std::find_if(documents_.begin(), documents_.end(),
                               [&](const Entry& e) { return e.document.get() == document; });
  if (it == documents_.end() || it == documents_.begin()) return;
  // The reverse move: pushing C to the back in A B C D gives C A B D.
  std::rotate(documents_.begin(), it, it + 1);
}

void Context::SetUnderInterface(Document* document, bool under) {
  if (Entry* e = Find(document)) e->underInterface = under;
}

bool Context::IsUnderInterface(const Document* document) const {
  const Entry* e = Find(document);
  return e != nullptr && e->underInterface;
}

bool Context::AnyVisibleUnderInterface() const {
  return std::any_of(documents_.begin(), documents_.end(),
                     [](const Entry& e) { return e.visible && !e.closing && e.underInterface; });
}

std::vector<Document*> Context::Documents() const {
  std::vector<Document*> out;
  for (const Entry& e : documents_) {
    if (!e.closing) out.push_back(e.document.get());
  }
  return out;
}

// Climbs to the root and compares it with the bodies of the open documents. An element detached
// from its tree, or in a closing document, gives null, so callers also use this to test whether an
// element is still in use.
Document* Context::DocumentOf(const Element* element) const {
  if (element == nullptr) return nullptr;
  const Element* root = element;
  while (root->Parent() != nullptr) root = root->Parent();
  for (const Entry& e : documents_) {
    if (!e.closing && &e.document->Body() == root) return e.document.get();
  }
  return nullptr;
}

DataModel* Context::CreateDataModel(const std::string& name) {
  if (name.empty() || models_.count(name) != 0) return nullptr;
  // The map owns the model through a pointer, so adding further models does not move one already
  // handed out.
  return models_.emplace(name, std::make_unique<DataModel>(name)).first->second.get();
}

DataModel* Context::GetDataModel(const std::string& name) {
  const auto it = models_.find(name);
  return it == models_.end() ? nullptr : it->second.get();
}

void Context::ForgetClosing() {
  const bool any = std::any_of(documents_.begin(), documents_.end(), [](const Entry& e) { return e.closing; });
  if (!any) return;
  // Taken out of the list first: destroying a document may reach the context.
  std::vector<std::unique_ptr<Document>> closed;
  for (Entry& e : documents_) {
    if (e.closing) closed.push_back(std::move(e.document));
  }
  // Moving the document out emptied the pointer but left the closing flag set, so the same test
  // still finds these entries.
  std::erase_if(documents_, [](const Entry& e) { return e.closing; });
  // The documents die here, when the list no longer has entries for them, so a lookup made during
  // destruction meets only whole entries.
  closed.clear();
}

// Repeats a scan for new elements and a refresh of the models until no model reports growth. With
// a list inside a list, pass one adds the outer rows, pass two scans them and adds the inner rows,
// and pass three finds no growth and ends the loop.
void Context::BindDataViews() {
  for (auto& [name, model] : models_) model->StartUpdate();
  for (int pass = 0; pass < kMaxBindingPasses; ++pass) {
    if (Element::TreeGeneration() != scannedGeneration_) {
      // Noted before the walk, so that a tree change made during the walk differs from it again
      // and leads to another scan.
      scannedGeneration_ = Element::TreeGeneration();
      for (Entry& entry : documents_) {
        if (entry.closing) continue;
        struct Step {
          Element* element;
          DataModel* model;
        };
        // A stack in place of recursion. Each step carries the model in force at its parent, and
        // the nearest data-model attribute replaces it for the whole subtree.
        std::vector<Step> pending{{&entry.document->Body(), nullptr}};
        while (!pending.empty()) {
          const Step step = pending.back();
          pending.pop_back();
          Element& e = *step.element;
          DataModel* model = step.model;
          if (!e.IsText()) {
            if (const std::string* name = e.Attribute("data-model")) {
              // An unknown name sets the model to null and does not fall back to the outer one, so
              // the subtree stays unbound. The log line comes only on the element's first scan.
              model = GetDataModel(*name);
              if (model == nullptr && !e.DataScanned()) {
                ClientLogWrite("[RML] context %s has no data model %s\r\n", name_.c_str(), name->c_str());
              }
            }
          }
          if (!e.DataScanned()) {
            // Marked even when there is no model, so a later walk does not add views twice. It
            // also means that a model has to exist before the first Update that scans the elements
            // meant to use it.
            e.SetDataScanned(true);
            if (model != nullptr) model->AddViews(e);
          }
          // Pushed last to first, so that they are popped in document order. The count is read
          // after AddViews, so children that it added are walked too.
          for (int i = e.ChildCount() - 1; i >= 0; --i) pending.push_back({e.Child(i), model});
        }
      }
    }
    bool grew = false;
    // The compound assignment does not short-circuit: every model refreshes even after an earlier
    // one reported growth.
    for (auto& [name, model] : models_) grew |= model->UpdateViews();
    if (!grew) break;
  }
  for (auto& [name, model] : models_) model->FinishUpdate();
}

void Context::UpdateCustomElements() {
  // With no instancers registered and no elements held from before, there is nothing to attach or
  // run, and the tree walk is saved.
  if (!HasElementInstancers() && customElements_.empty()) return;
  if (Element::TreeGeneration() != customGeneration_) {
    customGeneration_ = Element::TreeGeneration();
    customElements_.clear();
    for (Entry& entry : documents_) {
      if (entry.closing) continue;
      std::vector<Element*> pending{&entry.document->Body()};
      while (!pending.empty()) {
        Element* e = pending.back();
        pending.pop_back();
        if (AttachCustomElement(*e)) customElements_.emplace_back(e);
        for (int i = e->ChildCount() - 1; i >= 0; --i) pending.push_back(e->Child(i));
      }
    }
  }
  // A copy: a hook may change the tree or close its document.
  const std::vector<ElementRef> elements = customElements_;
  for (const ElementRef& ref : elements) {
    Element* e = ref.Get();
    // An earlier hook in this loop may have destroyed this element, detached it or closed its
    // document; its own hook is then skipped.
    if (e == nullptr || DocumentOf(e) == nullptr) continue;
    RunCustomUpdate(*e);
  }
}

// The tree is walked only when its generation changed, but SyncSelect runs on the collected
// selects at every update, since their state can change without a change of the tree.
void Context::UpdateSelects() {
  if (Element::TreeGeneration() != selectGeneration_) {
    selectGeneration_ = Element::TreeGeneration();
    selects_.clear();
    for (Entry& entry : documents_) {
      if (entry.closing) continue;
      std::vector<Element*> pending{&entry.document->Body()};
      while (!pending.empty()) {
        Element* e = pending.back();
        pending.pop_back();
        if (e->Tag() == "select") selects_.emplace_back(e);
        for (int i = e->ChildCount() - 1; i >= 0; --i) pending.push_back(e->Child(i));
      }
    }
  }
  const std::vector<ElementRef> selects = selects_;
  for (const ElementRef& ref : selects) {
    if (Element* e = ref.Get(); e != nullptr && DocumentOf(e) != nullptr) SyncSelect(*e);
  }
}

// The select around the target stays open. When there is none, as with a press on empty space,
// every open select in the list closes.
void Context::CloseSelectsOutside(Element* target) {
  Element* keep = EnclosingSelect(target);
  const std::vector<ElementRef> selects = selects_;
  for (const ElementRef& ref : selects) {
    Element* e = ref.Get();
    if (e != nullptr && e != keep && IsSelectOpen(*e)) SetSelectOpen(*e, false);
  }
}

bool Context::Update() {
  // The order matters. Closed documents go first so that later steps do not work on them, and
  // binding comes before the selects and custom elements because the rows it adds may contain
  // some. Layout comes last and sees the result of all three.
  ForgetClosing();
  BindDataViews();
  UpdateSelects();
  UpdateCustomElements();
  bool moved = false;
  // Read once, so that animations in different documents advance to the same moment.
  const double now = clock_();
  for (Entry& e : documents_) {
    if (e.closing) continue;
    e.document->SetAnimationTime(now);
    moved |= e.document->Update(*fonts_, lengths_, static_cast<float>(width_), static_cast<float>(height_));
  }
  // Elements may have moved under a mouse that stands still. No input event supplies modifiers
  // here, so the last known ones are sent.
  if (moved && mouseInside_) UpdateHover(lastModifiers_);
  return moved;
}

// Two passes over the stack: with A, B and C from the bottom and only B under the interface, the
// result is B, A, C.
std::vector<const Document*> Context::VisibleDocuments() const {
  std::vector<const Document*> out;
  for (const bool under : {true, false})
    for (const Entry& e : documents_) {
      if (e.visible && !e.closing && e.underInterface == under) out.push_back(e.document.get());
    }
  return out;
}

// Goes through the documents in the reverse of the VisibleDocuments order, so the one drawn last
// is hit first. A document with nothing at the point lets the search go on to those below it.
Element* Context::Pick(float x, float y) {
  for (const bool under : {false, true})
    for (auto it = documents_.rbegin(); it != documents_.rend(); ++it) {
      if (!it->visible || it->closing || it->underInterface != under) continue;
      if (Element* hit = hitTester_.ElementAt(*it->document, x, y)) return hit;
    }
  return nullptr;
}

EventParameters Context::MouseParameters(int modifiers) const {
  EventParameters p;
  p["mouse_x"] = Variant(mouseX_);
  p["mouse_y"] = Variant(mouseY_);
  AddModifiers(p, modifiers);
  return p;
}

// The classes, hover_ and the cursor are brought up to date before mouseout and mouseover go out,
// so listeners see the new state.
void Context::UpdateHover(int modifiers) {
  Element* next = mouseInside_ ? Pick(static_cast<float>(mouseX_), static_cast<float>(mouseY_)) : nullptr;
  Element* previous = hover_.Get();
  std::vector<ElementRef> chain = ChainOf(next);
  // :hover leaves the elements no longer under the mouse and reaches the new ones.
  for (const ElementRef& r : hoverChain_) {
    Element* e = r.Get();
    // Common ancestors keep the class without a gap: moving between two buttons of one panel
    // clears it on the first button but not on the panel.
    if (e != nullptr && !InChain(chain, e)) e->SetPseudoClass(kPseudoHover, false);
  }
  for (const ElementRef& r : chain) r.Get()->SetPseudoClass(kPseudoHover, true);
  hoverChain_ = chain;
  hover_ = ElementRef(next);
  if (cursorHook_) {
    // The cursor is read from an element, so a hovered text node uses its nearest ancestor that is
    // not text.
    const Element* styled = next;
    while (styled != nullptr && styled->IsText()) styled = styled->Parent();
    const Value& v = styled != nullptr ? styled->Style().Get(PropertyId::Cursor) : Value();
    const std::string cursor = v.kind == ValueKind::String ? v.text : std::string();
    if (cursor != cursor_) {
      // Stored before the hook runs, so an input call made from inside the hook does not report
      // the same cursor again.
      cursor_ = cursor;
      // A copy: the hook may replace itself.
      const CursorHook hook = cursorHook_;
      hook(cursor_);
    }
  }
  // Still the same element: its classes and cursor were refreshed above, since its ancestors or
  // style may have changed, but no enter or leave events are sent.
  if (previous == next) return;
  if (previous != nullptr) DispatchEvent(*previous, "mouseout", MouseParameters(modifiers), true);
  // Asked for again through hover_, because a mouseout listener may have removed the new element.
  if (Element* now = hover_.Get()) DispatchEvent(*now, "mouseover", MouseParameters(modifiers), true);
}

bool Context::ProcessMouseMove(int x, int y, int modifiers) {
  mouseX_ = x;
  mouseY_ = y;
  mouseInside_ = true;
  lastModifiers_ = modifiers;
  // Comes first, so that mousemove goes to the element under the new position and not to the one
  // the mouse just left.
  UpdateHover(modifiers);
  if (Element* e = hover_.Get()) DispatchEvent(*e, "mousemove", MouseParameters(modifiers), true);
  ContinueDrag(modifiers);
  ContinueTextSelection();
  return !IsMouseInteracting();
}

bool Context::ProcessMouseButtonDown(int button, int modifiers) {
  lastModifiers_ = modifiers;
  Element* target = hover_.Get();
  // A press anywhere but in an open select's list closes it.
  if (button == 0) CloseSelectsOutside(target);
  // A press on empty space is left to the host and moves no focus, though it has already closed
  // the open selects.
  if (target == nullptr) return true;
  if (button == 0) {
    active_ = ElementRef(target);
    activeChain_ = ChainOf(target);
    for (const ElementRef& r : activeChain_) r.Get()->SetPseudoClass(kPseudoActive, true);
    BeginDragCandidate(target);
  }
  const ElementRef targetRef(target);
  EventParameters p = MouseParameters(modifiers);
  p["button"] = Variant(button);
  // The result is not used: a listener that stops mousedown does not prevent the focus change
  // below.
  DispatchEvent(*target, "mousedown", std::move(p), true);
  // A press focuses what it lands in (the document when nothing there takes
  // focus); one on a scroll bar leaves the focus, which would scroll back.
  if (button == 0 && barDrag_.Get() == nullptr) {
    if (Element* still = targetRef.Get()) {
      if (Document* d = DocumentOf(still)) SetFocusElement(FocusForClick(d->Body(), still));
    }
    // Looked up a second time, because the blur and focus listeners run by SetFocusElement may
    // have removed the element.
    if (Element* still = targetRef.Get()) BeginTextSelection(*still, modifiers);
  }
  return false;
}

bool Context::ProcessMouseButtonUp(int button, int modifiers) {
  lastModifiers_ = modifiers;
  // Taken before active_ is cleared below; for other buttons it stays null, so they never make a
  // click.
  Element* pressed = button == 0 ? active_.Get() : nullptr;
  if (button == 0) textSelect_ = ElementRef();
  const bool dragged = button == 0 && EndDrag(modifiers);
  if (dragged) pressed = nullptr;
  if (button == 0) {
    for (const ElementRef& r : activeChain_) {
      if (Element* e = r.Get()) e->SetPseudoClass(kPseudoActive, false);
    }
    activeChain_.clear();
    active_ = ElementRef();
  }
  Element* target = hover_.Get();
  // A release over nothing still belongs to the context when the press began on an element. After
  // a drag, pressed is null and the release is left to the host.
  if (target == nullptr) return pressed == nullptr;
  const ElementRef targetRef(target);
  EventParameters p = MouseParameters(modifiers);
  p["button"] = Variant(button);
  // The parameters are passed as a copy, since click and dblclick reuse them.
  DispatchEvent(*target, "mouseup", p, true);
  // A press moved off its element before the release makes no click.
  if (button == 0 && pressed != nullptr && pressed == targetRef.Get()) {
    const double now = clock_();
    // Decided before click is sent. Clicks at 10.0 s on (50, 50) and at 10.4 s on (52, 49) pair:
    // 0.4 is within 0.5, and the offsets 2 and 1 are within 3.
    const bool twice = lastClick_.Get() == pressed && lastClickButton_ == button &&
                       now - lastClickTime_ <= kDoubleClickSeconds &&
                       std::abs(mouseX_ - lastClickX_) <= kDoubleClickDistance &&
                       std::abs(mouseY_ - lastClickY_) <= kDoubleClickDistance;
    const ElementRef pressedRef(pressed);
    if (DispatchEvent(*pressed, "click", p, true) && pressedRef.Get() != nullptr) ControlClickDefault(*pressed);
    if (twice) {
      // Forgets the pair, so a third quick click starts a new count and does not make a second
      // dblclick.
      lastClick_ = ElementRef();
      lastClickTime_ = -1;
      if (Element* still = targetRef.Get()) DispatchEvent(*still, "dblclick", p, true);
    } else {
      lastClick_ = targetRef;
      lastClickButton_ = button;
      lastClickTime_ = now;
      lastClickX_ = mouseX_;
      lastClickY_ = mouseY_;
    }
  }
  return false;
}

bool Context::ProcessMouseWheel(float deltaY, int modifiers, float deltaX) {
  lastModifiers_ = modifiers;
  Element* target = hover_.Get();
  // NaN has to be refused here, as clamping below would let it through into the scroll offsets.
  if (target == nullptr || !std::isfinite(deltaY) || !std::isfinite(deltaX)) return true;
  EventParameters p = MouseParameters(modifiers);
  p["wheel_delta_x"] = Variant::FromNumber(deltaX);
  p["wheel_delta_y"] = Variant::FromNumber(deltaY);
  const ElementRef targetRef(target);
  if (!DispatchEvent(*target, "mousescroll", std::move(p), true)) return false;
  const float step = kWheelStepDp * lengths_.dpRatio;
  // Deltas are limited to 1000 notches before scaling. The step grows with the dp ratio, so at a
  // ratio of 2 one notch moves twice as far as at 1.
  const float dx = std::clamp(deltaX, -1000.0f, 1000.0f) * step, dy = std::clamp(deltaY, -1000.0f, 1000.0f) * step;
  if (Element* scroller = ScrollTargetFor(targetRef.Get(), dx, dy)) {
    // The content moved under a still mouse, so the hover is picked again, but only if something
    // really scrolled.
    if (ScrollBy(*scroller, dx, dy)) UpdateHover(modifiers);
  }
  return false;
}

void Context::ProcessMouseLeave() {
  // Makes UpdateHover pick nothing, which clears :hover along the chain and sends mouseout. A
  // press in progress keeps active_ until the button is released.
  mouseInside_ = false;
  UpdateHover(lastModifiers_);
}

// Focus in a hidden or closing document reads as none while focus_ keeps the reference, so showing
// the document again brings the focus back unless it moved meanwhile.
Element* Context::FocusElement() const {
  Element* e = focus_.Get();
  if (e == nullptr) return nullptr;
  Document* d = DocumentOf(e);
  return d != nullptr && IsDocumentVisible(d) ? e : nullptr;
}

// Blur goes out while focus_ still holds the old element, and focus after it holds the new one.
// Neither event is sent when the focus stays where it is.
void Context::SetFocusElement(Element* element) {
  Element* previous = FocusElement();
  if (previous == element) return;
  if (previous != nullptr) {
    previous->SetPseudoClass(kPseudoFocus, false);
    DispatchEvent(*previous, "blur", {}, false);
  }
  focus_ = ElementRef(element);
  if (Element* now = focus_.Get()) {
    now->SetPseudoClass(kPseudoFocus, true);
    DispatchEvent(*now, "focus", {}, false);
  }
  // The focused element shows: a Tab or arrow into a scrolled list brings it in.
  if (Element* now = focus_.Get()) {
    if (now->Parent() != nullptr) ScrollIntoView(*now);
  }
}

Element* Context::KeyTarget() const {
  if (Element* f = FocusElement()) return f;
  for (auto it = documents_.rbegin(); it != documents_.rend(); ++it) {
    if (it->visible && !it->closing) return &it->document->Body();
  }
  return nullptr;
}

bool Context::ProcessKeyDown(int key, int modifiers) {
  Element* target = KeyTarget();
  if (target == nullptr) return true;
  EventParameters p;
  p["key_identifier"] = Variant(key);
  AddModifiers(p, modifiers);
  const ElementRef targetRef(target);
  if (DispatchEvent(*target, "keydown", std::move(p), true) && targetRef.Get() != nullptr) {
    KeyDefaultAction(key, modifiers);
  }
  // Tested after the key has acted: a Tab that gives the focus to a first element returns false,
  // although nothing had the focus when it arrived.
  return FocusElement() == nullptr;
}

void Context::KeyDefaultAction(int key, int modifiers) {
  // Looked up afresh and not passed in, because a keydown listener may have moved the focus or
  // closed the document.
  Element* focus = FocusElement();
  Element* target = KeyTarget();
  Document* document = DocumentOf(target);
  if (document == nullptr) return;
  Element& body = document->Body();
  if (key == kKeyTab) {
    // Focus on the body itself, as after a click on empty space, counts as no starting point for
    // the search.
    Element* from = focus == &body ? nullptr : focus;
    if (Element* next = NextTabStop(body, from, (modifiers & kModShift) != 0)) SetFocusElement(next);
    return;
  }
  if (focus == nullptr) return;
  // Comes before ControlKeyDown so that plain or shifted Up and Down move by shown lines. With
  // Ctrl held or the textarea disabled, the key goes on to ControlKeyDown.
  if (focus->Tag() == "textarea" && (key == kKeyUp || key == kKeyDown) && (modifiers & kModCtrl) == 0 &&
      focus->Attribute("disabled") == nullptr) {
    MoveTextareaCaretByLine(*focus, key == kKeyUp ? -1 : 1, (modifiers & kModShift) != 0);
    return;
  }
  if (ControlKeyDown(*focus, key, modifiers)) return;
  const std::string* type = focus->Attribute("type");
  const std::string kind = type != nullptr ? ToLowerAscii(*type) : std::string();
  const bool button = focus->Tag() == "button" || (focus->Tag() == "input" && (kind == "submit" || kind == "button"));
  const bool toggle = focus->Tag() == "input" && (kind == "checkbox" || kind == "radio");
  // An input that is not a button, toggle or range counts as text, including one with no type or
  // an unknown one.
  const bool textField = focus->Tag() == "textarea" ||
                         (focus->Tag() == "input" && !button && !toggle && kind != "range");
  // Enter presses buttons only, while Space also flips checkboxes and radios. Enter on a checkbox
  // falls through to the switch and does nothing.
  if (((key == kKeyReturn || key == kKeyNumpadEnter) && button) || (key == kKeySpace && (button || toggle))) {
    const ElementRef ref(focus);
    if (DispatchEvent(*focus, "click", MouseParameters(modifiers), true) && ref.Get() != nullptr) {
      ControlClickDefault(*focus);
    }
    return;
  }
  // Arrows that the text field did not use stop here, so reaching the end of the text does not
  // move the focus away.
  if (textField) return;
  NavDirection direction;
  switch (key) {
    case kKeyUp: direction = NavDirection::Up; break;
    case kKeyDown: direction = NavDirection::Down; break;
    case kKeyLeft: direction = NavDirection::Left; break;
    case kKeyRight: direction = NavDirection::Right; break;
    default: return;
  }
  if (Element* next = NavigationTarget(body, *focus, direction)) SetFocusElement(next);
}

bool Context::ProcessKeyUp(int key, int modifiers) {
  Element* target = KeyTarget();
  if (target == nullptr) return true;
  EventParameters p;
  p["key_identifier"] = Variant(key);
  AddModifiers(p, modifiers);
  DispatchEvent(*target, "keyup", std::move(p), true);
  return FocusElement() == nullptr;
}

bool Context::ProcessTextInput(std::string_view text) {
  Element* target = KeyTarget();
  if (target == nullptr) return true;
  std::string repaired(text);
  // Repaired once up front, so that the listeners and the control receive the same valid text.
  RepairUtf8(repaired);
  EventParameters p;
  p["text"] = Variant(repaired);
  const ElementRef targetRef(target);
  if (DispatchEvent(*target, "textinput", std::move(p), true) && targetRef.Get() != nullptr) {
    // The text goes to whatever has the focus after the listeners ran. With no focus, the top
    // document's body gets the event but nothing is typed.
    if (Element* focus = FocusElement()) ControlTextInput(*focus, repaired);
  }
  return FocusElement() == nullptr;
}

// The pressed element counts too, so a press dragged off the documents keeps the mouse with the
// context until the release.
bool Context::IsMouseInteracting() const { return hover_.Get() != nullptr || active_.Get() != nullptr; }

}  // namespace qx::rml
