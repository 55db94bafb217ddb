// What the message boxes ask of the HTML UI host: whether a panel is on,
// opening a document over a data model, showing it, setting a class and the
// host's pass counter. The HTML floor registers its host here; until it does,
// the null host answers as one that is not running, so every box draws the
// classic way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace qx::ui {

// One button object of the box documents' "Buttons" array.
struct BoxDocumentButton {
  int index = 0;
  std::string text;
  std::string cssClass;
  bool disabled = false;
};

// The data model "message_box" of the "MessageBox" document.
struct MessageBoxDocumentModel {
  bool closeButton = false;
  std::string title;
  bool hasItem = false;
  std::string text;  // HTML, UTF-8
  bool inputEnabled = false;
  bool inputPassword = false;
  bool keypadEnabled = false;
  std::string keypadMask;
  std::vector<std::string> keys;
  std::vector<BoxDocumentButton> columnButtons;
  std::vector<BoxDocumentButton> buttons;
};

// One item object of the "Items" array of the "EscMenu" document.
struct EscMenuDocumentItem {
  int index = 0;
  std::string cls;
  std::string text;
  std::string hint;
};

// The data model "esc_menu" of the "EscMenu" document (UTF-8 texts).
struct EscMenuDocumentModel {
  std::string title;
  std::string name;
  std::string level;
  std::string resume;
  std::string foot;
  std::vector<EscMenuDocumentItem> items;
};

// An argument of a document event.
using BoxDocumentValue = std::variant<std::monostate, int, double, bool, std::string>;
using BoxDocumentEventHandler = void (*)(const std::string& event, const std::vector<BoxDocumentValue>& args);

// A flat data model: its keys and values, in order.
using BoxDocumentFields = std::vector<std::pair<std::string, BoxDocumentValue>>;

// A document's number field kept to its digits, the last maxDigits of them,
// with the leading zeros dropped (a lone "0" stays): "00012" in four digits
// is "12".
std::string CleanDigitField(const std::string& text, size_t maxDigits);

// The integer view of an argument: bool 0 or 1, an integer unchanged, a
// double truncated, a string's leading decimal integer, anything else 0.
int BoxDocumentValueAsInt(const BoxDocumentValue& value);

class IBoxDocumentHost {
 public:
  virtual ~IBoxDocumentHost() = default;
  // The host runs and the named panel is switched on.
  virtual bool IsPanelEnabled(const std::string& panel) = 0;
  // Binds or updates the model and opens and shows the document; false when
  // the host is off or the document cannot be loaded.
  virtual bool OpenDocumentWithModel(const std::string& document, const std::string& model,
                                     const MessageBoxDocumentModel& data, const std::vector<std::string>& events,
                                     BoxDocumentEventHandler handler) = 0;
  // The same for the system menu's model; a host that cannot bind it answers false.
  virtual bool OpenEscMenuDocumentWithModel(const std::string& /*document*/, const std::string& /*model*/,
                                            const EscMenuDocumentModel& /*data*/,
                                            const std::vector<std::string>& /*events*/,
                                            BoxDocumentEventHandler /*handler*/) {
    return false;
  }
  virtual void ShowDocument(const std::string& document, bool show) = 0;
  // The box of an element (by id) of an open document, in window pixels;
  // false when the host is off or has no such element.
  virtual bool GetElementBox(const std::string& /*document*/, const std::string& /*id*/, int& /*x*/, int& /*y*/,
                             int& /*width*/, int& /*height*/) {
    return false;
  }
  virtual void SetElementClass(const std::string& document, const std::string& selector, const std::string& cls,
                               bool on) = 0;
  // Passes of the per-frame document driver so far.
  virtual uint32_t GetHtmlPassCount() = 0;

  // ---- Documents built into the client, over a flat model (a host that
  // cannot answers false and does nothing) ----
  virtual void RegisterInlineDocument(const std::string& /*document*/, const std::string& /*rml*/) {}
  virtual bool OpenFieldsDocument(const std::string& /*document*/, const std::string& /*model*/,
                                  const BoxDocumentFields& /*data*/, const std::vector<std::string>& /*events*/,
                                  BoxDocumentEventHandler /*handler*/) {
    return false;
  }
  virtual void UpdateFieldsModel(const std::string& /*model*/, const BoxDocumentFields& /*data*/) {}
  virtual void SetFormValue(const std::string& /*document*/, const std::string& /*id*/, const std::string& /*value*/) {}
  virtual std::string GetFormValue(const std::string& /*document*/, const std::string& /*id*/) { return {}; }
  virtual void FocusElement(const std::string& /*document*/, const std::string& /*id*/, bool /*selectAll*/) {}
  virtual void CloseDocument(const std::string& /*document*/) {}
};

// The registered host, or the null one.
IBoxDocumentHost& BoxDocumentHost();
// Registers a host (not owned); null restores the null one.
void SetBoxDocumentHost(IBoxDocumentHost* host);

}  // namespace qx::ui
