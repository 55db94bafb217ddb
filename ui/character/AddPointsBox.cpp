/*
 * Turns an amount typed by the player into a chat command that raises the stat chosen on the
 * character sheet. The layout wires confirm and close callbacks, then tries the HTML panel and
 * falls back to the classic entry when that does not open. Confirming reads the text and the
 * sheet's stat again, and sends through the installed command sender or, in the battle royale
 * mode, directly as chat.
 */
#include "ui/character/AddPointsBox.h"

#include <cstdlib>
#include <memory>

#include "app/ClientClock.h"
#include "assets/CharacterAttribute.h"
#include "audio/AudioService.h"
#include "net/requests/ChatRequests.h"
#include "text/GlobalText.h"
#include "ui/MessageBoxManager.h"
#include "ui/TextInputBox.h"
#include "ui/character/AddPointsPanel.h"
#include "ui/character/CharacterInfoWindow.h"
#include "ui/map/BattleRoyaleOverlay.h"
#include "world/character/CharacterActions.h"

namespace qx::ui::character {

namespace {

constexpr int kAddPointsClickSound = 25;
constexpr int kAddPointsLeadText = 3505, kAddPointsTailText = 682;
constexpr uint32_t kAddPointsLineColour = 0xFF1CC221u;
constexpr int kStatCount = 5;
// Indexed by stat like the short commands below; 169 stands before 168, so a text id cannot be
// worked out from the stat by adding.
constexpr int kStatTexts[kStatCount] = {166, 167, 169, 168, 1900};
constexpr const char* kStatShortCommands[kStatCount] = {"/s", "/a", "/v", "/e", "/c"};
constexpr int kFirstStatCommandEntry = 2;
constexpr int kBattleRoyaleMostPoints = 200000;
constexpr int kBattleRoyaleLastPreparationPhase = 2;

ListedCommandSender& CommandSender() {
  static ListedCommandSender sender;
  return sender;
}

int ChosenStat() {
  const CNewUICharacterInfoWindow* sheet = GetCharacterInfoWindow();
  return sheet != nullptr ? static_cast<int>(sheet->GetSelectedStat()) : -1;
}

bool KnownStat(int stat) { return stat >= 0 && stat < kStatCount; }

int AddPointsOnClose(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  audio::PlaySoundEffect(kAddPointsClickSound);
  CNewUIMessageBoxMng::GetInstance().PostMsg(box, kMsgBoxEventClose);
  return kMsgBoxHandled;
}

}  // namespace

void SetListedCommandSender(ListedCommandSender sender) { CommandSender() = std::move(sender); }

bool IsBattleRoyalePointsMode() {
  return map::BattleRoyaleActive(map::CurrentBattleRoyaleView(), client::GetClientTickCount(), world::CurrentWorld());
}

unsigned GetAddPointsFree() {
  if (IsBattleRoyalePointsMode()) return map::CurrentBattleRoyaleView().freePoints;
  const assets::CharacterAttribute* attribute = assets::CharacterAttr;
  // A negative count is cut to 0 before the cast, which would turn -1 into 4294967295.
  return attribute != nullptr && attribute->level_up_point > 0 ? static_cast<unsigned>(attribute->level_up_point) : 0u;
}

bool CAddPointsReceiptMsgBoxLayout::SetLayout() {
  CNewUITextInputMsgBox* box = GetMsgBox();
  if (box == nullptr || !box->Initialize(1, 0, 50, 12, 8, 0)) return false;
  const int stat = ChosenStat();
  box->AddCallback(AddPointsOnConfirm, kMsgBoxEventEnter);
  box->AddCallback(AddPointsOnConfirm, kMsgBoxEventOk);
  box->AddCallback(AddPointsOnClose, kMsgBoxEventCancel);
  box->AddCallback(AddPointsOnClose, kMsgBoxEventEscape);
  // The callbacks are in place before this call because the panel posts the same OK and cancel
  // events; when it opens, the classic line and input flags below are not needed.
  if (OpenAddPointsPanel(*box, stat)) return true;
  std::string line;
  if (KnownStat(stat))
    line = text::GetGlobalText(kAddPointsLeadText) + " " + text::GetGlobalText(kStatTexts[stat]) + " " +
           text::GetGlobalText(kAddPointsTailText);
  if (CUITextInputBox* input = box->Input()) input->SetOptionFlags(kTextInputAmountFlags);
  box->AddMsg(line, kAddPointsLineColour, 1);
  return true;
}

int AddPointsOnConfirm(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  const std::string typed = ReadTypedText(box);
  if (typed.empty()) return kMsgBoxGoOn;
  const int points = std::atoi(typed.c_str());
  // atoi gives 0 for text that does not start with a number, so such an entry keeps the box open
  // as well.
  if (points == 0) return kMsgBoxGoOn;
  const int stat = ChosenStat();
  if (KnownStat(stat)) {
    if (IsBattleRoyalePointsMode()) {
      const map::BattleRoyaleView state = map::CurrentBattleRoyaleView();
      // The mode also covers phase 3, but points go out only up to phase 2; outside these limits
      // nothing is sent and the box still closes.
      if (state.phase <= kBattleRoyaleLastPreparationPhase && points >= 1 && points <= kBattleRoyaleMostPoints &&
          static_cast<unsigned>(points) <= state.freePoints) {
        const std::string command = std::string(kStatShortCommands[stat]) + " " + std::to_string(points);
        network::SendRequestChat(command.c_str());
      }
    } else if (CommandSender()) {
      // Stat 2 with 50 points calls entry 4 with "50"; the battle royale branch would send "/v 50"
      // instead.
      CommandSender()(stat + kFirstStatCommandEntry, std::to_string(points));
    }
  }
  return AddPointsOnClose(box, nullptr);
}

bool RaiseAddPointsBox() {
  std::unique_ptr<CAddPointsReceiptMsgBoxLayout> layout;
  return CreateMessageBox(layout);
}

}  // namespace qx::ui::character
