// The NPC dialogue window (73): the NPC's line from the quest manager's
// dialogue table, paged seven rows at a time, then up to ten numbered
// answers on up to four answer pages. An answer leads to another dialogue of
// the NPC or asks the server for an action; the same window lists the quests
// the NPC offers and serves the two Gens family NPCs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/StubWindows.h"
#include "ui/kit/LeftPressOrigin.h"
#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {

class CNewUIObjManager;

inline constexpr unsigned kNpcDialogueWindowId = 73;
inline constexpr int kNpcDialogueTextRows = 35;
inline constexpr int kNpcDialogueRowsPerPage = 7;
inline constexpr int kNpcDialogueAnswerRows = 42;
inline constexpr int kNpcDialogueAnswerPages = 4;
inline constexpr int kNpcDialogueRowsPerAnswerPage = 11;
inline constexpr int kNpcDialogueMaxQuests = 20;

class CNewUINPCDialogue : public CNewUIObj, public INewUIWindowSteps {
 public:
  // One page of answers: the first answer on it, how many, their rows.
  struct AnswerPage {
    int first = 0;
    int count = 0;
    int rows = 0;
  };

  CNewUINPCDialogue() = default;
  ~CNewUINPCDialogue() override;

  bool Create(CNewUIObjManager* manager, int x, int y);
  void SetPos(int x, int y);

  void SetDialogue(int dialogue);
  void SetQuestList(const std::vector<uint32_t>& keys);
  // Kept only while the NPC is one of the two Gens NPCs.
  void SetContribution(uint32_t points);

  // ---- What the window holds (tests and the log) ----
  const std::vector<std::string>& TextRows() const { return textRows_; }
  int TextPage() const { return textPage_; }
  int LastTextPage() const { return lastTextPage_; }
  bool EndReached() const { return endReached_; }
  const std::vector<std::string>& AnswerRows() const { return answerRows_; }
  int AnswerCount() const { return static_cast<int>(answerRowCounts_.size()); }
  const std::vector<AnswerPage>& AnswerPages() const { return pages_; }
  int AnswerPageShown() const { return answerPage_; }
  int HoveredAnswer() const { return hovered_; }
  bool AnswersEnabled() const { return answersEnabled_; }
  bool ListMode() const { return listMode_; }
  int Dialogue() const { return dialogue_; }
  uint32_t Contribution() const { return contribution_; }
  bool TextNextEnabled() const { return textNextOn_; }
  bool AnswerNextEnabled() const { return answerNextOn_; }

  void OpeningProcess() override;
  bool ClosingProcess() override;

  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 3.1f; }
  void Rescale(double oldWidth, double oldHeight) override;

 private:
  // Where the left press began: an answer row clicks on a release over the row it began on.
  LeftPressOrigin press_;
  void Rebuild();
  void SetText();
  void BuildAnswers();
  void BuildQuestList();
  void LayoutAnswerPages();
  // Appends an answer's rows (at most two) and returns how many it took.
  int AppendAnswerRows(const std::string& text);
  bool UpdateAnswers();
  void ChooseAnswer(int answer);
  void Hide();
  int TextLeft() const;
  // The top of the shown answer page's row (UI units).
  int AnswerRowTop(int row) const;

  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0, y_ = 0;
  CNewUIButton textPrev_, textNext_, answerPrev_, answerNext_, close_;
  bool textPrevOn_ = false, textNextOn_ = false, answerPrevOn_ = false, answerNextOn_ = false;

  std::vector<std::string> textRows_;
  int textPage_ = 0, lastTextPage_ = 0;
  bool endReached_ = false;

  std::vector<std::string> answerRows_;
  std::vector<int> answerRowCounts_;
  std::vector<AnswerPage> pages_;
  int answerPage_ = 0;
  int hovered_ = 0;
  bool answersEnabled_ = false;

  bool listMode_ = false;
  int dialogue_ = 0;
  std::vector<uint32_t> questKeys_;
  uint32_t contribution_ = 0;
};

// The window created under id 73, or null.
CNewUINPCDialogue* GetNpcDialogueWindow();
// Makes the NPC dialogue window 73 of the window system.
void RegisterNpcDialogueWindow();

}  // namespace qx::ui
