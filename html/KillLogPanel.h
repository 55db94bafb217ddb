// The kill log: the HTML panel "KillLog" (model "KillLogData") of the hero's
// player-versus-player record as the game server keeps it: totals, the
// opponents and the single fights; a row opens that player's overview. It
// exists only as an HTML panel: it opens only while the host runs and its
// panel is on. B toggles it and Escape closes it (the hot-key router), the
// HTML panel pass runs its update and its hide rule once a frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "html/PvpPanelServices.h"
#include "html/PanelWindowDocument.h"
#include "html/PvpRecordAnswers.h"
#include "html/RmlData.h"
#include "html/RmlPanelCalls.h"

namespace qxrml {

class CharacterOverviewPanel;

inline constexpr const char* kKillLogDocument = "KillLog";
inline constexpr const char* kKillLogModel = "KillLogData";
// A request younger than this is not sent again; an answer later than the time-out is given up.
inline constexpr uint32_t kKillLogResendMs = 1600;
inline constexpr uint32_t kKillLogTimeoutMs = 6000;

// "-" for a zero date, else "yyyy-mm-dd hh:mm:ss".
std::string FormatKillLogDate(uint32_t date, uint32_t time);
// "-" for an empty guild, else the guild in UTF-8.
std::string FormatGuildOrDash(const std::string& guild);
// "Tag" and "TagCls" of a row for the fight kind (1 duel, 2 Zeridi Zovidu, 3 event).
void SetKillLogTag(Data& row, int kind);

class KillLogPanel {
 public:
  KillLogPanel(IRmlPanelCalls& calls, const PvpPanelServices& services, CharacterOverviewPanel* overview)
      : calls_(calls), services_(services), overview_(overview) {}

  void Toggle();
  void Close() { open_ = false; }
  bool IsOpen() const { return open_; }
  bool IsShown() const { return document_.Shown(); }
  void RequestKillLog();
  // The 0xF3 0xBE answer; ignored while the panel is closed.
  void Receive(const uint8_t* packet, size_t size);
  void OnKillLogClick(const std::string& id, const std::string& value, int button);
  void UpdateKillLogPanel();
  // The HTML pass's hide rule: a reload or a cleared open flag hides the document.
  void HideRule();

  // The model of this frame, as UpdateKillLogPanel builds it.
  Data BuildModel() const;
  std::string StateText() const;
  bool Waiting() const { return waiting_; }
  int AnswerCount() const { return answerCount_; }

 private:
  IRmlPanelCalls& calls_;
  PvpPanelServices services_;
  CharacterOverviewPanel* overview_;
  PanelWindowDocument document_{kKillLogDocument, kKillLogModel, "kl_window", "kl-act"};
  bool open_ = false, historyTab_ = false, waiting_ = false, received_ = false;
  uint32_t lastRequestTick_ = 0;
  int answerCount_ = 0;
  int32_t totalKills_ = 0, totalDeaths_ = 0;
  std::vector<KillLogOpponent> opponents_;
  std::vector<KillLogFight> fights_;
  std::string pendingAction_;
};

}  // namespace qxrml
