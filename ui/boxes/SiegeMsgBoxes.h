// The castle siege's boxes: the gate keeper's refusals, the guard window's
// give-up and level boxes, and the short timed
// notices of the crown, its switches and the seal registration. A notice is
// a progress box without buttons that lets the mouse through to the world
// and closes itself when its time (3 s, or what the raiser gives) runs out.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/CommonMessageBox.h"
#include "ui/ItemMessageBoxes.h"
#include "ui/MessageBoxFactory.h"

namespace qx::ui {

inline constexpr int kGatemanFailText = 860;
inline constexpr uint32_t kSiegeNoticeMs = 3000;
inline constexpr uint32_t kSiegeLineColour = 0xFFFFFFFFu;

// Type 0 with text 860; OK, Enter and Esc close it.
class CGatemanFailMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};

// The guard window's and the gateman window's boxes. Give-up: OK and cancel
// with text 1498, OK gives the siege registration up. Level: texts 1429 and
// 1430 (not a guild master of level 200). Money: texts 1627 and 1628 (too
// little for the gate fee).
class CSiegeGiveUpMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};
class CSiegeLevelMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};
class CGatemanMoneyMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};

// A notice 230 x 117 at depth 3.0 running 3 s from now, mouse passing
// through, closing itself at its end event; the text's line when text > 0.
bool SetUpSiegeNotice(CProgressMsgBox* box, int text);

// A notice whose own line is Text (0: none; the raiser adds its lines);
// Kind keeps the notices without a line of their own apart.
template <int Text, int Kind = 0>
class TSiegeNoticeLayout : public TMsgBoxLayout<CProgressMsgBox> {
 public:
  bool SetLayout() override { return SetUpSiegeNotice(GetMsgBox(), Text); }
};
using CCrownDefenseCreateLayout = TSiegeNoticeLayout<1494>;
using CCrownDefenseRemoveLayout = TSiegeNoticeLayout<1493>;
using CSealRegisterSuccessLayout = TSiegeNoticeLayout<1490>;
using CSealRegisterOtherLayout = TSiegeNoticeLayout<1492>;
using CSealRegisterOtherCampLayout = TSiegeNoticeLayout<1982>;
using CCrownSwitchPopLayout = TSiegeNoticeLayout<1484>;
using CCrownSwitchPushLayout = TSiegeNoticeLayout<1485>;
// The raiser adds the elapsed seconds and restarts the time.
using CSealRegisterStartLayout = TSiegeNoticeLayout<0, 1>;
// The raiser adds the elapsed seconds.
using CSealRegisterFailLayout = TSiegeNoticeLayout<0, 2>;
// The raiser names the other player and the switch.
using CCrownSwitchOtherPushLayout = TSiegeNoticeLayout<0, 3>;

// Raises TLayout's notice and adds the raiser's lines in white; the box, or
// null when none could be made.
template <typename TLayout>
CProgressMsgBox* RaiseSiegeNotice(const std::vector<std::string>& lines) {
  std::unique_ptr<TLayout> layout;
  CProgressMsgBox* box = nullptr;
  if (!CreateMessageBox(layout, &box) || box == nullptr) return nullptr;
  for (const std::string& line : lines) box->AddMsg(line, kSiegeLineColour, 0);
  return box;
}

// The seal registration's start notice with its lines, running durationMs
// from now instead of 3 s (0 closes it on its next update).
bool RaiseSealRegisterStartNotice(const std::vector<std::string>& lines, uint32_t durationMs);

bool RaiseGatemanFailBox();
// The plain form of the common-box layouts above.
template <typename TLayout>
bool RaiseSiegeBox() {
  std::unique_ptr<TLayout> layout;
  return CreateMessageBox(layout);
}

}  // namespace qx::ui
