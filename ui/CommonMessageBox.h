// The standard modal box: a 230-unit panel with coloured text lines and an OK
// or an OK and a cancel button, drawn with the classic skin or, when the
// "MessageBox" panel of the HTML host is on, as that document over a data
// model whose button presses come back as the box's OK and cancel events.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/BoxDocumentHost.h"
#include "ui/MessageBoxBase.h"
#include "ui/MessageBoxButton.h"
#include "ui/MsgBoxTextLines.h"

namespace qx::ui {

inline constexpr int kCommonBoxOk = 0;
inline constexpr int kCommonBoxOkCancel = 1;
inline constexpr int kCommonBoxWidth = 230;
inline constexpr int kCommonBoxHeight = 117;
inline constexpr int kCommonBoxWrapWidth = 180;

class CNewUICommonMessageBox : public CNewUIMessageBoxBase {
 public:
  CNewUICommonMessageBox() = default;
  // A document still holding the box lets go of it.
  ~CNewUICommonMessageBox() override;

  // Type, default callbacks, 230 x 117 centred, buttons, first paragraph.
  bool Initialize(int type, const std::string& text, uint32_t color, uint8_t font, float depth);
  // Appends a paragraph wrapped at 180 units and grows the box past two lines.
  void AddMsg(const std::string& text, uint32_t color, uint8_t font);
  // Appends the text wrapped at width; the lines appended (at least 1).
  int AddTextLine(const std::string& text, uint32_t color, uint8_t font, int width);
  void AddDefaultCallbacks();
  void PlaceButtons();

  void SetPos(int x, int y) override;
  bool Update() override;
  bool Render() override;
  // True when the HTML document shows this box in this frame.
  bool RenderHtml();

  void SetType(int type) { type_ = type; }
  int GetType() const { return type_; }
  const std::vector<MsgBoxTextLine>& Lines() const { return lines_; }
  CNewUIMessageBoxButton& OkButton() { return ok_; }
  CNewUIMessageBoxButton& CancelButton() { return cancel_; }
  const CNewUIMessageBoxButton& OkButton() const { return ok_; }
  const CNewUIMessageBoxButton& CancelButton() const { return cancel_; }

 private:
  void PlaceBothButtons(int x, int y);

  int type_ = kCommonBoxOk;
  bool shownLogged_ = false;
  std::vector<MsgBoxTextLine> lines_;
  CNewUIMessageBoxButton ok_;
  CNewUIMessageBoxButton cancel_;
};

// The repair confirmation of the pet items: a common box that always draws
// the classic way and carries two values for its layout's callbacks.
class CFenrirRepairMsgBox : public CNewUICommonMessageBox {
 public:
  void SetRepairValue(int32_t value) { repairValue_ = value; }
  int32_t GetRepairValue() const { return repairValue_; }
  void SetItemSlot(int32_t slot) { repairSlot_ = slot; }
  int32_t GetRepairSlot() const { return repairSlot_; }

 private:
  int32_t repairValue_ = 0;
  int32_t repairSlot_ = 0;
};

// The common box's button frame: 54 x 30, or 50 x 18 in the compact skin.
int CommonButtonWidth();
int CommonButtonHeight();

// ---- Default callbacks ---------------------------------------------------------------
// OK or cancel under the mouse posts its event (not while the document shows the box).
int CommonMsgBoxOnMouseRelease(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload);
// Click sound, then OK.
int CommonMsgBoxOnEnter(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload);
// Click sound, then the close event.
int MsgBoxCloseCallback(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload);
// Posts the close event and answers "handled" (never a flush, which would
// drop the close again and leave the box up), for callbacks that played
// their click already.
int PostMsgBoxClose(CNewUIMessageBoxBase* box);

// ---- The HTML document ------------------------------------------------------------------
// The one document state shared by every common box.
struct MessageBoxDocumentState {
  bool shown = false;
  const CNewUICommonMessageBox* box = nullptr;
  uint32_t stamp = 0;
  std::string key;
  int pending = -1;
};
MessageBoxDocumentState& GetMessageBoxDocumentState();

// "&", "<" and ">" as entities; nothing else changes.
std::string EscapeHtmlText(const std::string& text);
// The text as UTF-8: kept when it already is, else from the language's code page.
std::string EnsureUtf8(const std::string& text);
// The lines as one HTML text: a colour span each (bold for font 1), joined by "<br/>".
std::string BuildMessageBoxHtmlText(const std::vector<MsgBoxTextLine>& lines);
// The model the document is opened with for the box.
MessageBoxDocumentModel BuildMessageBoxDocumentModel(const CNewUICommonMessageBox& box, const std::string& html);

// The set-up the event and NPC notices share: the type, the default
// callbacks, the plain size placed at (205, 100) and the buttons; null
// stays null.
CNewUICommonMessageBox* SetUpPlainCommonBox(CNewUICommonMessageBox* box, int type, float depth);

// Once per pass of the HTML driver, before its counter advances: hides a
// document no longer drawn, or turns a pending press into OK or cancel.
void PumpMessageBoxDocument();
void OnMessageBoxDocumentEvent(const std::string& event, const std::vector<BoxDocumentValue>& args);

}  // namespace qx::ui
