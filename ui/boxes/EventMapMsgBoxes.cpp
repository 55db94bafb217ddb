/*
 * Lays out the event maps' message boxes and acts on their buttons. A raise creates the layout,
 * SetLayout fills the common box with numbered texts and binds its callbacks, and the callbacks
 * bound here end in CloseEventBox, whatever else they did. The altar boxes share two statics: the
 * talk step stores a character index, the contract question turns it into an altar key, and OK
 * sends that key. The index therefore has to be set before the question is raised, and the key
 * before its OK runs.
 */
#include "ui/boxes/EventMapMsgBoxes.h"

#include <cstdint>

#include "assets/CharacterAttribute.h"
#include "assets/ModelIdsAssets.h"
#include "audio/AudioService.h"
#include "net/SocialState.h"
#include "net/requests/EventEntryRequests.h"
#include "net/requests/SocialInviteRequests.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/ChatLogWindow.h"
#include "ui/MessageBoxManager.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterClasses.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/RirUrazState.h"
#include "world/session/ClassicQuests.h"

namespace qx::ui {

namespace {

constexpr int kEventBoxClickSound = 25;
constexpr float kEventBoxDepth = 3.0f;
constexpr uint32_t kEventBoxWhite = 0xFFFFFFFFu;
constexpr uint8_t kPlainFont = 0, kBoldFont = 1;
constexpr int kHelperSlot = 8;
// Items 13/2, 13/3 and 13/37: the helpers a contract cannot be made on.
constexpr int kNoContractHelpers[] = {13 * 512 + 2, 13 * 512 + 3, 13 * 512 + 37};
constexpr int kOfferTop = 50;
constexpr uint32_t kResultHeaderColour = 0xFF1594FFu, kResultMagenta = 0xFFFF00FFu;

// The box is not destroyed here. The close is posted to the manager, and the return value reports
// the event as handled.
int CloseEventBox(CNewUIMessageBoxBase* box) {
  audio::PlaySoundEffect(kEventBoxClickSound);
  CNewUIMessageBoxMng::GetInstance().PostMsg(box, kMsgBoxEventClose);
  return kMsgBoxHandled;
}

CNewUICommonMessageBox* SetUpEventBox(CNewUICommonMessageBox* box, int type) {
  return SetUpPlainCommonBox(box, type, kEventBoxDepth);
}

// OK and Enter run ok.
void BindOk(CNewUICommonMessageBox* box, MsgBoxCallback ok) {
  box->AddCallback(ok, kMsgBoxEventOk);
  box->AddCallback(ok, kMsgBoxEventEnter);
}

// Compares the type alone, so an item's level does not matter: 13/37 is 13 * 512 + 37 = 6693.
// Without character attributes the answer is false and the contract request goes ahead.
bool RidesNoContractHelper() {
  if (assets::CharacterAttr == nullptr) return false;
  const int type = assets::CharacterAttr->equipment[kHelperSlot].Type;
  for (const int helper : kNoContractHelpers)
    if (type == helper) return true;
  return false;
}

// The notice is raised before the question's close is posted, and its result is not looked at, so
// the question closes even if no notice could be made.
int AltarDeclineOnCancel(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  GetAltarDialogState().state = 1;
  RaiseEventMapBox<CViz_Edur_Set_Temple1>();
  return CloseEventBox(box);
}

// The pending item is looked up when OK is pressed, not when the box is raised. If it is gone by
// then, no request is sent and the box just closes.
int ChaosCastleEnterOnOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  CNewUIMyInventory* inventory = GetMyInventory();
  const assets::ITEM* item = inventory != nullptr ? inventory->FindPendingItem() : nullptr;
  if (item != nullptr)
    network::SendRequestChaosCastleEnter(static_cast<uint32_t>(item->Level), inventory->FindPendingItemPos());
  return CloseEventBox(box);
}

int GatekeeperMapOnOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  network::SendRequestEnterGatekeeperMap();
  return CloseEventBox(box);
}

int WerwolfMapOnOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  // The fee itself is enough: 3000000 sends the request, 2999999 gives the error line in the chat.
  // Missing attributes count as too little gold. Nothing is deducted here.
  if (assets::CharacterAttr == nullptr || assets::CharacterAttr->gold < kWerwolfMapFee) {
    if (CNewUIChatLogWindow* chat = GetChatLogWindow())
      chat->AddText("", text::GetGlobalText(423), TYPE_ERROR_MESSAGE, 0, nullptr);
  } else {
    network::SendRequestEnterWerwolfMap();
  }
  return CloseEventBox(box);
}

struct OfferLine {
  int text;  // 0: a line of one space
  uint32_t colour;
  uint8_t font;
};

// An offer at (205, 50) with its lines; OK runs ok while enabled is set.
bool MapOfferBox(CNewUICommonMessageBox* box, std::initializer_list<OfferLine> lines, bool enabled, MsgBoxCallback ok) {
  if (SetUpEventBox(box, kCommonBoxOkCancel) == nullptr) return false;
  // Text 0 is handled before the lookup, so a spacer line never asks for a global text.
  for (const OfferLine& line : lines)
    box->AddMsg(line.text == 0 ? std::string(" ") : text::GetGlobalText(line.text), line.colour, line.font);
  box->OkButton().SetEnable(enabled);
  box->SetPos(205, kOfferTop);
  BindOk(box, ok);
  return true;
}

}  // namespace

AltarDialogState& GetAltarDialogState() {
  // Made on the first call and kept for the rest of the run. The reference lets one box leave a
  // value that a later box reads.
  static AltarDialogState state;
  return state;
}

int& InteractionCharacterIndex() {
  static int index = -1;
  return index;
}

// Serves both the contract question and the box of CViz_Edur_Set_Temple. It sends whatever key the
// last of their layouts stored. On the helper branch the dialogue state and the key stay as they
// were.
int AltarRequestOnOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  if (RidesNoContractHelper()) {
    RaiseEventMapBox<CViz_Edur_Dont_Set_Temple>();
  } else {
    GetAltarDialogState().state = 2;
    network::SendRequestRirUrazContract(GetAltarDialogState().selectedAltarKey);
  }
  return CloseEventBox(box);
}

bool CViz_Edur_Get_Temple::SetLayout() {
  CNewUICommonMessageBox* box = SetUpEventBox(GetMsgBox(), kCommonBoxOkCancel);
  if (box == nullptr) return false;
  const world::CHARACTER* altar = world::GetCharacter(InteractionCharacterIndex());
  if (altar == nullptr) return true;
  const int number = altar->Object.Type - assets::MODEL_RIRURAZ_ALTAR1;
  // The altar's number is its model's distance from the first altar model, 0 to 4. The low four
  // bits of its state byte are the contract count, so 0x03 shows 3. A model outside the range
  // shows 0 instead of reading beyond the five states.
  const int count = number >= 0 && number < kAltarCount
                        ? world::RirUrazState().AltarStates[static_cast<size_t>(number)] & 0x0F
                        : 0;
  // Kept as a key because OK runs later and sends the key, while the interaction index may have
  // been set to another character by then.
  GetAltarDialogState().selectedAltarKey = altar->Key;
  box->AddMsg(text::FormatTextArgs(text::GetGlobalText(2006), {count}), kEventBoxWhite, kPlainFont);
  box->AddMsg(text::GetGlobalText(2007), kEventBoxWhite, kPlainFont);
  BindOk(box, AltarRequestOnOk);
  box->AddCallback(AltarDeclineOnCancel, kMsgBoxEventCancel);
  return true;
}

bool SetUpAltarNotice(CNewUICommonMessageBox* box, int first, int second) {
  if (SetUpEventBox(box, kCommonBoxOk) == nullptr) return false;
  box->AddMsg(text::GetGlobalText(first), kEventBoxWhite, kPlainFont);
  // The template's default of 0 for the second text ends here as a notice with a single line.
  if (second > 0) box->AddMsg(text::GetGlobalText(second), kEventBoxWhite, kPlainFont);
  return true;
}

bool CViz_Edur_Set_Temple::SetLayout() {
  CNewUICommonMessageBox* box = GetMsgBox();
  if (!SetUpAltarNotice(box, 1953, 1954)) return false;
  // The character this set-up names is the party partner's, as it always was.
  const int partner = world::FindCharacterIndex(network::g_nPartyRequesterKey);
  // If the partner's character is not found, the key stored by an earlier box stays, and OK sends
  // that one.
  if (const world::CHARACTER* c = world::GetCharacter(partner)) GetAltarDialogState().selectedAltarKey = c->Key;
  BindOk(box, AltarRequestOnOk);
  return true;
}

bool CViz_Edur_Result_Set_Temple::SetLayout() {
  CNewUICommonMessageBox* box = SetUpEventBox(GetMsgBox(), kCommonBoxOk);
  if (box == nullptr) return false;
  const auto text = [](int n) { return text::GetGlobalText(n); };
  box->AddMsg(text::FormatTextArgs("%s    %s    %s    %s", {text(680), text(681), text(1973), text(1977)}),
              kResultHeaderColour, kPlainFont);
  const world::RirUrazValues& event = world::RirUrazState();
  for (size_t i = 0; i < event.RankingScores.size(); ++i) {
    // A score of -1 marks an empty place. The place number comes from the slot and not from the
    // rows shown, so scores 500, -1, 300 are listed as 1 and 3.
    if (event.RankingScores[i] == -1) continue;
    // Built from a plain character pointer, so the name ends at its first zero character.
    const std::string name(event.RankingNames[i].data());
    box->AddMsg(text::FormatTextArgs("%d      %s      %s      %d",
                                     {static_cast<int>(i + 1), name,
                                      world::CCharacterManager::GetClassName(event.RankingClasses[i]),
                                      event.RankingScores[i]}),
                kEventBoxWhite, kPlainFont);
  }
  for (int i = 0; i < 4; ++i) box->AddMsg("    ", kResultMagenta, kPlainFont);
  // Only 1 counts as success; every other value gives the single line of text 2009.
  if (event.ResultSuccess == 1) {
    box->AddMsg(text(2000), kResultMagenta, kPlainFont);
    box->AddMsg(text(2001), kResultMagenta, kPlainFont);
  } else {
    box->AddMsg(text(2009), kResultMagenta, kPlainFont);
  }
  return true;
}

bool CDoppelGangerMsgBoxLayout::SetLayout() { return SetUpEventBox(GetMsgBox(), kCommonBoxOk) != nullptr; }

bool CEmpireGuardianMsgBoxLayout::SetLayout() { return SetUpEventBox(GetMsgBox(), kCommonBoxOk) != nullptr; }

bool CChaosCastleTimeCheckMsgBoxLayout::SetLayout() {
  CNewUICommonMessageBox* box = SetUpEventBox(GetMsgBox(), kCommonBoxOkCancel);
  if (box == nullptr) return false;
  BindOk(box, ChaosCastleEnterOnOk);
  return true;
}

bool CMapEnterGateKeeperMsgBoxLayout::SetLayout() {
  // Read once, while the box is laid out. A quest that changes state while the box is open does
  // not change the button until the box is raised again.
  const bool open = world::CSQuest::Instance().GetQuestState(kGatekeeperQuest) == 1;
  return MapOfferBox(GetMsgBox(),
                     {{1662, 0xFF49B0FFu, kBoldFont}, {0, kEventBoxWhite, kPlainFont}, {1663, 0xFF61F191u, kPlainFont},
                      {0, kEventBoxWhite, kPlainFont}, {1664, kEventBoxWhite, kPlainFont}, {0, kEventBoxWhite, kPlainFont},
                      {1677, kEventBoxWhite, kPlainFont}},
                     open, GatekeeperMapOnOk);
}

bool CMapEnterWerwolfMsgBoxLayout::SetLayout() {
  // Unlike the gatekeeper's offer, two quest states enable OK. The gold is not looked at here but
  // in WerwolfMapOnOk, so a hero who cannot pay still sees the button enabled.
  const int quest = world::CSQuest::Instance().GetQuestState(kWerwolfQuest);
  return MapOfferBox(GetMsgBox(),
                     {{1658, 0xFF48B0FEu, kBoldFont}, {0, kEventBoxWhite, kPlainFont}, {1659, 0xFF92DAAAu, kPlainFont},
                      {0, kEventBoxWhite, kPlainFont}, {1660, kEventBoxWhite, kPlainFont}, {0, kEventBoxWhite, kPlainFont},
                      {1676, kEventBoxWhite, kPlainFont}, {0, kEventBoxWhite, kPlainFont}, {1661, kEventBoxWhite, kPlainFont}},
                     quest == 1 || quest == 2, WerwolfMapOnOk);
}

bool RaiseAltarTalkBox(int altarIndex) {
  const world::CHARACTER* altar = world::GetCharacter(altarIndex);
  if (altar == nullptr) return false;
  const int number = altar->Object.Type - assets::MODEL_RIRURAZ_ALTAR1;
  // Keeps the index within the state array: a character that is no altar raises no box.
  if (number < 0 || number >= kAltarCount) return false;
  const uint8_t state = world::RirUrazState().AltarStates[static_cast<size_t>(number)];
  // The high four bits are tested first, so 0x10 tells that a contract runs although its count is
  // 0. After that 0x00 gives the notice that none is left, and 0x03 goes on to the question with a
  // count of 3.
  if ((state >> 4) == 1) return RaiseEventMapBox<CViz_Edur_Ing_Set_Temple>();
  if ((state & 0x0F) == 0) return RaiseEventMapBox<CViz_Edur_Destroy_Set_Temple>();
  // Must come before the raise, because the question's SetLayout reads this index to find the
  // altar, its count and its key.
  InteractionCharacterIndex() = altarIndex;
  return RaiseEventMapBox<CViz_Edur_Get_Temple>();
}

}  // namespace qx::ui
