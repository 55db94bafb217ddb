/*
 * Turns an NPC's text and answers from the quest manager into wrapped, paged rows, draws them and
 * acts on the answer the player clicks. SetDialogue and SetQuestList both end in Rebuild, which
 * wraps the text, builds the answer rows and cuts them into pages; Render and UpdateMouseEvent
 * then work from those stored rows and page numbers. Answers stay hidden and unclickable until the
 * last text page has been reached. A chosen answer leads through ChooseAnswer either back to
 * SetDialogue or to a network request, and further answers are refused until the next Rebuild.
 */
#include "ui/NPCDialogueWindow.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

#include "app/ClientWindowContext.h"
#include "assets/BitmapLoading.h"
#include "audio/AudioService.h"
#include "net/requests/FeatureRequests.h"
#include "net/requests/NpcTradeRequests.h"
#include "net/requests/QuestPetRequests.h"
#include "platform/ClientLogWrite.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/QuestMng.h"
#include "ui/TextRowWrap.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui {

namespace {

constexpr int32_t kDialogueArrowLeft = 31682, kDialogueArrowRight = 31683, kDialogueExit = 31378;
constexpr int32_t kDialogueGensBar = 31684;
// Create loads from this table and the destructor deletes from it, so an image added here is
// covered at both ends.
constexpr struct {
  int32_t index;
  const char* file;
} kDialogueImages[] = {
    // The second top bar has a slot of its own: the other windows' frames
    // hold the first one in kWindowTopTexture, and a second file loaded there
    // would replace theirs (and theirs this one) on each window's creation.
    {31330, "Interface\\newui_msgbox_back.jpg"},    {kWindowTopAltTexture, "Interface\\newui_item_back04.tga"},
    {31363, "Interface\\newui_item_back02-L.tga"},  {31364, "Interface\\newui_item_back02-R.tga"},
    {31365, "Interface\\newui_item_back03.tga"},    {31419, "Interface\\newui_myquest_Line.tga"},
    {kDialogueArrowLeft, "Interface\\Quest_bt_L.tga"}, {kDialogueArrowRight, "Interface\\Quest_bt_R.tga"},
    {kDialogueExit, "Interface\\newui_exit_00.tga"}, {kDialogueGensBar, "Interface\\Gens_point.tga"},
};
constexpr int kDialogueWidth = 190, kDialogueHeight = 429;
constexpr int kDialogueWrapWidth = 160;
constexpr int kDialogueRowHeight = 15;
// The first answer row's top: the rows' texts, the hover bar and the rows the
// pointer picks all stand on it, so the bar covers the row it names.
constexpr int kDialogueAnswerTop = 207;
constexpr int kDialogueClickSound = 25, kDialogueOpenSound = 28;
constexpr int kDialogueCloseTip = 1002, kGensPointsText = 2986;
constexpr uint32_t kQuestListWord = 1501, kNoQuestListWord = 1502, kReturnWord = 1007;
constexpr int kGensNpcFirst = 543, kGensNpcSecond = 544;
// An answer's result up to 900 is the number of another dialogue and anything above it is an
// action. An action ChooseAnswer has no case for shows dialogue 999 instead.
constexpr int kDialogueActionFloor = 900, kUnknownActionDialogue = 999;
constexpr uint32_t kDialogueTextColour = 0xFFD2E6FFu;  // (255, 230, 210)

// HUD looks 1 and 2 share a frame with other margins, so the text start, the hover bar and the
// background's last argument depend on this test.
bool DialogueHudLook() { return GetHudLook() == 1 || GetHudLook() == 2; }

// Positions in this window are in UI units; these two turn them into screen pixels, here only for
// the log line in Rebuild.
int DialoguePixelX(int x) { return static_cast<int>(static_cast<float>(x) * client::UiScaleX); }
int DialoguePixelY(int y) { return static_cast<int>(static_cast<float>(y) * client::UiScaleY); }

bool IsGensNpc(int npc) { return npc == kGensNpcFirst || npc == kGensNpcSecond; }

// Wraps text into at most maxRows rows by way of one flat buffer in which each row owns a slot of
// 64 bytes, so row r starts at byte 64 * r. A null text or a row limit of zero or less gives an
// empty list, which callers treat as nothing to show.
std::vector<std::string> DialogueRows(const char* text, int maxRows, bool leadingSpace) {
  std::vector<std::string> rows;
  if (text == nullptr || maxRows <= 0) return rows;
  std::vector<char> buffer(static_cast<size_t>(maxRows) * 64, 0);
  const int count = WrapTextToRows(text, buffer.data(), maxRows, 64, kDialogueWrapWidth, leadingSpace, ';');
  for (int r = 0; r < count; ++r) rows.emplace_back(buffer.data() + static_cast<size_t>(r) * 64);
  return rows;
}

void SetArrow(CNewUIButton& button, int32_t image) {
  button.ChangeButtonImgState(true, image, false, false, false, 0, 0, 0, 0);
  button.SetSize(17, 18);
}

}  // namespace

// manager_ is set only by a Create that got a manager, so a window that was never created has
// nothing to unregister and leaves the shared image slots alone.
CNewUINPCDialogue::~CNewUINPCDialogue() {
  if (manager_ != nullptr) {
    manager_->RemoveUIObj(this);
    for (const auto& image : kDialogueImages) assets::DeleteBitmap(image.index);
  }
}

// Fails on a null manager before anything is registered or loaded. Otherwise the window is left
// hidden, with its buttons placed by SetPos.
bool CNewUINPCDialogue::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kNpcDialogueWindowId, this);
  for (const auto& image : kDialogueImages)
    assets::LoadBitmap(image.file, image.index, kKitFilterLinear, kKitWrapClampToEdge, true, false);
  SetArrow(textPrev_, kDialogueArrowLeft);
  SetArrow(textNext_, kDialogueArrowRight);
  SetArrow(answerPrev_, kDialogueArrowLeft);
  SetArrow(answerNext_, kDialogueArrowRight);
  close_.ChangeButtonImgState(true, kDialogueExit, false, false, false, 0, 0, 0, 0);
  close_.SetSize(36, 29);
  close_.SetToolTipText(text::GetGlobalText(kDialogueCloseTip), true);
  SetPos(x, y);
  Show(false);
  return true;
}

// The buttons hold absolute positions of their own and must be moved along with the window. Text
// and answer rows need no such step, because their places are worked out from x_ and y_ on each
// use.
void CNewUINPCDialogue::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  textPrev_.SetPos(fx + 131, fy + 165);
  textNext_.SetPos(fx + 153, fy + 165);
  answerPrev_.SetPos(fx + 131, fy + 372);
  answerNext_.SetPos(fx + 153, fy + 372);
  close_.SetPos(fx + 13, fy + 392);
}

int CNewUINPCDialogue::TextLeft() const { return x_ + (DialogueHudLook() ? 20 : 13); }

// Drawing, hovering and clicking share this formula. Row 2, for example, lies at y_ + 207 + 15 * 2
// = y_ + 237.
int CNewUINPCDialogue::AnswerRowTop(int row) const { return y_ + kDialogueAnswerTop + kDialogueRowHeight * row; }

// ---- Dialogue and list ----------------------------------------------------------

void CNewUINPCDialogue::SetDialogue(int dialogue) {
  // The mode has to be set before Rebuild, which reads it to choose between the NPC's answers and
  // the quest list.
  listMode_ = false;
  dialogue_ = dialogue;
  Rebuild();
}

// Keys past the twentieth are dropped. An empty list is valid: the text then becomes the "no
// quests" word and the only row is the one that returns to dialogue 0.
void CNewUINPCDialogue::SetQuestList(const std::vector<uint32_t>& keys) {
  listMode_ = true;
  questKeys_.assign(keys.begin(), keys.begin() + std::min<size_t>(keys.size(), kNpcDialogueMaxQuests));
  Rebuild();
}

// The NPC is checked at the moment of the call, so the quest manager must already hold the right
// NPC index when the points arrive; otherwise they are ignored.
void CNewUINPCDialogue::SetContribution(uint32_t points) {
  if (IsGensNpc(CQuestMng::Instance().GetNpcIndex())) contribution_ = points;
}

// Resets the window to the first page of new content. The row counts must be built before
// LayoutAnswerPages, which reads them. Setting answersEnabled_ here is what lets the player choose
// again after UpdateAnswers has locked the answers.
void CNewUINPCDialogue::Rebuild() {
  SetText();
  if (listMode_) {
    BuildQuestList();
  } else {
    BuildAnswers();
  }
  LayoutAnswerPages();
  answersEnabled_ = true;
  textPrevOn_ = false;
  answerPrevOn_ = false;
  hovered_ = 0;
  ClientLogWrite("[QUEST] NPC %d dialogue %d%s: %d text pages, %d answers; first answer at %d,%d; next page at %d,%d\r\n",
                 CQuestMng::Instance().GetNpcIndex(), dialogue_, listMode_ ? " (quest list)" : "", lastTextPage_ + 1,
                 AnswerCount(), DialoguePixelX(x_ + 60), DialoguePixelY(AnswerRowTop(0) + 7), DialoguePixelX(x_ + 153 + 8),
                 DialoguePixelY(y_ + 165 + 9));
}

void CNewUINPCDialogue::SetText() {
  KitText().SetFont(kKitFontNormal);
  const CQuestMng& quests = CQuestMng::Instance();
  const char* text = listMode_ ? quests.GetWord(questKeys_.empty() ? kNoQuestListWord : kQuestListWord)
                               : quests.GetNpcText(dialogue_);
  textRows_ = DialogueRows(text, kNpcDialogueTextRows, true);
  if (textRows_.empty()) return;
  // Rounds up to whole pages and stores the last page's index: 7 rows give (7 - 1) / 7 = 0, one
  // page, while 15 rows give 14 / 7 = 2, three pages.
  lastTextPage_ = (static_cast<int>(textRows_.size()) - 1) / kNpcDialogueRowsPerPage;
  textPage_ = 0;
  // A text of one page has its end in view at once, so its answers show immediately. A longer one
  // starts with the next arrow on and its answers held back.
  endReached_ = lastTextPage_ < 1;
  textNextOn_ = !(lastTextPage_ < 1);
}

int CNewUINPCDialogue::AppendAnswerRows(const std::string& text) {
  const std::vector<std::string> rows = DialogueRows(text.c_str(), 2, false);
  answerRows_.insert(answerRows_.end(), rows.begin(), rows.end());
  return static_cast<int>(rows.size());
}

// Takes up to ten answers and stops at the first null one, so an answer after a gap would not be
// found. answerRowCounts_ gets one entry per answer, which is how a row is later traced back to
// its answer.
void CNewUINPCDialogue::BuildAnswers() {
  answerRows_.clear();
  answerRowCounts_.clear();
  const CQuestMng& quests = CQuestMng::Instance();
  for (int i = 0; i < 10; ++i) {
    const char* answer = quests.GetNpcAnswerText(dialogue_, i);
    if (answer == nullptr) break;
    char number[16];
    std::snprintf(number, sizeof number, "%d. ", i + 1);
    // The number is put in front before wrapping, so that it counts towards the width of the first
    // row.
    const std::vector<std::string> rows = DialogueRows((number + std::string(answer)).c_str(), 2, false);
    // An answer that would bring the total above 41 rows is left out whole, along with those after
    // it; no answer is stored with only part of its rows.
    if (static_cast<int>(answerRows_.size() + rows.size()) > kNpcDialogueAnswerRows - 1) break;
    answerRows_.insert(answerRows_.end(), rows.begin(), rows.end());
    answerRowCounts_.push_back(static_cast<int>(rows.size()));
  }
}

// Lists the quests in key order and then one more row that returns to the NPC's dialogue. Entry i
// must stay at place i of questKeys_, because ChooseAnswer finds the key by the answer's number.
void CNewUINPCDialogue::BuildQuestList() {
  answerRows_.clear();
  answerRowCounts_.clear();
  const CQuestMng& quests = CQuestMng::Instance();
  const int count = static_cast<int>(questKeys_.size());
  // The loop runs once past the last key on purpose: that extra pass adds the return row. With
  // three quests it becomes number 4, without the [Q] mark.
  for (int i = 0; i <= count; ++i) {
    const char* text = i < count ? quests.GetQuestName(questKeys_[static_cast<size_t>(i)]) : quests.GetWord(kReturnWord);
    if (text == nullptr) break;
    char number[16];
    std::snprintf(number, sizeof number, i < count ? "%d. [Q]" : "%d. ", i + 1);
    int rows = 0;
    // Two rows must still be free before an entry is added, which keeps the total within 42.
    // Twenty quests and the return row, at two rows each, come to exactly that.
    if (static_cast<int>(answerRows_.size()) <= kNpcDialogueAnswerRows - 2) rows = AppendAnswerRows(number + std::string(text));
    answerRowCounts_.push_back(rows);
    if (static_cast<int>(answerRows_.size()) > kNpcDialogueAnswerRows) break;
  }
}

// Fills pages with whole answers, so none is split over two pages. With answers of two rows each,
// five make 10 rows; the sixth would make 12, above the limit of 11, and opens a new page whose
// first is 5. Filling ends when a fifth page would be needed.
void CNewUINPCDialogue::LayoutAnswerPages() {
  // One empty page is there from the start, so back() here and the lookup by answerPage_ elsewhere
  // stay valid even without answers.
  pages_.assign(1, AnswerPage{});
  for (int a = 0; a < AnswerCount(); ++a) {
    const int rows = answerRowCounts_[static_cast<size_t>(a)];
    if (pages_.back().rows + rows > kNpcDialogueRowsPerAnswerPage) {
      if (static_cast<int>(pages_.size()) == kNpcDialogueAnswerPages) break;
      pages_.push_back(AnswerPage{a, 0, 0});
    }
    pages_.back().count += 1;
    pages_.back().rows += rows;
  }
  answerPage_ = 0;
  answerNextOn_ = pages_.size() > 1;
}

// ---- Window steps ---------------------------------------------------------------

void CNewUINPCDialogue::OpeningProcess() {
  RecordWindowStep(kNpcDialogueWindowId, true);
  // Opening starts at dialogue 0 and leaves list mode, so a quest list has to be set after this
  // step to be seen.
  SetDialogue(0);
  audio::PlaySoundEffect(kDialogueOpenSound);
}

// Besides telling the server, this drops the dialogue, points and list mode, so that points from
// one NPC do not carry over to the next talk.
bool CNewUINPCDialogue::ClosingProcess() {
  RecordWindowStep(kNpcDialogueWindowId, false);
  dialogue_ = 0;
  contribution_ = 0;
  listMode_ = false;
  network::SendRequestCloseWindow();
  audio::PlaySoundEffect(kDialogueClickSound);
  return true;
}

// Goes through the window system by id; the server message and the resets are in ClosingProcess,
// not here.
void CNewUINPCDialogue::Hide() {
  if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(kNpcDialogueWindowId);
}

// ---- Drawing --------------------------------------------------------------------

bool CNewUINPCDialogue::Render() {
  KitDraw().EnableAlphaTestWhite();
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  RenderWindowBackground(x, y, 1, DialogueHudLook() ? 191.0f : 188.0f);
  // pages_ is empty until the first Rebuild. The conditional yields a temporary AnswerPage, a copy
  // in the second case, and binding it to a const reference keeps it alive to the end of the
  // method.
  const AnswerPage& page = pages_.empty() ? AnswerPage{} : pages_[static_cast<size_t>(answerPage_)];
  if (endReached_ && hovered_ > 0) {
    int before = 0;
    // hovered_ counts from 1, with 0 for none, so the answer's index is hovered_ - 1. On a page
    // whose first is 5, hovered_ 8 adds up the rows of answers 5 and 6; if those are 2 and 1, the
    // bar starts at row 3.
    for (int a = page.first; a < hovered_ - 1; ++a) before += answerRowCounts_[static_cast<size_t>(a)];
    const int rows = answerRowCounts_[static_cast<size_t>(hovered_ - 1)];
    KitDraw().SetColor(0.5f, 0.7f, 0.3f, 0.5f);
    KitDraw().ColorRect(x + (DialogueHudLook() ? 18.0f : 11.0f), static_cast<float>(AnswerRowTop(before)),
                        DialogueHudLook() ? 154.0f : 168.0f, static_cast<float>(kDialogueRowHeight * rows), 0.0f, 0,
                        true);
    KitDraw().EnableAlphaTestWhite();
  }
  IKitTextRenderer& text = KitText();
  text.SetBgColor(0);
  text.SetFont(kKitFontBold);
  text.SetTextColor(0xFFF0FF96u);
  text.RenderText(x_, y_ + 2, CQuestMng::Instance().GetNpcName().c_str(), kDialogueWidth, 21, 3);
  text.SetFont(kKitFontNormal);
  text.SetTextColor(kDialogueTextColour);
  for (int r = 0; r < kNpcDialogueRowsPerPage; ++r) {
    // Page 1 starts at row 7, page 2 at row 14. The last page may be short, so the loop ends as
    // soon as the rows run out.
    const size_t row = static_cast<size_t>(textPage_ * kNpcDialogueRowsPerPage + r);
    if (row >= textRows_.size()) break;
    text.RenderText(TextLeft(), y_ + 59 + kDialogueRowHeight * r, textRows_[row].c_str(), 0, 0, 1);
  }
  if (endReached_) {
    int first = 0;
    // page.first is an answer's index while answerRows_ is indexed by row, so the rows of the
    // earlier pages' answers are added up: five answers of two rows put the page's first row at
    // 10.
    for (int a = 0; a < page.first; ++a) first += answerRowCounts_[static_cast<size_t>(a)];
    for (int r = 0; r < page.rows; ++r) {
      const size_t row = static_cast<size_t>(first + r);
      if (row >= answerRows_.size()) break;
      text.RenderText(TextLeft(), AnswerRowTop(r), answerRows_[row].c_str(), 0, 0, 1);
    }
  }
  const int npc = CQuestMng::Instance().GetNpcIndex();
  // Without a hero the family counts as 0, which matches neither NPC, and the points bar is not
  // drawn.
  const int family = world::Hero != nullptr ? world::Hero->GensFamily : 0;
  if ((npc == kGensNpcFirst && family == 1) || (npc == kGensNpcSecond && family == 2)) {
    RenderImage(kDialogueGensBar, x + 11, y + 27, 168, 18);
    std::string points = text::FormatTextArgs(text::GetGlobalText(kGensPointsText), {static_cast<int64_t>(contribution_)});
    if (points.size() > 127) points.resize(127);
    text.SetTextColor(kDialogueTextColour);
    text.RenderText(x_, y_ + 30, points.c_str(), kDialogueWidth, 0, 3);
  }
  // The same flags decide in UpdateMouseEvent whether an arrow is asked for clicks, so an arrow
  // that is not drawn does not react.
  if (textPrevOn_) textPrev_.Render();
  if (textNextOn_) textNext_.Render();
  if (endReached_ && answerPrevOn_) answerPrev_.Render();
  if (endReached_ && answerNextOn_) answerNext_.Render();
  close_.Render();
  KitDraw().DisableAlphaBlend();
  return true;
}

// ---- Mouse and keys -------------------------------------------------------------

bool CNewUINPCDialogue::UpdateMouseEvent() {
  // Runs ahead of the early returns below, so that the origin of a press is tracked even in a
  // frame that another control uses up. The method returns false for a handled click and also
  // while the pointer is anywhere over the window.
  press_.Update();
  // A zone of 13 by 12 units in the top right corner closes the window as well, on the press
  // itself.
  const bool corner =
      IsKeyPress(kKeyLeftButton) && CheckMouseIn(static_cast<float>(x_ + 169), static_cast<float>(y_ + 7), 13, 12);
  if (close_.UpdateMouseEvent() || corner) {
    Hide();
    return false;
  }
  if (textNextOn_ && textNext_.UpdateMouseEvent()) {
    textPage_ = std::min(textPage_ + 1, lastTextPage_);
    // endReached_ is only ever switched on here, not off by paging back, so the answers stay
    // available while the player rereads earlier pages.
    if (textPage_ == lastTextPage_ && !endReached_) {
      endReached_ = true;
      ClientLogWrite("[QUEST] NPC dialogue %d: its answers show\r\n", dialogue_);
    }
    textNextOn_ = textPage_ < lastTextPage_;
    textPrevOn_ = true;
    audio::PlaySoundEffect(kDialogueClickSound);
    return false;
  }
  if (textPrevOn_ && textPrev_.UpdateMouseEvent()) {
    textPage_ = std::max(textPage_ - 1, 0);
    textPrevOn_ = textPage_ > 0;
    textNextOn_ = true;
    audio::PlaySoundEffect(kDialogueClickSound);
    return false;
  }
  const int lastAnswerPage = static_cast<int>(pages_.size()) - 1;
  if (endReached_ && answerNextOn_ && answerNext_.UpdateMouseEvent()) {
    answerPage_ = std::min(answerPage_ + 1, lastAnswerPage);
    answerNextOn_ = answerPage_ < lastAnswerPage;
    answerPrevOn_ = true;
    audio::PlaySoundEffect(kDialogueClickSound);
    return false;
  }
  if (endReached_ && answerPrevOn_ && answerPrev_.UpdateMouseEvent()) {
    answerPage_ = std::max(answerPage_ - 1, 0);
    answerPrevOn_ = answerPage_ > 0;
    answerNextOn_ = true;
    audio::PlaySoundEffect(kDialogueClickSound);
    return false;
  }
  // UpdateAnswers returns false only when an answer was chosen; mere hovering falls through to the
  // window test below.
  if (endReached_ && answersEnabled_ && !UpdateAnswers()) return false;
  return !CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kDialogueWidth, kDialogueHeight);
}

// Walks down the shown page, adding up row heights, to find the answer under the pointer. hovered_
// is left as it was when the pointer is over none of them.
bool CNewUINPCDialogue::UpdateAnswers() {
  if (pages_.empty()) return true;
  const AnswerPage& page = pages_[static_cast<size_t>(answerPage_)];
  int top = AnswerRowTop(0);
  for (int a = page.first; a < page.first + page.count; ++a) {
    const int height = kDialogueRowHeight * answerRowCounts_[static_cast<size_t>(a)];
    // An entry may have no rows at all; its height is then 0 and it can be neither hovered nor
    // clicked.
    if (height > 0 && CheckMouseIn(static_cast<float>(x_ + 11), static_cast<float>(top), 169, static_cast<float>(height))) {
      hovered_ = a + 1;
      if (!press_.ReleasedIn(static_cast<float>(x_ + 11), static_cast<float>(top), 169, static_cast<float>(height)))
        return true;
      // The lock must come before ChooseAnswer. A new dialogue unlocks the answers again in
      // Rebuild, and locking afterwards would leave that dialogue dead to clicks. After a server
      // action the lock stays, which stops a second click from sending the request twice.
      answersEnabled_ = false;
      // This may rebuild pages_ and leave the page reference dangling, so the loop must be left
      // without using it again.
      ChooseAnswer(a + 1);
      audio::PlaySoundEffect(kDialogueClickSound);
      return false;
    }
    top += height;
  }
  return true;
}

// answer counts from 1 over all pages, as in the numbers shown. In list mode with three quests,
// answer 2 sends questKeys_[1] and answer 4, past the last key, goes back to dialogue 0.
void CNewUINPCDialogue::ChooseAnswer(int answer) {
  if (listMode_) {
    if (answer > static_cast<int>(questKeys_.size())) {
      SetDialogue(0);
    } else {
      network::SendNpcDialogueAnswer(questKeys_[static_cast<size_t>(answer - 1)], answer);
    }
    return;
  }
  const int result = CQuestMng::Instance().GetNpcAnswerResult(dialogue_, answer - 1);
  // A result of 12 opens dialogue 12, 903 sends a request to the server, and 950, having no case
  // below, opens dialogue 999.
  if (result <= kDialogueActionFloor) {
    SetDialogue(result);
    return;
  }
  switch (result) {
    case 901: network::SendNpcDialogueAction901(); break;
    // Of the actions here only this one also closes the window, after its request has gone out.
    case 902:
      network::SendNpcDialogueAction902();
      Hide();
      break;
    case 903: network::SendNpcGensRequest(1); break;
    case 904: network::SendNpcGensRequest(2); break;
    case 905: network::SendNpcGensRequest3(); break;
    case 906: network::SendNpcGensRequest2(1); break;
    case 907: network::SendNpcGensRequest2(2); break;
    default: SetDialogue(kUnknownActionDialogue); break;
  }
}

bool CNewUINPCDialogue::UpdateKeyEvent() {
  if (IsVisible() && IsKeyPress(static_cast<int>(client::platform::VK_ESCAPE))) {
    Hide();
    return false;
  }
  return true;
}

// Keeps the distance to the right screen edge and leaves y alone: at a width of 640 and x_ 450
// that distance is 190, so a width of 800 gives x 610.
void CNewUINPCDialogue::Rescale(double oldWidth, double) {
  const int fromRight = static_cast<int>(oldWidth) - x_;
  SetPos(static_cast<int>(client::GetScreenWidth()) - fromRight, y_);
}

// The cast also gives null when the window under this id is of another type, so callers have one
// null check for both cases.
CNewUINPCDialogue* GetNpcDialogueWindow() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  return system != nullptr ? dynamic_cast<CNewUINPCDialogue*>(system->GetWindow(kNpcDialogueWindowId)) : nullptr;
}

void RegisterNpcDialogueWindow() {
  // Only stores a maker; the window comes into being when the maker is called. Create's result
  // goes out through created, and the window is handed over even if it is false.
  SetWindowMaker(kNpcDialogueWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUINPCDialogue>();
    created = window->Create(manager, static_cast<int>(client::GetScreenWidth()) - kDialogueWidth, 0);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
}

}  // namespace qx::ui
