// A context: a surface of a size and dp ratio that holds documents in a
// stack (shown, hidden, closed at the next update), takes mouse, wheel, key
// and text input, tracks the hovered and pressed elements (:hover, :active)
// and sends the events documents listen to, holds the data models the
// documents bind, and updates and draws its documents once a frame.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "html/rml/RmlDataModel.h"
#include "html/rml/RmlDocument.h"
#include "html/rml/RmlHandleDrag.h"
#include "html/rml/RmlHitTest.h"

namespace qx::rml {

struct TextControlLayout;

class RmlPainter;

class Context {
 public:
  // Seconds on a monotonic clock; tests inject their own.
  using Clock = std::function<double()>;

  Context(std::string name, FontMetrics& fonts, int width, int height);
  ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  const std::string& Name() const { return name_; }
  void SetDimensions(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetDpRatio(float ratio);
  float DpRatio() const { return lengths_.dpRatio; }
  void SetClock(Clock clock) { clock_ = std::move(clock); }
  // Fonts replaced: every document lays out again at the next update.
  void SetFonts(FontMetrics& fonts);
  FontMetrics& Fonts() const { return *fonts_; }

  // Loads a document into the context, hidden, on top of the stack; null
  // (with the document's warnings logged) when no body could be read.
  Document* LoadDocument(const std::string& path, const FileReader& reader = ReadThroughDataFiles);
  Document* LoadDocumentFromText(std::string_view text, std::string_view path,
                                 const FileReader& reader = ReadThroughDataFiles);
  // Shows the document and brings it to the top of the stack.
  void ShowDocument(Document* document);
  void HideDocument(Document* document);
  // Hides it at once and removes it at the next update, so a listener may
  // close the document it runs in.
  void CloseDocument(Document* document);
  bool IsDocumentVisible(const Document* document) const;
  bool IsDocumentOpen(const Document* document) const;
  void PullToFront(Document* document);
  void PushToBack(Document* document);
  // A document under the interface (a world overlay, as the bars over the
  // characters' heads) lies under every other document of the context,
  // whenever it was shown: RenderUnderInterface draws it, before the
  // windows, Render leaves it out, and a pick reaches it last.
  void SetUnderInterface(Document* document, bool under);
  bool IsUnderInterface(const Document* document) const;
  // Open documents (closing ones excluded), bottom of the stack first.
  std::vector<Document*> Documents() const;
  // The open document that holds the element, or null.
  Document* DocumentOf(const Element* element) const;

  // One frame: removes closed documents, binds and refreshes data views,
  // restyles and lays out what changed, and updates the hover from the
  // last mouse position when the layout moved under it. True when a document
  // was laid out again (every restyle lays out again): what it shows changed.
  bool Update();
  // Draws the visible documents, bottom first (RmlContextRender.cpp, with the
  // painter, so the input side builds without GL).
  void Render(RmlPainter& painter);
  // Draws the visible documents under the interface, bottom first.
  void RenderUnderInterface(RmlPainter& painter);
  bool AnyVisibleUnderInterface() const;
  // The visible documents, bottom first: those under the interface, then the others.
  std::vector<const Document*> VisibleDocuments() const;

  // Input. As the host expects, each returns true when the context left the
  // input alone (nothing of a document under the mouse, no focus for keys)
  // and false when an element took it. Buttons: 0 left, 1 right, 2 middle.
  bool ProcessMouseMove(int x, int y, int modifiers);
  bool ProcessMouseButtonDown(int button, int modifiers);
  bool ProcessMouseButtonUp(int button, int modifiers);
  // Positive deltas scroll down (one notch is 1).
  bool ProcessMouseWheel(float deltaY, int modifiers, float deltaX = 0);
  void ProcessMouseLeave();
  bool ProcessKeyDown(int key, int modifiers);
  bool ProcessKeyUp(int key, int modifiers);
  // UTF-8 text typed; sent as "textinput" to the focused element.
  bool ProcessTextInput(std::string_view text);

  // A hovered or pressed element, so the mouse is the context's.
  bool IsMouseInteracting() const;
  Element* HoverElement() const { return hover_.Get(); }
  Element* ActiveElement() const { return active_.Get(); }
  Element* FocusElement() const;
  void SetFocusElement(Element* element);

  // Called with the hovered element's "cursor" value ("" for the default)
  // whenever it changes, so the host can set the system cursor.
  using CursorHook = std::function<void(const std::string& cursor)>;
  void SetCursorHook(CursorHook hook) { cursorHook_ = std::move(hook); }

  // Data models. Creating a name the context already holds gives null.
  DataModel* CreateDataModel(const std::string& name);
  DataModel* GetDataModel(const std::string& name);

 private:
  struct Entry {
    std::unique_ptr<Document> document;
    bool visible = false;
    bool closing = false;
    bool underInterface = false;
  };

  Entry* Find(const Document* document);
  const Entry* Find(const Document* document) const;
  Document* Adopt(std::unique_ptr<Document> document, bool loaded);
  // The element under (x, y) in the topmost visible document that has one.
  Element* Pick(float x, float y);
  void UpdateHover(int modifiers);
  void BindDataViews();
  EventParameters MouseParameters(int modifiers) const;
  // The key target: the focused element, else the top visible document.
  Element* KeyTarget() const;
  // What a key does when no listener stopped it: Tab and the arrows move the
  // focus, Enter and Space press the focused button.
  void KeyDefaultAction(int key, int modifiers);
  // Starts, continues and ends drags from the mouse (RmlContextDrag.cpp).
  void BeginDragCandidate(Element* pressed);
  void ContinueDrag(int modifiers);
  // True when a drag ended (the release makes no click then).
  bool EndDrag(int modifiers);
  static bool DropsOnTargets(const Element& source);
  // The caret of text controls under the mouse and keys (RmlContextText.cpp).
  void LayOutShownText(Element& control, TextControlLayout& layout);
  // The value offset under the mouse in a text control.
  size_t TextOffsetAtMouse(Element& control);
  void BeginTextSelection(Element& pressed, int modifiers);
  void ContinueTextSelection();
  // Up or Down in a textarea: the shown line above or below.
  bool MoveTextareaCaretByLine(Element& textarea, int lines, bool extend);
  // Gives the selects of the documents their parts and keeps them in step.
  void UpdateSelects();
  void CloseSelectsOutside(Element* target);
  // A drag of an element whose drag is clone moves a copy of it, laid over
  // the body, and leaves the element where it is.
  void MakeDragClone(const Element& source, Element& body);
  void RemoveDragClone();
  void ForgetClosing();
  // Gives new elements of tags with instancers their hooks, and runs every
  // custom element's update hook.
  void UpdateCustomElements();

  std::string name_;
  FontMetrics* fonts_;
  int width_, height_;
  LengthContext lengths_;
  Clock clock_;
  std::vector<Entry> documents_;  // bottom of the stack first
  std::map<std::string, std::unique_ptr<DataModel>> models_;
  HitTester hitTester_;
  int mouseX_ = 0, mouseY_ = 0;
  bool mouseInside_ = false;
  int lastModifiers_ = 0;
  ElementRef hover_;
  std::vector<ElementRef> hoverChain_;
  ElementRef active_;
  std::vector<ElementRef> activeChain_;
  ElementRef focus_;
  ElementRef lastClick_;
  int lastClickButton_ = -1;
  double lastClickTime_ = -1;
  int lastClickX_ = 0, lastClickY_ = 0;
  uint64_t scannedGeneration_ = ~uint64_t{0};
  // A press on an element with drag (or a handle) may become a drag.
  ElementRef dragSource_;
  bool dragging_ = false;
  bool handleDragging_ = false;
  int dragStartX_ = 0, dragStartY_ = 0;
  ElementRef dragHover_;
  HandleDrag handleDrag_;
  // A press on a scroll container's bar drags its slider.
  ElementRef barDrag_;
  float barDragStartScroll_ = 0;
  bool barDragVertical_ = true;
  ElementRef dragClone_;
  // A press in a focused text control: moving the held mouse selects from here.
  ElementRef textSelect_;
  size_t textSelectAnchor_ = 0;
  std::vector<ElementRef> selects_;
  uint64_t selectGeneration_ = ~uint64_t{0};
  float cloneX_ = 0, cloneY_ = 0;  // where the clone started, in the body's frame
  std::vector<ElementRef> customElements_;
  CursorHook cursorHook_;
  std::string cursor_;
  uint64_t customGeneration_ = ~uint64_t{0};
};

}  // namespace qx::rml
