// The result boxes of the blood castle and the chaos castle: a box with one
// OK button whose body is the match's own result texts (drawn by the
// current match, or the retired one once the hero has left the castle).
#pragma once

#include "ui/MessageBoxBase.h"
#include "ui/MessageBoxButton.h"
#include "ui/MessageBoxFactory.h"

namespace qx::ui::events {

inline constexpr int kCastleResultBoxX = 205;
inline constexpr int kCastleResultBoxY = 100;
inline constexpr int kCastleResultBoxWidth = 230;
inline constexpr int kCastleResultBoxHeight = 207;

class CCastleResultMsgBox : public CNewUIMessageBoxBase {
 public:
  // The blood castle's box moves the match's result board to itself.
  explicit CCastleResultMsgBox(bool movesBoard) : movesBoard_(movesBoard) {}
  void Release() override {}
  bool Update() override;
  bool Render() override;
  CNewUIMessageBoxButton& OkButton() { return ok_; }
  // The board at the box's own position (the blood castle's box).
  void PlaceBoard() const;

 private:
  bool movesBoard_;
  CNewUIMessageBoxButton ok_;
};

class CBloodCastleResultMsgBox : public CCastleResultMsgBox {
 public:
  CBloodCastleResultMsgBox() : CCastleResultMsgBox(true) {}
};
class CChaosCastleResultMsgBox : public CCastleResultMsgBox {
 public:
  CChaosCastleResultMsgBox() : CCastleResultMsgBox(false) {}
};

class CBloodCastleResultMsgBoxLayout : public TMsgBoxLayout<CBloodCastleResultMsgBox> {
 public:
  bool SetLayout() override;
};
class CChaosCastleResultMsgBoxLayout : public TMsgBoxLayout<CChaosCastleResultMsgBox> {
 public:
  bool SetLayout() override;
};

bool ShowBloodCastleResultBox();
bool ShowChaosCastleResultBox();

}  // namespace qx::ui::events
