// The event maps' boxes: the Riruraz altar dialogue (the contract question,
// its notices and the contract's answers), the Zidoze Dovadudi notices, the
// Razoz Udezov entry-time question, and the two NPC offers to take the hero
// to the gatekeeper's and the werewolf's maps.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/CommonMessageBox.h"
#include "ui/MessageBoxFactory.h"

namespace qx::ui {

inline constexpr int kAltarCount = 5;
inline constexpr int kGatekeeperWorld = 41;
inline constexpr uint32_t kWerwolfMapFee = 3000000;
inline constexpr int kGatekeeperQuest = 6;
inline constexpr int kWerwolfQuest = 5;

// What the altar dialogue keeps between its boxes: 1 after the player
// declined, 2 after a contract request; the key of the altar asked for.
struct AltarDialogState {
  int state = 0;
  int selectedAltarKey = 0;
};
AltarDialogState& GetAltarDialogState();

// The pool index of the character the hero talks to (-1: none); the hero
// control sets it before it raises a talk box.
int& InteractionCharacterIndex();

// ---- The altar dialogue (common box, depth 3.0) ----------------------------------------
// OK and cancel: text 2006 with the altar's contract count, text 2007. OK asks
// for the contract, cancel tells that the hero declined.
class CViz_Edur_Get_Temple : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};
// An OK notice of the altar dialogue with one or two numbered lines.
bool SetUpAltarNotice(CNewUICommonMessageBox* box, int first, int second);
template <int First, int Second = 0>
class TAltarNoticeLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override { return SetUpAltarNotice(GetMsgBox(), First, Second); }
};
using CViz_Edur_Destroy_Set_Temple = TAltarNoticeLayout<2003>;
using CViz_Edur_Ing_Set_Temple = TAltarNoticeLayout<2002>;
using CViz_Edur_Set_Temple1 = TAltarNoticeLayout<1952>;
using CViz_Edur_Dont_Set_Temple = TAltarNoticeLayout<1956>;
using CViz_Edur_Dont_Set_Temple1 = TAltarNoticeLayout<2004, 2005>;
using CViz_Edur_Wat_Set_Temple1 = TAltarNoticeLayout<2008>;

// The contract was made; its OK asks for the contract once more.
class CViz_Edur_Set_Temple : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};

// The contract request: refused (a notice instead) while the hero rides one
// of the helpers 13/2, 13/3 or 13/37; then close.
int AltarRequestOnOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload);

// The result board of the last battle: the header, a row per ranked player,
// four blank magenta rows and the outcome; OK closes.
class CViz_Edur_Result_Set_Temple : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};

// ---- Other event maps --------------------------------------------------------------------
// OK only; the raiser adds text 2779 (no entry item).
class CDoppelGangerMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};
// OK only; the raiser adds the answer's lines.
class CEmpireGuardianMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};
// OK and cancel; the raiser adds the entry-time lines. OK enters with the
// item whose use waits for the confirmation.
class CChaosCastleTimeCheckMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};
// OK and cancel at (205, 50); OK only while quest 6 is in state 1.
class CMapEnterGateKeeperMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};
// OK and cancel at (205, 50); OK only while quest 5 is in state 1 or 2, and
// it costs 3000000 zen.
class CMapEnterWerwolfMsgBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override;
};

// Raises TLayout's box in its plain form, or with the raiser's lines added in
// white; false when no box could be made.
template <typename TLayout>
bool RaiseEventMapBox(const std::vector<std::string>& lines = {}) {
  std::unique_ptr<TLayout> layout;
  CNewUICommonMessageBox* box = nullptr;
  if (!CreateMessageBox(layout, &box) || box == nullptr) return false;
  for (const std::string& line : lines) box->AddMsg(line, 0xFFFFFFFFu, 0);
  return true;
}

// The talk step's box for an altar (the character at the pool index): the
// contract question, or the notice that a contract runs or that none is left.
bool RaiseAltarTalkBox(int altarIndex);

}  // namespace qx::ui
