// The document side of a panel whose window element carries the class
// "open" while it shows (the kill log and the character overview): the
// first show opens the document with the model, shows it and installs its
// click handler; later frames hand the model over only when the signature
// changed; the HTML pass's hide rule removes it after a UI reload or once
// the panel is no longer wanted.
#pragma once

#include <cstdint>
#include <string>

#include "html/RmlData.h"
#include "html/RmlPanelCalls.h"

namespace qxrml {

class PanelWindowDocument {
 public:
  PanelWindowDocument(const char* document, const char* model, const char* windowElement, const char* clickAttribute)
      : document_(document), model_(model), window_(windowElement), attribute_(clickAttribute) {}

  // False when the document does not open.
  bool Present(IRmlPanelCalls& calls, const Data& model, const std::string& signature, ClickHandler handler);
  // True when it hid the document (the panel is then closed).
  bool HideRule(IRmlPanelCalls& calls, bool open);
  bool Shown() const { return shown_; }

 private:
  const char* document_;
  const char* model_;
  const char* window_;
  const char* attribute_;
  bool shown_ = false;
  uint32_t shownReloadCount_ = 0;
  std::string lastSignature_;
};

}  // namespace qxrml
