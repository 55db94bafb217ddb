// The HTML UI's window-side glue: offering window messages to its main
// context, keeping its contexts at the window's size, and the document calls
// the message boxes make. Until the HTML engine exists the UI is never
// started, so nothing is consumed or resized, no panel is enabled, no
// document opens and the pass counter stays at 0.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/PlatformTypes.h"
#include "ui/BoxDocumentHost.h"

namespace qxrml {

// Offers a window message to the main HTML context; true when it consumed it.
bool HandleWindowMessage(qx::client::platform::NativeWindowHandle window, unsigned message, uintptr_t wParam,
                         intptr_t lParam);
// Resizes every HTML context to the client size; ignored until the UI started
// or when a size is not positive.
void ResizeContexts(int width, int height);

// ---- Documents of the boxes -------------------------------------------------------------
// [RMLUI] Enable and [RMLUI] <panel> are both on (and the UI runs).
bool IsPanelEnabled(const std::string& panel);
// Binds or updates the model and opens and shows the document; false while
// the UI does not run.
bool OpenDocumentWithModel(const std::string& document, const std::string& model,
                           const qx::ui::MessageBoxDocumentModel& data, const std::vector<std::string>& events,
                           qx::ui::BoxDocumentEventHandler handler);
void ShowDocument(const std::string& document, bool show);
void SetElementClass(const std::string& document, const std::string& selector, const std::string& cls, bool on);
// Passes of UpdateHtmlDocuments so far.
uint32_t GetHtmlPassCount();
// The per-frame document driver: while the UI runs, pumps the box documents
// and counts the pass.
void UpdateHtmlDocuments();
// Makes these calls the message boxes' document host.
void RegisterBoxDocumentHost();

}  // namespace qxrml
