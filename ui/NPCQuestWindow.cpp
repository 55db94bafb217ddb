/*
 * Shows the current classic quest: the dialogue with its answers, the items and kills it asks for,
 * and the money line in one of its states. Quest data is not kept here but read from CSQuest for
 * each drawing and click, so a change there shows in the next frame. The quest's state picks the
 * layout: in state 1 the requirement rows and the completion button appear and the answers follow
 * the text, in other states the answers stand at a fixed height. A click on an answer goes through
 * TakeAnswer, which looks up its action and following page in the dialogue table. AnswerTop and
 * RenderTexts work out the answers' position separately and must agree, or clicks would land
 * beside the drawn rows.
 */
#include "ui/NPCQuestWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "assets/BitmapLoading.h"
#include "assets/GameDataTables.h"
#include "audio/AudioService.h"
#include "net/requests/NpcTradeRequests.h"
#include "net/requests/QuestPetRequests.h"
#include "platform/ClientLogWrite.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/kit/GroupedNumbers.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"
#include "ui/kit/UI3DRenderMng.h"
#include "ui/shop/ShopItemServices.h"
#include "ui/tooltip/ItemNames.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/session/ClassicQuests.h"

namespace qx::ui {

namespace {

constexpr int32_t kNpcQuestLine = 31419, kNpcQuestMoney = 31411, kNpcQuestButton = 31334, kNpcQuestExit = 31378;
constexpr int32_t kNpcQuestLookDivider = 31073;
// The destructor deletes by the same list that Create loads, so the two cannot drift apart.
constexpr struct {
  int32_t index;
  const char* file;
} kNpcQuestImages[] = {
    {31330, "Interface\\newui_msgbox_back.jpg"},   {31362, "Interface\\newui_item_back04.tga"},
    {31363, "Interface\\newui_item_back02-L.tga"}, {31364, "Interface\\newui_item_back02-R.tga"},
    {31365, "Interface\\newui_item_back03.tga"},   {kNpcQuestLine, "Interface\\newui_myquest_Line.tga"},
    {kNpcQuestMoney, "Interface\\newui_item_money2.tga"}, {kNpcQuestButton, "Interface\\newui_btn_empty.tga"},
    {kNpcQuestExit, "Interface\\newui_exit_00.tga"},
};
constexpr float kNpcQuest3DDepth = 5.5f;
// Requirement rows are 32 units apart and dialogue rows 18. The factor 9 in AnswerTop and
// RenderTexts is half of that 18, so a change of the dialogue gap has to reach both places.
constexpr int kNpcQuestRequirementTop = 244, kNpcQuestRequirementGap = 32, kNpcQuestDialogueGap = 18;
constexpr int kNpcQuestCompleteCaption = 699, kNpcQuestCloseTip = 1002, kNpcQuestZenCaption = 198;
constexpr int kNpcQuestAnswerSound = 28, kNpcQuestCloseSound = 25;
constexpr uint32_t kNpcQuestUnmetColour = 0xFF1E1EFFu;  // (255, 30, 30)
constexpr uint32_t kNpcQuestMetColour = 0xFF67BFDFu;    // (223, 191, 103)
constexpr uint32_t kNpcQuestHoverColour = 0xFF0000FFu;  // (255, 0, 0)
constexpr uint32_t kNpcQuestCompleteTint = 0xFFD2E6FFu, kNpcQuestCompleteOffTint = 0xFFAAAAAAu;

bool NpcQuestHudLook() { return GetHudLook() == 1 || GetHudLook() == 2; }

// A row that fills its whole array may have no terminating zero, so the length is capped at the
// row's width instead of being searched for without limit.
std::string NpcQuestDialogueRow(const char* row) { return std::string(row, strnlen(row, world::kQuestDialogWidth)); }

// State of the quest that CSQuest currently has selected. Here 1 brings up the requirements and
// the completion button, and 3 the money line.
int NpcQuestRunningState() {
  const world::CSQuest& classic = world::CSQuest::Instance();
  return classic.GetQuestState(classic.CurrentQuest());
}

}  // namespace

// Create sets both pointers or neither. Each registration is undone here, so that neither the
// renderer nor the manager keeps a pointer to a destroyed window.
CNewUINPCQuest::~CNewUINPCQuest() {
  if (renderer_ != nullptr) renderer_->Delete3DRenderObj(this);
  if (manager_ != nullptr) {
    manager_->RemoveUIObj(this);
    for (const auto& image : kNpcQuestImages) assets::DeleteBitmap(image.index);
  }
}

// Needs the 3D renderer as well as the manager, since required items are drawn as models. If
// either is null it returns false before registering or loading anything.
bool CNewUINPCQuest::Create(CNewUIObjManager* manager, CNewUI3DRenderMng* renderer, int x, int y) {
  if (manager == nullptr || renderer == nullptr) return false;
  manager_ = manager;
  renderer_ = renderer;
  manager_->AddUIObj(kNpcQuestWindowId, this);
  // Drawing is split in two: Render does the flat parts, and this registration at depth 5.5 is for
  // the item models of Render3D.
  renderer_->Add3DRenderObj(this, kNpcQuest3DDepth);
  SetPos(x, y);
  for (const auto& image : kNpcQuestImages)
    assets::LoadBitmap(image.file, image.index, kKitFilterLinear, kKitWrapClampToEdge, true, false);
  complete_.ChangeButtonImgState(true, kNpcQuestButton, false, false, false, 0, 0, 0, 0);
  complete_.SetSize(108, 29);
  complete_.SetName(text::GetGlobalText(kNpcQuestCompleteCaption));
  close_.ChangeButtonImgState(true, kNpcQuestExit, false, false, false, 0, 0, 0, 0);
  close_.SetSize(36, 29);
  close_.SetToolTipText(text::GetGlobalText(kNpcQuestCloseTip), true);
  Show(false);
  return true;
}

// Both buttons keep absolute positions, so moving the window without this method would leave them
// behind.
void CNewUINPCQuest::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  complete_.SetPos(static_cast<float>(x + 41), static_cast<float>(y + 355));
  close_.SetPos(static_cast<float>(x + 13), static_cast<float>(y + 392));
}

// Builds one row per objective of the current quest, afresh on each call; Render and Render3D each
// make their own list. allMet is written in every case, so callers need not rely on its earlier
// value.
std::vector<NpcQuestRequirementRow> CNewUINPCQuest::RequirementRows(bool& allMet) const {
  std::vector<NpcQuestRequirementRow> rows;
  allMet = false;
  const world::CSQuest& classic = world::CSQuest::Instance();
  bool met = true;
  for (const world::QuestObjectiveProgress& entry : classic.GetQuestProgress(classic.CurrentQuest())) {
    NpcQuestRequirementRow row;
    // Kind 1 is an objective to bring items; any other kind is handled as a kill count.
    row.item = entry.kind == 1;
    row.type = entry.type;
    row.level = entry.level;
    char text[128];
    if (row.item) {
      // An item objective is met once no piece of that type and level is missing.
      row.met = classic.CountMissingQuestItems(entry.type, entry.need, entry.level) == 0;
      std::snprintf(text, sizeof text, "%s x %d", FormatItemName(entry.type, static_cast<unsigned>(entry.level)).c_str(),
                    entry.need);
    } else {
      // The shown count stays between 0 and the goal: 4 kills of 10 read "4/10", 12 of 10 read
      // "10/10", and a negative count reads as 0. A monster without a name is shown as "?".
      const int kills = classic.GetKillCount(entry.type);
      row.met = kills >= entry.need;
      const char* name = assets::GetMonsterName(entry.type);
      std::snprintf(text, sizeof text, "%s x %d/%d", name != nullptr && name[0] != '\0' ? name : "?",
                    row.met ? entry.need : std::max(kills, 0), entry.need);
    }
    row.text = text;
    // One unmet row is enough to make the whole result false, wherever it stands in the list.
    met = met && row.met;
    rows.push_back(std::move(row));
  }
  // With no row for the hero's class there is nothing to complete.
  allMet = met && !rows.empty();
  return rows;
}

// Top of the first answer, for clicks and the log. In state 1 it is the outcome of what
// RenderTexts does step by step: with 4 lines and 2 answers the text starts at 129 - 36 - 18 = 75
// and the answers 72 lower, at 147, just as 129 + 9 * (4 - 2) gives here.
int CNewUINPCQuest::AnswerTop() const {
  const world::QuestDialog& dialog = world::CSQuest::Instance().Dialog();
  if (NpcQuestRunningState() != 1) return y_ + 250;
  return y_ + 129 + 9 * (dialog.lineCount - dialog.answerCount);
}

// ---- Window steps ---------------------------------------------------------------

void CNewUINPCQuest::OpeningProcess() {
  RecordWindowStep(kNpcQuestWindowId, true);
  world::CSQuest& classic = world::CSQuest::Instance();
  // Has to come first: the quest, its state and the dialogue reported below are read after this
  // selection.
  classic.SelectQuest(-1);
  const world::QuestDialog& dialog = classic.Dialog();
  ClientLogWrite("[QUEST] classic quest %d (state %d): dialogue %d, %d lines, %d answers; first answer at %d,%d\r\n",
                 classic.CurrentQuest(), NpcQuestRunningState(), dialog.index, dialog.lineCount, dialog.answerCount,
                 static_cast<int>(static_cast<float>(x_ + 95) * client::UiScaleX),
                 static_cast<int>(static_cast<float>(AnswerTop() + 9) * client::UiScaleY));
}

// Only the server is told. There is no dialogue or page to reset, as the window holds no quest
// data of its own.
bool CNewUINPCQuest::ClosingProcess() {
  RecordWindowStep(kNpcQuestWindowId, false);
  network::SendRequestCloseWindow();
  return true;
}

// Closing is asked of the window system by id, which is also how the exit button, the corner,
// Escape and answer action 2 close the window.
void CNewUINPCQuest::Hide() {
  if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(kNpcQuestWindowId);
}

// ---- Drawing --------------------------------------------------------------------

bool CNewUINPCQuest::Render() {
  KitDraw().EnableAlphaTestWhite();
  // Read once and handed on to RenderTexts, so that both halves of the frame use the same state.
  const int state = NpcQuestRunningState();
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  RenderWindowBackground(x, y, 0, 0.0f);
  const bool look = NpcQuestHudLook();
  if (!look) RenderImage(kNpcQuestLine, x + 1, y + 220, 188, 21);
  IKitTextRenderer& text = KitText();
  text.SetBgColor(0);
  if (state == 1) {
    if (look)
      RenderImage(kNpcQuestLookDivider, x, y + 335, 190, 10);
    else
      RenderImage(kNpcQuestLine, x + 1, y + 325, 188, 21);
    // The rows, the button's colours and completeOn_ come from this one list, so the button cannot
    // look ready while a row is shown as unmet.
    bool allMet = false;
    const std::vector<NpcQuestRequirementRow> rows = RequirementRows(allMet);
    text.SetFont(kKitFontBold);
    for (size_t r = 0; r < rows.size(); ++r) {
      text.SetTextColor(rows[r].met ? kNpcQuestMetColour : kNpcQuestUnmetColour);
      // Item rows start 10 units further right, which leaves room for the model that Render3D
      // draws from x + 30 to x + 50.
      text.RenderText(x_ + (rows[r].item ? 60 : 50), y_ + kNpcQuestRequirementTop + kNpcQuestRequirementGap * static_cast<int>(r),
                      rows[r].text.c_str(), 0, 0, 1);
    }
    completeOn_ = allMet;
    complete_.SetNameColor(allMet ? 0xFFFFFFFFu : kDisabledButtonColor);
    complete_.SetStateColor(kNewButtonNormal, allMet ? kNpcQuestCompleteTint : kNpcQuestCompleteOffTint);
    KitDraw().EnableAlphaTestWhite();
    complete_.Render();
  } else {
    // Outside state 1 the button is not drawn, and its flag must not keep the value from an
    // earlier frame.
    completeOn_ = false;
  }
  if (state == 3) {
    RenderImage(kNpcQuestMoney, x + 11, y + 361, 170, 24);
    text.SetFont(kKitFontBold);
    text.SetTextColor(0xFF96DCFFu);  // (255, 220, 150)
    text.RenderText(x_ + 20, y_ + 368, text::GetGlobalText(kNpcQuestZenCaption).c_str(), 0, 0, 1);
    const uint32_t zen = world::CSQuest::Instance().MoneyNeeded();
    const std::string amount = FormatGroupedNumber(static_cast<double>(zen));
    // The amount ends at x + 170.
    const float width = static_cast<float>(text.GetTextExtentPoint(amount.c_str()).cx) /
                        (client::UiScaleX > 0 ? client::UiScaleX : 1.0f);
    text.SetTextColor(ShopItemServices().GetPriceColor(static_cast<int64_t>(zen)));
    // The text is measured in pixels but placed in UI units, hence the division by the scale
    // above, with 1 standing in for a scale that is not positive. An amount 90 pixels wide at
    // scale 1.5 takes 60 units and starts at x_ + 110.
    text.RenderText(x_ + 170 - static_cast<int>(std::lround(width)), y_ + 368, amount.c_str(), 0, 0, 1);
  }
  RenderTexts(state);
  KitDraw().EnableAlphaTestWhite();
  close_.Render();
  KitDraw().DisableAlphaBlend();
  return true;
}

// Draws the NPC's name, the quest's title, the dialogue lines and the answers, and lights the
// answer under the pointer. It changes no quest data; clicks are handled in UpdateMouseEvent.
void CNewUINPCQuest::RenderTexts(int state) {
  world::CSQuest& classic = world::CSQuest::Instance();
  const world::QuestDialog& dialog = classic.Dialog();
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontNormal);
  // Without a hero the class counts as 0, which is not among those tested below, so the ordinary
  // name and title rules apply.
  const int base = world::Hero != nullptr ? world::Hero->GetBaseClass() : 0;
  const bool lateClassTalk =
      (base == 3 || base == 4 || base == 6) && world::ClassicQuestServices().TalkedToNpc229();
  text.SetTextColor(0xFFF0FF96u);  // (150, 255, 240)
  // For base classes 3, 4 and 6, once the talk with NPC 229 is recorded, the name is taken from
  // quest 2 instead of the current quest, and the title below is left out.
  text.RenderText(x_, y_ + 2, classic.GetQuestNpcName(lateClassTalk ? 2 : classic.CurrentQuest()).c_str(),
                  kNpcQuestWidth, 21, 3);
  // Over the plain talk to a class the quest gives nothing the quest's title would name what he does not say.
  if (!lateClassTalk && classic.CurrentQuestSpeaksToClass()) {
    text.SetTextColor(0xFFFFDCC8u);  // (200, 220, 255)
    text.RenderText(x_, y_ + 20, classic.GetCurrentQuestName().c_str(), kNpcQuestWidth, 21, 3);
  }
  // The counts are capped at the sizes of the dialogue's arrays, so the loops below cannot read
  // past their ends.
  const int lines = std::min(dialog.lineCount, world::kQuestDialogLines);
  const int answers = std::min(dialog.answerCount, world::kQuestDialogAnswers);
  // Centred on x + 95 (x + 85 in the HUD looks).
  const int centreLeft = x_ - (NpcQuestHudLook() ? 10 : 0);
  // Centres lines and answers as one block on y_ + 129, each row adding 9 units above and 9 below.
  // Four lines and two answers are 108 units high and run from y_ + 75 to y_ + 183.
  const int textTop = y_ + 129 - 9 * lines - 9 * answers;
  text.SetTextColor(0xFFD2E6FFu);  // (255, 230, 210)
  for (int r = 0; r < lines; ++r)
    text.RenderText(centreLeft, textTop + kNpcQuestDialogueGap * r, NpcQuestDialogueRow(dialog.lines[r]).c_str(), kNpcQuestWidth, 0, 3);
  text.SetFont(kKitFontBold);
  // This must give the same value as AnswerTop, which places the click zones.
  const int answerTop = state == 1 ? textTop + kNpcQuestDialogueGap * lines : y_ + 250;
  const float mx = client::PointerX, my = client::PointerY;
  for (int a = 0; a < answers; ++a) {
    const int rowY = answerTop + kNpcQuestDialogueGap * a;
    // The top edge belongs to the row and the bottom edge to the next one, so a pointer on the
    // border lights only one answer. The zone is centred on x + 95 even in the HUD looks, where
    // the text itself sits 10 units further left.
    const bool hovered = std::fabs(static_cast<float>(x_ + 95) - mx) <= 95.0f && my >= static_cast<float>(rowY) &&
                         my < static_cast<float>(rowY + kNpcQuestDialogueGap);
    text.SetTextColor(hovered ? kNpcQuestHoverColour : kNpcQuestMetColour);
    text.RenderText(centreLeft, rowY, NpcQuestDialogueRow(dialog.answers[a]).c_str(), kNpcQuestWidth, 0, 3);
  }
}

void CNewUINPCQuest::Render3D() {
  // Models belong to the requirement rows, which Render shows in state 1 only.
  if (NpcQuestRunningState() != 1) return;
  bool allMet = false;
  int k = 0;
  for (const NpcQuestRequirementRow& row : RequirementRows(allMet)) {
    if (!row.item) continue;
    // The level is passed shifted left by three bits, so level 2 goes in as 16.
    RenderItem3DClipped(static_cast<float>(x_ + 30), static_cast<float>(y_ + 235 + kNpcQuestRequirementGap * k), 20, 27,
                        row.type, row.level << 3, 0, 0, false);
    ++k;
  }
}

// ---- Mouse and keys -------------------------------------------------------------

bool CNewUINPCQuest::UpdateMouseEvent() {
  // Must run before the returns below, or a press could begin without its origin being noted for
  // the answer rows. As a result, false means that a click was handled or that the pointer is over
  // the window.
  press_.Update();
  const bool corner =
      IsKeyPress(kKeyLeftButton) && CheckMouseIn(static_cast<float>(x_ + 169), static_cast<float>(y_ + 7), 13, 12);
  if (close_.UpdateMouseEvent() || corner) {
    Hide();
    return false;
  }
  world::CSQuest& classic = world::CSQuest::Instance();
  // The requirement is asked first, so while it is unmet the button is not even polled and a click
  // on it sends nothing.
  if (classic.IsRequirementMet() && complete_.UpdateMouseEvent()) {
    network::SendRequestQuestStateChange(classic.CurrentQuest(), 1);
    ClientLogWrite("[QUEST] classic quest %d: completion asked\r\n", classic.CurrentQuest());
    audio::PlaySoundEffect(kNpcQuestAnswerSound);
    return false;
  }
  if (IsKeyRelease(kKeyLeftButton) && client::PointerY >= 0) {
    const int top = AnswerTop();
    // Distance below the first answer, which divided by the gap gives the row: with the answers
    // starting at 150 and the pointer at 190, 40 / 18 gives row 2, the third answer.
    const float offset = client::PointerY - static_cast<float>(top);
    // Above the first answer the division would round towards row 0.
    const int row = offset >= 0 ? static_cast<int>(offset) / kNpcQuestDialogueGap : -1;
    const int answers = std::min(classic.Dialog().answerCount, world::kQuestDialogAnswers);
    // The row's zone: 95 units either side of the middle, one gap high.
    const bool began = row >= 0 && press_.BeganIn(static_cast<float>(x_), static_cast<float>(top + row * kNpcQuestDialogueGap),
                                                 191, static_cast<float>(kNpcQuestDialogueGap));
    // The release counts only if the press began in the same row. Pressing on one answer and
    // letting go over another, or below the last one, chooses nothing.
    if (row >= 0 && row < answers && began && std::fabs(static_cast<float>(x_ + 95) - client::PointerX) <= 95.0f) {
      TakeAnswer(row);
      return false;
    }
  }
  return !CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kNpcQuestWidth, kNpcQuestHeight);
}

// Carries out the action of a dialogue answer, with row counted from 0, and then moves on to the
// page the table names for it.
void CNewUINPCQuest::TakeAnswer(int row) {
  world::CSQuest& classic = world::CSQuest::Instance();
  // Noted before the action runs, because accepting a quest or building the next page can change
  // the current dialogue. The lookup and the log need the one that was answered.
  const int dialogue = classic.Dialog().index;
  const assets::DialogRecord* table = assets::DialogTable();
  // With no table, or with a dialogue or row outside it, page stays null. Action and next page are
  // then 0, and the click has no effect beyond its sound and the log line.
  const assets::DialogRecord* page =
      table != nullptr && dialogue >= 0 && dialogue < assets::kDialogPages && row < assets::kDialogAnswers
          ? &table[dialogue]
          : nullptr;
  const int action = page != nullptr ? page->Action[row] : 0;
  const int next = page != nullptr ? page->NextPage[row] : 0;
  bool moved = false;
  // 1 accepts the quest, 2 closes the window and 3 sends the same request as the completion
  // button. Any other value does nothing by itself but may still lead to a next page.
  switch (action) {
    case 1: moved = classic.AcceptCurrentQuest(); break;
    case 2: Hide(); break;
    case 3: network::SendRequestQuestStateChange(classic.CurrentQuest(), 1); break;
    default: break;
  }
  audio::PlaySoundEffect(kNpcQuestAnswerSound);
  // A next page of 0 means that none follows. When AcceptCurrentQuest returned true the page is
  // skipped, so the dialogue in place after accepting is not overwritten.
  if (next > 0 && !moved) classic.BuildQuestDialog(next);
  ClientLogWrite("[QUEST] classic quest %d: answer %d of dialogue %d (action %d), now dialogue %d\r\n",
                 classic.CurrentQuest(), row + 1, dialogue, action, classic.Dialog().index);
}

// Reacts only while the window is visible, so that Escape stays free for others when it is hidden.
// False reports the key as used.
bool CNewUINPCQuest::UpdateKeyEvent() {
  if (IsVisible() && IsKeyPress(static_cast<int>(client::platform::VK_ESCAPE))) {
    Hide();
    audio::PlaySoundEffect(kNpcQuestCloseSound);
    return false;
  }
  return true;
}

// Holds the window at its distance from the right edge: with x_ 834 at a width of 1024 that is
// 190, and a width of 1280 moves it to 1090. The height plays no part.
void CNewUINPCQuest::Rescale(double oldWidth, double) {
  const int fromRight = static_cast<int>(oldWidth) - x_;
  SetPos(static_cast<int>(client::GetScreenWidth()) - fromRight, y_);
}

// Null if there is no window system, if nothing is held under the id, or if what is held there is
// another type.
CNewUINPCQuest* GetNpcQuestWindow() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  return system != nullptr ? dynamic_cast<CNewUINPCQuest*>(system->GetWindow(kNpcQuestWindowId)) : nullptr;
}

void RegisterNpcQuestWindow() {
  SetWindowMaker(kNpcQuestWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUINPCQuest>();
    CNewUISystem* system = CNewUISystem::GetInstance();
    // Without a window system the renderer is passed as null, Create then refuses, and created
    // reports false. The start position puts the window flush with the right edge of the screen.
    created = window->Create(manager, system != nullptr ? system->Get3DRenderMng() : nullptr,
                             static_cast<int>(client::GetScreenWidth()) - kNpcQuestWidth, 0);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
}

}  // namespace qx::ui
