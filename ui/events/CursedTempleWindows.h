// The two small windows that frame a Dezadu Vudive match: the entry NPC's
// window (30) with the hero's temple level, the level table and the count
// the server sends, whose enter button sends the entry with a ticket from
// the inventory; and the result window (32) with the success or failure
// picture and both teams' rows, whose closing tells the server.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/StubWindows.h"
#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {
class CNewUIObjManager;
}

namespace qx::ui::events {

inline constexpr unsigned kCursedTempleEntryWindowId = 30;
inline constexpr unsigned kCursedTempleResultWindowId = 32;
inline constexpr int kCursedTempleEntryWidth = 230;
inline constexpr int kCursedTempleEntryHeight = 252;
inline constexpr int kCursedTempleResultWidth = 230;
inline constexpr int kCursedTempleResultHeight = 282;
inline constexpr int kCursedTempleTicketType = 6707;     // group 13, index 51, of the temple level
inline constexpr int kCursedTempleAnyTicketType = 6717;  // group 13, index 61, any level
inline constexpr int kCursedTempleNoTicketText = 2367;
inline constexpr int kCursedTempleLevels = 6;
inline constexpr int kCursedTempleNoTeam = 2;
inline constexpr uint32_t kCursedTempleLitLine = 0xFF0000FFu;

// Heroes of a second-evolution class use temple level 6 while this is on
// (the client custom data's switch); off until set.
void SetCursedTempleLevelSixRule(bool on);
// The hero's temple level 1..6 from the level (and the class rule); false
// outside every bracket.
bool GetCursedTempleLevel(int heroLevel, bool secondEvolution, int& level);
// The same for the hero of the entry services.
bool GetCursedTempleLevel(int& level);

class CNewUICursedTempleEnter final : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUICursedTempleEnter() = default;
  ~CNewUICursedTempleEnter() override;
  CNewUICursedTempleEnter(const CNewUICursedTempleEnter&) = delete;
  CNewUICursedTempleEnter& operator=(const CNewUICursedTempleEnter&) = delete;

  bool Create(CNewUIObjManager* manager, int x, int y);
  void SetPos(int x, int y);

  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 10.3f; }
  void Rescale(double oldWidth, double oldHeight) override;
  void OpeningProcess() override { RecordWindowStep(kCursedTempleEntryWindowId, true); }
  bool ClosingProcess() override;

  // The NPC window's bytes 4 and 5: the first info byte and the count.
  void SetEnterInfo(uint8_t info, uint8_t count);
  void SetCount(uint8_t count) { count_ = count; }
  // The enter button's click: the ticket searched, the request or the error line.
  void Enter();
  int Count() const { return count_; }
  int X() const { return x_; }
  int Y() const { return y_; }
  CNewUIButton& EnterButton() { return enter_; }
  CNewUIButton& CloseButton() { return close_; }

 private:
  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0, y_ = 0;
  CNewUIButton enter_;
  CNewUIButton close_;
  uint8_t info_ = 0;
  uint8_t count_ = 0;
};

// One player's row of the result table.
struct CursedTempleResultRow {
  std::string name;
  uint16_t value = 0;
  int team = 0;
  int score = 0;
  int classCode = 0;
  int32_t points = 0;
};

class CNewUICursedTempleResult final : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUICursedTempleResult() = default;
  ~CNewUICursedTempleResult() override;
  CNewUICursedTempleResult(const CNewUICursedTempleResult&) = delete;
  CNewUICursedTempleResult& operator=(const CNewUICursedTempleResult&) = delete;

  bool Create(CNewUIObjManager* manager, int x, int y);
  bool Render() override;
  bool Update() override;
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 10.2f; }
  void Rescale(double oldWidth, double oldHeight) override;
  void OpeningProcess() override { RecordWindowStep(kCursedTempleResultWindowId, true); }
  // Tells the server the window closed and empties the rows.
  bool ClosingProcess() override;

  void ResetResult();
  void SetTeam(int team) { team_ = team; }
  // The result frame (0xBF 0x04): the result judged from the team, the rows
  // filed by their team with its final score.
  void SetResult(const uint8_t* packet, int size);

  int ResultCode() const { return result_; }
  int Team() const { return team_; }
  float PictureAlpha() const { return alpha_; }
  const std::vector<CursedTempleResultRow>& Rows(int team) const { return team == 0 ? rows_[0] : rows_[1]; }
  int X() const { return x_; }
  int Y() const { return y_; }
  CNewUIButton& CloseButton() { return close_; }

 private:
  void SetPos(int x, int y);

  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0, y_ = 0;
  CNewUIButton close_;
  int result_ = 0;
  float alpha_ = 0.0f;
  int team_ = kCursedTempleNoTeam;
  std::vector<CursedTempleResultRow> rows_[2];
};

// The result code of final scores a (team 0) and b (team 1) for the hero's team.
int CursedTempleResultCode(int team, int a, int b);

CNewUICursedTempleEnter* GetCursedTempleEnterWindow();
CNewUICursedTempleResult* GetCursedTempleResultWindow();

}  // namespace qx::ui::events
