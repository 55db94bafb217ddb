/*
 * Gives the rest of the program access to HTML documents by name: opening, showing, finding and
 * changing elements, and receiving mouse events. OpenDocument loads a document into its routed
 * context and records it in host.documents; the functions below find it there through FindDocument
 * and do nothing, or answer a default, when it is not open. Panels may repeat their writes every
 * frame, so setters compare with the current or last written value before touching an element.
 * Mouse handlers hang on the body of an open document and are dropped with it by UnloadDocument.
 */
#include "html/RmlDocuments.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <unordered_map>

#include "html/FixedHudPanels.h"
#include "html/HealthBarPlacement.h"
#include "html/RmlAssetFiles.h"
#include "html/RmlContexts.h"
#include "html/RmlHost.h"
#include "html/rml/RmlFocusNavigation.h"
#include "html/rml/RmlFormControls.h"
#include "html/rml/RmlScrolling.h"
#include "html/rml/RmlShownText.h"
#include "html/rml/RmlTextEditor.h"
#include "platform/ClientLogWrite.h"

namespace qxrml {

namespace {

// What one document's body listener needs: the attribute to look for and the handler to call, both
// replaceable while the listener stays registered. The body reference and the id serve to
// unregister it.
struct ClickListener {
  std::string attribute;
  ClickHandler handler;
  qx::rml::ElementRef body;
  int listenerId = 0;
};

// The last value written to an element under one name. The reference shows whether the element at
// that address is still the one that was written.
struct CachedValue {
  qx::rml::ElementRef element;
  std::string value;
};

// The entry count above which a store first sweeps out entries of vanished elements.
constexpr size_t kValueCachePurgeSize = 4096;

std::map<std::string, std::string>& InlineSources() {
  static std::map<std::string, std::string> sources;
  return sources;
}

// Documents whose file could not be opened: logged once, not read again this run.
std::unordered_map<std::string, bool>& MissingDocuments() {
  static std::unordered_map<std::string, bool> missing;
  return missing;
}

using ListenerMap = std::unordered_map<std::string, std::unique_ptr<ClickListener>>;

// Keyed by document name. The entries are held by pointer because the registered lambda keeps the
// address of its ClickListener, which must survive a rehash.
ListenerMap& ClickListeners() {
  static ListenerMap listeners;
  return listeners;
}

// The presses' listeners, as the releases' above.
ListenerMap& PressListeners() {
  static ListenerMap listeners;
  return listeners;
}

std::unordered_map<std::string, CachedValue>& ValueCache() {
  static std::unordered_map<std::string, CachedValue> cache;
  return cache;
}

// Written by press and release listeners alike, just before their handler runs.
float g_lastClickX = 0, g_lastClickY = 0;

// Joins the element's address and the name, so each property of each element has its own entry.
// The bar separates the two parts.
std::string CacheKey(const qx::rml::Element* element, const char* name) {
  char address[32];
  std::snprintf(address, sizeof address, "%p|", static_cast<const void*>(element));
  return address + std::string(name);
}

bool IsCachedValueEqual(qx::rml::Element* element, const char* name, const std::string& value) {
  const auto it = ValueCache().find(CacheKey(element, name));
  // The key alone is not enough: a new element may be allocated at the address of a destroyed one,
  // and would then be taken to hold the old value. The reference check rules this out.
  return it != ValueCache().end() && it->second.element.Get() == element && it->second.value == value;
}

void StoreCachedValue(qx::rml::Element* element, const char* name, const std::string& value) {
  auto& cache = ValueCache();
  // Only entries whose element is gone are removed, so the cache can stay above the threshold
  // while that many elements are alive.
  if (cache.size() > kValueCachePurgeSize) {
    for (auto it = cache.begin(); it != cache.end();) it = it->second.element ? std::next(it) : cache.erase(it);
  }
  cache[CacheKey(element, name)] = CachedValue{qx::rml::ElementRef(element), value};
}

qx::rml::Context* ContextOf(const char* name) { return GetContextForDocument(name); }

void ShowWithoutFocus(const char* name, qx::rml::Document* document) {
  qx::rml::Context* context = ContextOf(name);
  // A document already visible is left alone, so a panel that calls OpenDocument every frame does
  // not show it again each time.
  if (context != nullptr && !context->IsDocumentVisible(document)) context->ShowDocument(document);
}

// The hovered element of the document's context when it lies in that document.
qx::rml::Element* HoveredIn(const char* document) {
  if (!IsActive() || !IsDocumentVisible(document)) return nullptr;
  qx::rml::Context* context = ContextOf(document);
  qx::rml::Document* open = FindDocument(document);
  if (context == nullptr || open == nullptr) return nullptr;
  qx::rml::Element* hover = context->HoverElement();
  if (hover == nullptr || !hover->IsInside(open->Body())) return nullptr;
  return hover;
}

// Every rule is scoped to the readable356 class on the body, so the sheet can stay loaded and the
// class alone switches its effect.
constexpr const char* kReadableSheet =
    "\nbody.readable356 #ci_root .ci-lv { font-size: 0.83em; }\n"
    "body.readable356 #ci_root .ci-lv2, body.readable356 #ci_root .ci-lv3 { left: 61.5789%; width: 33.1579%; }\n"
    "body.readable356 #ci_root .ci-lv .k { margin-right: 0.1em; }\n"
    "body.readable356 #ci_root .ci-lines { left: 6.3158%; width: 92.1053%; margin-top: -2px; }\n"
    "body.readable356 #ci_root .ci-stat .ci-lines div.ci-line { white-space: normal; height: auto; line-height: 1.0; }\n";

}  // namespace

// ---- Documents ----------------------------------------------------------------------------

qx::rml::Document* OpenDocument(const char* name, bool show) {
  // Tries the cheapest answer first: a document already open, then the list of known missing
  // files, and only then a load. With show false, the document is left as it is, visible or not.
  if (!EnsureInitialized() || name == nullptr || name[0] == '\0') return nullptr;
  HostState& host = GetHostState();
  if (const auto it = host.documents.find(name); it != host.documents.end()) {
    if (show) ShowWithoutFocus(name, it->second);
    return it->second;
  }
  // "Chat" gives Data/UI/Chat.rml. An inline source gets the same path, though its text does not
  // come from that file.
  const std::string path = std::string("Data/UI/") + name + ".rml";
  const auto source = InlineSources().find(name);
  const bool inlineSource = source != InlineSources().end();
  // Inline sources are looked up before this test, so a name that once failed as a file opens
  // after RegisterInlineDocument has supplied its text.
  if (!inlineSource && MissingDocuments().count(name) != 0) return nullptr;
  qx::rml::Context* context = ContextOf(name);
  qx::rml::Document* document = nullptr;
  if (context != nullptr) {
    document = inlineSource ? context->LoadDocumentFromText(source->second, path, ReadRmlAsset)
                            : context->LoadDocument(path, ReadRmlAsset);
  }
  if (document == nullptr) {
    ::ClientLogWrite("[RMLUI] nao abriu %s\r\n", path.c_str());
    // A panel asks every frame; a document the folder does not hold is not read again.
    if (!inlineSource) MissingDocuments()[name] = true;
    return nullptr;
  }
  // From here on context is not null, since the document could only come from it.
  host.documents[name] = document;
  if (IsFixedHudPanelDocument(name)) host.fixedHudPanels[document] = {};
  // The bars over the characters' heads are the world's, under every window and panel.
  if (std::strcmp(name, kHealthBarDocument) == 0) context->SetUnderInterface(document, true);
  if (show) ShowWithoutFocus(name, document);
  return document;
}

// Takes effect at the next load: a document already open under this name keeps its content until
// it is unloaded and opened again.
void RegisterInlineDocument(const char* name, const std::string& rml) {
  if (name == nullptr || name[0] == '\0') return;
  InlineSources()[name] = rml;
}

// Works with the host off too: ContextOf then answers null, and just the records and listeners are
// dropped.
void UnloadDocument(const char* name) {
  if (name == nullptr) return;
  HostState& host = GetHostState();
  const auto it = host.documents.find(name);
  if (it == host.documents.end()) return;
  // The context and fixedHudPanels both need the document pointer held by the iterator, so
  // host.documents is erased after them.
  if (qx::rml::Context* context = ContextOf(name)) context->CloseDocument(it->second);
  host.fixedHudPanels.erase(it->second);
  host.documents.erase(it);
  // The body may already be gone here; RemoveListener asks its element reference first and then
  // merely frees the record.
  RemoveClickHandler(name);
}

// Unlike UnloadDocument, does nothing while the host is off.
void CloseDocument(const char* name) {
  if (IsActive()) UnloadDocument(name);
}

qx::rml::Document* FindDocument(const char* name) {
  if (name == nullptr) return nullptr;
  HostState& host = GetHostState();
  const auto it = host.documents.find(name);
  return it != host.documents.end() ? it->second : nullptr;
}

void ShowDocument(const char* name, bool show) {
  qx::rml::Document* document = FindDocument(name);
  qx::rml::Context* context = ContextOf(name);
  if (document == nullptr || context == nullptr) return;
  const bool visible = context->IsDocumentVisible(document);
  // The context is called only on a real change of visibility, so repeated calls with the same
  // flag have no effect.
  if (show && !visible) context->ShowDocument(document);
  else if (!show && visible) context->HideDocument(document);
}

bool IsDocumentVisible(const char* name) {
  qx::rml::Document* document = FindDocument(name);
  qx::rml::Context* context = ContextOf(name);
  return document != nullptr && context != nullptr && context->IsDocumentVisible(document);
}

bool IsDocumentOpen(const char* name) { return FindDocument(name) != nullptr; }

// Opens the document without showing it, so the setting can be applied before the panel is first
// seen.
void SetCharInfoReadable(bool on) {
  qx::rml::Document* document = OpenDocument("CharInfo", false);
  if (document == nullptr) return;
  qx::rml::Element& body = document->Body();
  // The marker attribute sits on the body and so belongs to this loaded document: the sheet is
  // added once, and again after the document has been unloaded and reopened.
  if (body.Attribute("readability356") == nullptr) {
    document->AddStyleSheetText(kReadableSheet, document->Path());
    body.SetAttribute("readability356", "true");
  }
  body.SetClass("readable356", on);
}

// ---- Elements -----------------------------------------------------------------------------

qx::rml::Element* FindElement(const char* document, const char* selector) {
  qx::rml::Document* open = FindDocument(document);
  if (open == nullptr || selector == nullptr) return nullptr;
  const std::string text = selector;
  // "body" gives the body itself; text that starts with # or . or contains a space is a selector;
  // the rest is an id. So "title" and "#title" both look for an id, while "div.row" is searched as
  // an id, not as a tag with a class.
  if (text == "body") return &open->Body();
  if (!text.empty() && (text[0] == '#' || text[0] == '.' || text.find(' ') != std::string::npos))
    return open->Body().QuerySelector(text);
  return open->Body().FindById(text);
}

bool SetElementAttribute(const char* document, const char* selector, const char* attribute, const std::string& value) {
  qx::rml::Element* element = FindElement(document, selector);
  if (element == nullptr || attribute == nullptr) return false;
  const std::string* current = element->Attribute(attribute);
  // An absent attribute compares as empty, so writing an empty value to it changes nothing, yet
  // the call still returns true.
  if ((current != nullptr ? *current : std::string()) != value) element->SetAttribute(attribute, value);
  return true;
}

bool SetElementClass(const char* document, const char* selector, const char* cls, bool on) {
  qx::rml::Element* element = FindElement(document, selector);
  if (element == nullptr || cls == nullptr) return false;
  if (element->HasClass(cls) != on) element->SetClass(cls, on);
  return true;
}

bool SetElementProperty(const char* document, const char* selector, const char* property, const std::string& value) {
  qx::rml::Element* element = FindElement(document, selector);
  if (element == nullptr || property == nullptr) return false;
  // Compares with the last value stored through this function, not with what the element holds
  // now.
  if (IsCachedValueEqual(element, property, value)) return true;
  // A value the element refuses is not cached, so the next call tries it again.
  if (!element->SetProperty(property, value)) return false;
  StoreCachedValue(element, property, value);
  return true;
}

bool SetElementInnerRml(const char* document, const char* selector, const std::string& rml) {
  qx::rml::Element* element = FindElement(document, selector);
  if (element == nullptr) return false;
  // Shares the cache with the properties; the leading # keeps this entry apart from any property
  // name.
  if (IsCachedValueEqual(element, "#inner", rml)) return true;
  element->SetInnerRml(rml);
  StoreCachedValue(element, "#inner", rml);
  return true;
}

void SetFormValue(const char* document, const char* selector, const std::string& value) {
  qx::rml::Element* element = FindElement(document, selector);
  if (element == nullptr) return;
  const std::string kind = qx::rml::ControlKind(*element);
  if (qx::rml::IsTextControl(*element)) {
    // A text control keeps its text in its editor, so that is set first and the attribute is
    // brought in line for whatever reads it, such as style selectors.
    qx::rml::ControlEditor(*element).SetValue(value);
    element->SetAttribute("value", value);
  } else if (element->Tag() == "input" || element->Tag() == "select" || kind == "button") {
    element->SetAttribute("value", value);
  }
}

std::string GetFormValue(const char* document, const char* selector) {
  qx::rml::Element* element = FindElement(document, selector);
  if (element == nullptr) return {};
  // Reads the editor, not the attribute, because the editor has what the user has typed.
  if (qx::rml::IsTextControl(*element)) return qx::rml::ControlEditor(*element).Value();
  if (element->Tag() != "input" && element->Tag() != "select" && element->Tag() != "button") return {};
  const std::string* value = element->Attribute("value");
  return value != nullptr ? *value : std::string();
}

bool GetElementPosition(const char* document, const char* selector, float& x, float& y) {
  qx::rml::Element* element = FindElement(document, selector);
  if (element == nullptr) return false;
  x = element->Box().x;
  y = element->Box().y;
  return true;
}

bool GetElementSize(const char* document, const char* selector, float& width, float& height) {
  qx::rml::Element* element = FindElement(document, selector);
  if (element == nullptr) return false;
  width = element->Box().width;
  height = element->Box().height;
  return true;
}

std::string GetShownText(const char* document, const char* selector) {
  qx::rml::Element* element = FindElement(document, selector);
  qx::rml::Context* context = ContextOf(document);
  if (element == nullptr || context == nullptr) return {};
  return qx::rml::ShownTextOf(*element, context->Fonts());
}

bool FocusElement(const char* document, const char* selector, bool selectAll) {
  qx::rml::Element* element = FindElement(document, selector);
  qx::rml::Context* context = ContextOf(document);
  if (element == nullptr || context == nullptr || !qx::rml::IsFocusable(*element)) return false;
  context->SetFocusElement(element);
  // The context may decline the focus, so the result is read back; the caller gets true only when
  // the element really holds it.
  if (context->FocusElement() != element) return false;
  // Selecting applies to input elements alone; another text control is focused without selecting,
  // and the call still succeeds.
  if (selectAll && element->Tag() == "input" && qx::rml::IsTextControl(*element))
    qx::rml::ControlEditor(*element).SelectAll();
  return true;
}

void ScrollElement(const char* document, const char* selector, float fraction) {
  qx::rml::Element* element = FindElement(document, selector);
  if (element == nullptr) return;
  const qx::rml::LayoutBox& box = element->Box();
  // The visible height of the scrolled area: the content plus its vertical padding, without the
  // border.
  const float clientHeight = box.ContentHeight() + box.padding.top + box.padding.bottom;
  const float limit = qx::rml::MaxScrollY(*element);
  // The fraction is of one visible page and may be negative. At scrollY 50 with a page of 200, 0.5
  // aims at 150 and is cut to 120 if that is the limit; -0.5 aims at -50 and becomes 0.
  const float target = box.scrollY + clientHeight * fraction;
  qx::rml::SetScrollPosition(*element, box.scrollX, target < 0 ? 0 : std::min(target, std::max(limit, 0.0f)));
}

void ScrollElementIntoView(const char* document, const char* selector) {
  if (qx::rml::Element* element = FindElement(document, selector)) qx::rml::ScrollIntoView(*element);
}

void ScrollElementToBottom(const char* document, const char* selector) {
  if (qx::rml::Element* element = FindElement(document, selector)) qx::rml::ScrollToBottom(*element);
}

bool IsElementScrolledToBottom(const char* document, const char* selector) {
  qx::rml::Element* element = FindElement(document, selector);
  // Within 4 pixels counts as the bottom: with a maximum of 300, 296 is there and 295 is not. A
  // missing element also answers true.
  return element == nullptr || element->Box().scrollY >= qx::rml::MaxScrollY(*element) - 4.0f;
}

std::string GetHoverAttribute(const char* document, const char* attribute) {
  if (attribute == nullptr) return {};
  for (qx::rml::Element* e = HoveredIn(document); e != nullptr; e = e->Parent()) {
    // The nearest element that carries the attribute decides, even when its value is empty; outer
    // elements are then not asked.
    if (const std::string* value = e->Attribute(attribute)) return *value;
  }
  return {};
}

bool IsDocumentHovered(const char* document) { return HoveredIn(document) != nullptr; }

bool IsElementHovered(const char* document, const char* id) {
  if (id == nullptr) return false;
  qx::rml::Document* open = FindDocument(document);
  // True also when a descendant of the element is hovered, since the walk climbs from the hovered
  // element through its parents and ends on leaving the body. The id is given without a leading #.
  for (qx::rml::Element* e = HoveredIn(document); e != nullptr && open != nullptr && e->IsInside(open->Body());
       e = e->Parent()) {
    if (e->Id() == id) return true;
  }
  return false;
}

// ---- Clicks -------------------------------------------------------------------------------

namespace {

// One listener per document on its body for the mouse event; the handler
// gets the first id and the first non-empty value of the attribute on the
// way up from the target.
void SetAttributeListener(ListenerMap& listeners, const char* eventName, const char* document, const char* attribute,
                          ClickHandler handler) {
  qx::rml::Document* open = FindDocument(document);
  // The document must already be open: with no body to listen on, the handler is discarded and has
  // to be set again after opening.
  if (open == nullptr) return;
  std::unique_ptr<ClickListener>& entry = listeners[document];
  // Registered with the engine once per document and map; a later call only replaces the attribute
  // and the handler below, so one event never reaches two handlers.
  if (entry == nullptr) {
    entry = std::make_unique<ClickListener>();
    entry->body = qx::rml::ElementRef(&open->Body());
    ClickListener* listener = entry.get();
    entry->listenerId = open->Body().AddEventListener(eventName, [listener](qx::rml::Event& event) {
      // An empty handler leaves the listener registered but silent, and the last position
      // unchanged.
      if (!listener->handler) return;
      const int button = event.Parameter("button").ToInt();
      g_lastClickX = static_cast<float>(event.Parameter("mouse_x").ToDouble());
      g_lastClickY = static_cast<float>(event.Parameter("mouse_y").ToDouble());
      std::string id, value;
      // Id and value are searched separately and may come from different elements. If an icon
      // without an id lies in a cell with id "slot3", inside a row whose attribute is "7", the
      // handler gets "slot3" and "7".
      for (qx::rml::Element* e = event.Target(); e != nullptr; e = e->Parent()) {
        if (id.empty() && !e->Id().empty()) id = e->Id();
        if (value.empty() && !listener->attribute.empty()) {
          if (const std::string* v = e->Attribute(listener->attribute); v != nullptr && !v->empty()) value = *v;
        }
      }
      // A copy: the handler may replace itself.
      const ClickHandler current = listener->handler;
      // The listener is not read after this call, because the handler may unload its document and
      // thereby free it.
      current(id, value, button);
    });
  }
  // Without an attribute name the handler gets an empty value and still receives the id and
  // button.
  entry->attribute = attribute != nullptr ? attribute : "";
  entry->handler = std::move(handler);
}

void RemoveListener(ListenerMap& listeners, const char* document) {
  const auto it = listeners.find(document);
  if (it == listeners.end()) return;
  // Unregistered before the record is freed, because the lambda holds a raw pointer to it. If the
  // body is already gone, there is nothing left to unregister.
  if (qx::rml::Element* body = it->second->body.Get()) body->RemoveEventListener(it->second->listenerId);
  listeners.erase(it);
}

void RemoveListeners(ListenerMap& listeners) {
  for (auto& [name, listener] : listeners) {
    (void)name;
    if (qx::rml::Element* body = listener->body.Get()) body->RemoveEventListener(listener->listenerId);
  }
  // The records are freed together after the loop, once each living body has let go of its
  // listener.
  listeners.clear();
}

}  // namespace

void SetClickHandler(const char* document, const char* attribute, ClickHandler handler) {
  SetAttributeListener(ClickListeners(), "mouseup", document, attribute, std::move(handler));
}

// Kept in its own map, so a document can have a press handler and a click handler at the same
// time, each with its own attribute.
void SetPressHandler(const char* document, const char* attribute, ClickHandler handler) {
  SetAttributeListener(PressListeners(), "mousedown", document, attribute, std::move(handler));
}

// Removes the press handler as well as the click handler; there is no separate call for presses.
void RemoveClickHandler(const char* document) {
  if (document == nullptr) return;
  RemoveListener(ClickListeners(), document);
  RemoveListener(PressListeners(), document);
}

void RemoveAllClickHandlers() {
  RemoveListeners(ClickListeners());
  RemoveListeners(PressListeners());
}

// Inside a handler this is the position of the event being handled, press or release. It is 0, 0
// until the first one arrives.
void GetLastClickPosition(float& x, float& y) {
  x = g_lastClickX;
  y = g_lastClickY;
}

}  // namespace qxrml
