// The chat input line (window 33): the message box and the whisper-target
// box, the input modes with their prefixes, the histories of sent lines and
// whisper targets, the word filter on outgoing text, the sending of a typed
// line (commands, whispers, the move command, chat) and the chat log's hot
// keys (F2 to F9, Page Up and Page Down).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/ChatBlocked.h"
#include "ui/ChatBlockedPanel.h"
#include "ui/StubWindows.h"
#include "ui/kit/LeftPressOrigin.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {

class CNewUIObjManager;
class CNewUIChatLogWindow;
class CUITextInputBox;

inline constexpr unsigned kChatInputWindowId = 33;
inline constexpr int kChatMessageHistoryMax = 13;
inline constexpr int kChatWhisperHistoryMax = 6;
inline constexpr int kChatWhisperNameMax = 10;
// The most bytes a typed line keeps in the language's code page.
inline constexpr size_t kChatLineBytes = 180;
inline constexpr int kChatFilteredText = 570;
inline constexpr int kChatMoveCommandText = 260;

// Virtual-key codes of the chat's keys.
inline constexpr int kChatKeyEnter = 0x0D, kChatKeyEscape = 0x1B, kChatKeyPageUp = 0x21, kChatKeyPageDown = 0x22;
inline constexpr int kChatKeyUp = 0x26, kChatKeyDown = 0x28;
inline constexpr int kChatKeyF2 = 0x71, kChatKeyF3 = 0x72, kChatKeyF4 = 0x73, kChatKeyF5 = 0x74, kChatKeyF6 = 0x75;
inline constexpr int kChatKeyF8 = 0x77, kChatKeyF9 = 0x78;

struct ChatLineClass {
  int id = 0;
  const char* label = "";
  uint8_t r = 0, g = 0, b = 0;
};

class CNewUIChatInputBox : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUIChatInputBox();
  ~CNewUIChatInputBox() override;
  CNewUIChatInputBox(const CNewUIChatInputBox&) = delete;
  CNewUIChatInputBox& operator=(const CNewUIChatInputBox&) = delete;

  bool Create(CNewUIObjManager* manager, CNewUIChatLogWindow* chatLog, int x, int y);
  void Release();
  void SetPosition(int x, int y);
  void SetInputMode(int mode);
  int InputMode() const { return inputMode_; }
  void SetWhisperTarget(const std::string& name);
  void SetWhisperText(const std::string& name);
  std::string WhisperTarget() const;
  // The block list: membership (main game scene only), blocking through the
  // list's name entry (true when the name is blocked afterwards), unblocking.
  bool IsBlockedName(const std::string& name) const;
  // The same for a line about to be shown: a blocked name's first left-out
  // line of the run is logged.
  bool LeavesOutLinesOf(const std::string& name);
  bool AddBlockedName(const std::string& name);
  bool UnblockName(const std::string& name);
  CEIChatBlocked& BlockList() { return blockList_; }
  // The block list's panel, shown while its toggle beside the input line is on.
  ChatBlockedPanel& BlockPanel() { return blockPanel_; }
  bool IsBlockEditorOpen() const { return blockEditorOpen_ != 0; }
  void SetBlockEditorOpen(bool open);
  bool IsTyping() const;
  bool IsSystemLogSeparate() const { return systemLogSeparate_ != 0; }
  bool IsWhisperBlocked() const;
  void SetWhisperBlocked(bool blocked);
  bool IsWhisperBoxShown() const { return whisperBoxShown_ != 0; }
  void SetFont(void* font);
  // The class of the text being typed: its label and colour.
  ChatLineClass ClassifyLine() const;
  // The message box text in the language code page.
  std::string GetInputText() const;
  void SetInputText(const std::u16string& text);
  int GetInputWidth() const;
  int MaximumLength() const { return maximumLength_; }
  const std::vector<std::u16string>& MessageHistory() const { return messageHistory_; }
  const std::vector<std::string>& WhisperHistory() const { return whisperHistory_; }
  CUITextInputBox* MessageBox() const { return messageBox_.get(); }
  CUITextInputBox* WhisperBox() const { return whisperBox_.get(); }
  int X() const { return x_; }
  int Y() const { return y_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  void OpenInput();
  void CloseInput();
  // The window system's opening and closing steps of window 33.
  void OpeningProcess() override { OpenInput(); }
  bool ClosingProcess() override {
    CloseInput();
    return true;
  }

  // One key as the window's key handling takes it (the hot-key router's way
  // in); true when it was taken.
  bool HandleKey(int virtualKey);

  bool Render() override;
  bool Update() override;
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override;
  float GetKeyEventOrder() override { return 9.0f; }
  void Rescale(double scaleX, double scaleY) override;

 private:
  void ResetFields();
  void SendTypedLine();
  void ToggleAllTypes(uint8_t& state);
  bool IsOpen() const;
  void HideSelf();
  void RenderClassic();
  void RenderWide();
  int WideY() const;
  bool HandleClassicMouse();
  // The extra buttons below the top row that feature byte 17 asks for (their
  // pictures are part of the back it selects): bit 1 the block list's
  // toggle, bit 0 one without action.
  bool HandleExtraButtons();
  void RenderWideBlockButton(float stripY);
  // The window's keys follow the focused line: the block list's name line
  // while it has the focus, else the message box.
  void KeepFocusOwner();

  CNewUIObjManager* manager_ = nullptr;
  CNewUIChatLogWindow* chatLog_ = nullptr;
  int x_ = 0, y_ = 0, width_ = 0, height_ = 0;
  std::unique_ptr<CUITextInputBox> messageBox_;
  std::unique_ptr<CUITextInputBox> whisperBox_;
  std::vector<std::u16string> messageHistory_;
  std::vector<std::string> whisperHistory_;
  int historyIndex_ = 0;
  int whisperHistoryIndex_ = 0;
  int hoveredButton_ = -1;
  LeftPressOrigin press_;  // where the left press began, for the button cells
  int inputMode_ = 0;
  uint8_t systemLogSeparate_ = 0;
  uint8_t allTypesShown_ = 1;
  uint8_t whisperBoxShown_ = 1;
  uint8_t f2State_ = 0;
  uint8_t typeToggles_[4] = {1, 1, 1, 1};
  uint8_t blockEditorOpen_ = 0;
  int maximumLength_ = 180;
  CEIChatBlocked blockList_;
  std::vector<std::string> leftOutNamesLogged_;
  ChatBlockedPanel blockPanel_{blockList_};
  bool texturesLoaded_ = false;
  // Between OpenInput and CloseInput.
  bool inputOpen_ = false;
};

// The chat input line made by the window system (null before and after).
CNewUIChatInputBox* GetChatInputBox();

// The typed line's bytes cut to at most max bytes without splitting a
// character of the code page (65001 UTF-8, the double-byte pages by lead byte).
std::string CutAtCharacter(std::string bytes, size_t max, int codePage);

}  // namespace qx::ui
