// The guild lists: the members of the hero's guild (a wide and a narrow
// layout), the guild notice, the guilds of the hero's union with their marks,
// and the castle guard window's declare list (only the hero's own guild or
// union) and guild list (with a detail line below the box).
#pragma once

#include <cstdint>

#include "ui/kit/DerivedListBox.h"

namespace qx::ui {

// Also the row of the friend and chat-room lists.
struct GUILDLIST_TEXT {
  int32_t selected = 0;
  char name[11] = {};
  uint8_t number = 0;
  uint8_t server = 0;  // 0xFF: offline
  uint8_t rank = 0;    // 0x80, 0x40, 0x20: the guild offices
};

struct GUILDLOG_TEXT {
  int32_t selected = 0;
  char text[60] = {};
};

struct UNIONGUILD_TEXT {
  int32_t selected = 0;
  uint8_t mark[64] = {};
  char name[9] = {};
  int32_t number = 0;
};

struct BCDECLAREGUILD_TEXT {
  int32_t selected = 0;
  char name[9] = {};
  int32_t value = 0;
  uint8_t state = 0;
  uint8_t number = 0;
};

struct BCGUILD_TEXT {
  int32_t selected = 0;
  char name[9] = {};
  uint8_t markFlag = 0;
  uint8_t secondFlag = 0;
  int32_t value = 0;
};

inline constexpr uint8_t kGuildMemberOffline = 0xFF;

class CUINewGuildMemberListBox final : public CUIDerivedListBox<GUILDLIST_TEXT> {
 public:
  CUINewGuildMemberListBox();
  virtual void AddText(const char* name, uint8_t number, uint8_t server, uint8_t rank);
  virtual void RemoveText(const char* /*name*/) {}

  void RenderBoxFrame() override {}
  int RenderRow(int line) override;
  int HandleRowMouse(int line) override;
};

class CUIGuildNoticeListBox final : public CUIDerivedListBox<GUILDLOG_TEXT> {
 public:
  CUIGuildNoticeListBox();
  virtual void AddText(const char* text);
  virtual void RemoveText(const char* /*text*/) {}

  void RenderBoxFrame() override {}
  int RenderRow(int line) override;
  int HandleRowMouse(int line) override;
};

class CUIUnionGuildListBox final : public CUIDerivedListBox<UNIONGUILD_TEXT> {
 public:
  CUIUnionGuildListBox();
  virtual void AddText(const uint8_t* mark, const char* name, int number);
  virtual void RemoveText(const char* /*name*/) {}
  virtual int GetRowCount() const { return static_cast<int>(rows_.size()); }

  void RenderBoxFrame() override {}
  int RenderRow(int line) override;
  int HandleRowMouse(int line) override;
};

class CUIBCDeclareGuildListBox final : public CUIDerivedListBox<BCDECLAREGUILD_TEXT> {
 public:
  CUIBCDeclareGuildListBox();
  virtual void AddText(const char* name, int value, uint8_t state, uint8_t number);
  virtual void RemoveText(const char* /*name*/) {}
  // Rows by value, ascending from the front (line 0 the smallest).
  void SortByValue();
  // Whether the row is drawn: only the entry of the hero's own guild or
  // union is; without a record of the hero's guild none is.
  static bool ShowsRow(const BCDECLAREGUILD_TEXT& row);

  void RenderBoxFrame() override;
  int RenderRow(int line) override;
  int HandleRowMouse(int line) override;
};

class CUIBCGuildListBox final : public CUIDerivedListBox<BCGUILD_TEXT> {
 public:
  CUIBCGuildListBox();
  virtual void AddText(const char* name, uint8_t markFlag, uint8_t secondFlag, int value);
  virtual void RemoveText(const char* /*name*/) {}
  // The display line of the last row clicked; -1 before any click.
  int DetailLine() const { return detailLine_; }

  void RenderBoxFrame() override;
  int RenderRow(int line) override;
  int HandleRowMouse(int line) override;

 private:
  int detailLine_ = -1;
};

}  // namespace qx::ui
