// The result boards of the timed events: the blood castle's and the chaos
// castle's result boards and the devil square's rank board. A board holds
// only its OK button; the event's match (the current one, or the retired one
// once the hero has left the event world) draws the results at the board's
// position. Only the OK button closes a board: Esc and Enter are dropped.
#pragma once

#include "ui/MessageBoxBase.h"
#include "ui/MessageBoxButton.h"
#include "ui/MessageBoxFactory.h"

namespace qx::ui {

inline constexpr int kEventResultBoardX = 205;
inline constexpr int kEventResultBoardY = 100;
inline constexpr int kDevilSquareRankBoardY = 60;
inline constexpr int kEventResultBoardWidth = 230;
inline constexpr int kCastleResultBoardHeight = 207;
inline constexpr int kDevilSquareRankBoardHeight = 348;
// The UI style whose rank board is drawn by the ranking's own panel.
inline constexpr int kPanelSkinStyle = 6;

enum class EventResultBoard { kBloodCastle, kChaosCastle, kDevilSquare };

class CEventResultMsgBox : public CNewUIMessageBoxBase {
 public:
  explicit CEventResultMsgBox(EventResultBoard board) : board_(board) {}
  void Release() override {}
  // The button's state, then the match's results follow the board.
  bool Update() override;
  bool Render() override;
  // Callbacks, size, the OK button for the current skin, and (blood castle)
  // the match's first board position.
  bool Initialize(float depth);
  EventResultBoard Board() const { return board_; }
  CNewUIMessageBoxButton& OkButton() { return ok_; }

 private:
  void RenderRankFrame() const;

  EventResultBoard board_;
  CNewUIMessageBoxButton ok_;
};

class CBloodCastleResultMsgBox : public CEventResultMsgBox {
 public:
  CBloodCastleResultMsgBox() : CEventResultMsgBox(EventResultBoard::kBloodCastle) {}
};
class CChaosCastleResultMsgBox : public CEventResultMsgBox {
 public:
  CChaosCastleResultMsgBox() : CEventResultMsgBox(EventResultBoard::kChaosCastle) {}
};
class CDevilSquareRankMsgBox : public CEventResultMsgBox {
 public:
  CDevilSquareRankMsgBox() : CEventResultMsgBox(EventResultBoard::kDevilSquare) {}
};

class CBloodCastleResultMsgBoxLayout : public TMsgBoxLayout<CBloodCastleResultMsgBox> {
 public:
  bool SetLayout() override;
};
class CChaosCastleResultMsgBoxLayout : public TMsgBoxLayout<CChaosCastleResultMsgBox> {
 public:
  bool SetLayout() override;
};
class CDevilSquareRankMsgBoxLayout : public TMsgBoxLayout<CDevilSquareRankMsgBox> {
 public:
  bool SetLayout() override;
};

// Raises the event's board; false when no box could be made.
bool RaiseEventResultBoard(EventResultBoard board);

}  // namespace qx::ui
