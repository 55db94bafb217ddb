// The lists of the older friend, letter and chat-room windows: people by
// name (friends, chat-room participants), the letters with check marks, one
// letter's text wrapped to the box, and the chat-room messages wrapped with
// the sender's name in front, coloured by message type.
#pragma once

#include <cstddef>
#include <cstdint>

#include "ui/kit/DerivedListBox.h"
#include "ui/kit/GuildListBoxes.h"

namespace qx::ui {

struct LETTERLIST_TEXT {
  int32_t selected = 0;  // the check mark
  int32_t id = 0;
  char sender[11] = {};
  char subject[256] = {};
  char date[16] = {};
  char time[16] = {};
  int32_t read = 0;
};

struct LETTER_TEXT {
  int32_t selected = 0;
  char text[1004] = {};
};

struct WHISPER_TEXT {
  int32_t selected = 0;
  char name[11] = {};
  char text[256] = {};
  int32_t type = 0;
  int32_t extra = 0;
  int32_t reserved = 0;
};

inline constexpr std::size_t kLetterPieceChars = 1001;
inline constexpr int kLetterPieceMaxLines = 80;
inline constexpr int kChatMessageMaxLines = 10;

class CUIChatPalListBox final : public CUIDerivedListBox<GUILDLIST_TEXT> {
 public:
  CUIChatPalListBox();
  // The newest row is the lowest line, selected and in view.
  virtual void AddText(const char* name, uint8_t number, uint8_t server);
  virtual void RemoveText(const char* name);
  // The name of the first row with that number; null for -1 or none.
  const char* FindNameByIndex(int8_t index);
  // Appends the names other than the hero's, oldest first, ", " between them
  // and "..." after the third, to the text in a buffer of size bytes; never
  // writes past the buffer.
  void AppendNames(char* text, std::size_t size);

  void SetShowStatusColumn(int show) { showStatusColumn = show; }
  void SetNameColumnWidth(int width) { nameColumnWidth = width; }
  void SetStatusColumnWidth(int width) { statusColumnWidth = width; }
  int NameColumnWidth() const { return nameColumnWidth; }
  int StatusColumnWidth() const { return statusColumnWidth; }
  // The friend tab copies its friends in.
  Store& MutableRows() { return rows_; }

  void RenderBoxFrame() override { DrawClassicScrollBar(); }
  int RenderRow(int line) override;
  int HandleRowMouse(int line) override;

 private:
  int showStatusColumn = 0;
  int nameColumnWidth = 0;
  int statusColumnWidth = 0;
};

class CUILetterListBox final : public CUIDerivedListBox<LETTERLIST_TEXT> {
 public:
  CUILetterListBox();
  // The letters tab copies the store's letters in.
  Store& MutableRows() { return rows_; }
  int FirstColumnX() const { return firstColumnX; }
  int SenderColumnWidth() const { return senderColumnWidth; }
  int DateColumnWidth() const { return dateColumnWidth_; }
  int SubjectColumnWidth() const { return subjectColumnWidth_; }
  void SetSenderColumnWidth(int width) { senderColumnWidth = width; }
  void SetDateColumnWidth(int width) { dateColumnWidth_ = width; }

  void RenderBoxFrame() override { DrawClassicScrollBar(); }
  int RenderRow(int line) override;
  int HandleRowMouse(int line) override;

 private:
  int firstColumnX = 25;
  int senderColumnWidth = 0;
  int dateColumnWidth_ = 0;
  int subjectColumnWidth_ = 0;
};

class CUILetterTextListBox final : public CUIDerivedListBox<LETTER_TEXT> {
 public:
  CUILetterTextListBox();
  virtual void AddText(const char* text);
  virtual void AddDisplayLines(const char* text);

  // The wrapping lists keep the template's own line-count change.
  void ChangeVisibleLines(int n) override { CUITextListBox<LETTER_TEXT>::ChangeVisibleLines(n); }
  void RelayoutRows() override;
  void RenderBoxFrame() override { DrawClassicScrollBar(); }
  int RenderRow(int line) override;
  int HandleRowMouse(int /*line*/) override { return 1; }
};

class CUISimpleChatListBox final : public CUIDerivedListBox<WHISPER_TEXT> {
 public:
  CUISimpleChatListBox();
  // Keeps at most maxRows messages, the oldest leaving first.
  virtual void AddText(const char* name, const char* text, int type, int extra);
  virtual void AddDisplayLines(const char* name, const char* text, int type, int extra);

  void ChangeVisibleLines(int n) override { CUITextListBox<WHISPER_TEXT>::ChangeVisibleLines(n); }
  void RelayoutRows() override;
  void RenderBoxFrame() override { DrawClassicScrollBar(); }
  int RenderRow(int line) override;
  int HandleRowMouse(int /*line*/) override { return 1; }
};

}  // namespace qx::ui
