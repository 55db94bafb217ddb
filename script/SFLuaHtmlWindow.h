// A script window whose body is the HTML page of the script HTML host: the
// base window's frame, header and controls (its render slots among them)
// with the page drawn inside its rectangle while the window owns the page.
// The header strip drags a movable window; the close area at its right end
// starts no drag.
#pragma once

#include <string>

#include "script/SFLuaWindow.h"

namespace qx::script {

class CNewUIScriptWindowManager;

// Rows of the header strip that start a drag, and the width of its close
// area at the right end, in window units.
inline constexpr int kHtmlWindowHeaderRows = 47;
inline constexpr int kHtmlWindowCloseAreaWidth = 42;

class SFLuaHtmlWindow : public SFLuaWindow {
 public:
  SFLuaHtmlWindow(CNewUIScriptWindowManager* manager, std::string document, bool movable);

  const std::string& Document() const { return document_; }
  bool Movable() const { return movable_; }

  void Render() override;
  bool Update() override;
  // One frame of a drag: false when no drag runs; otherwise, while the window
  // is open and the left button is pressed or held, the window follows the
  // cursor; any other state ends the drag. True while a drag ran.
  bool DragStep();

 private:
  // The manager exists, the window is shown, owns the page and a document is loaded.
  bool ShowsPage() const;

  CNewUIScriptWindowManager* manager_ = nullptr;
  std::string document_;
  bool movable_ = true;
};

}  // namespace qx::script
