// The hero's quest book (window 4) in three tabs: the current quests of the
// quest manager, one numbered line each, with the selected quest's name,
// summary, requirements and rewards and the buttons that open its progress
// window or give it up; the classic class quest of the session; and the two
// event counters. The manager hands it the list after every change, open or
// not; it registers itself as the quest windows' service while it lives.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/QuestMng.h"
#include "ui/StubWindows.h"
#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIWindow.h"
#include "ui/kit/QuestListBoxes.h"

namespace qx::ui {

class CNewUIObjManager;

inline constexpr unsigned kMyQuestWindowId = 4;
inline constexpr int kMyQuestWindowWidth = 190;
inline constexpr int kMyQuestWindowHeight = 429;
inline constexpr int kMyQuestTabCount = 3;

// One line of the quest list as the book numbered it.
struct MyQuestBookLine {
  uint32_t key = 0;
  std::string text;  // "%d.%s", at most 63 bytes
};

// One row of the selected quest's contents, in the order added.
struct MyQuestContentsRow {
  int font = 1;  // the kit's font code
  uint32_t colour = 0;
  int alignment = 1;
  std::string text;
};

// The give-up button asks for the confirmation box with the selected key;
// the message boxes register the opener.
void SetQuestGiveUpBoxOpener(std::function<void(uint32_t key)> opener);

class CNewUIMyQuestInfoWindow : public CNewUIObj, public INewUIWindowSteps, public IQuestWindowServices {
 public:
  CNewUIMyQuestInfoWindow();
  ~CNewUIMyQuestInfoWindow() override;

  bool Create(CNewUIObjManager* manager, int x, int y);
  void SetPos(int x, int y);

  // ---- The quest manager's calls ----
  void SetMyQuestList(const std::vector<uint32_t>& keys) override;
  // The progress window of the step (68 or 69) shows it; both close at the end.
  void ShowQuestProgress(uint32_t key, int window) override;
  void CloseQuestProgressWindows() override;

  // The detail of the selected quest arrived: its requirement and reward
  // lines follow the summary, when its step has no answers.
  void ShowSelectedQuestDetail();
  void ClearSelection();
  uint32_t GetSelectedQuestKey();
  void EnableOpenButton(bool enabled);
  void EnableGiveUpButton(bool enabled);

  int CurrentTab() const { return tab_; }
  bool OpenEnabled() const { return openOn_; }
  bool GiveUpEnabled() const { return giveUpOn_; }
  const std::vector<MyQuestBookLine>& Lines() const { return lines_; }
  // The selected quest's rows, in the order added.
  const std::vector<MyQuestContentsRow>& ContentsRows() const { return contentRows_; }
  // Their texts alone.
  std::vector<std::string> Contents() const;
  // The rows shown when there is nothing else to show.
  const std::vector<std::string>& MessageRows() const { return messageRows_; }

  void OpeningProcess() override;
  bool ClosingProcess() override;

  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 3.3f; }
  void Rescale(double oldWidth, double oldHeight) override;

 private:
  void ShowQuestSummary();
  void AddContentsRow(int font, uint32_t colour, int alignment, const std::string& text);
  void ClearContents();
  void SetMessage(int textNumber);
  void ChooseTab(int tab);
  void RenderFrame();
  void RenderTabs();
  void RenderCurrentQuests();
  void RenderClassicQuest();
  void RenderCounters();
  void Hide();

  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0, y_ = 0;
  int tab_ = 0;
  CNewUIButton close_, open_, giveUp_;
  bool openOn_ = false, giveUpOn_ = false;
  CUICurQuestListBox questList_;
  CUIQuestContentsListBox contents_;
  std::vector<MyQuestBookLine> lines_;
  std::vector<MyQuestContentsRow> contentRows_;
  std::vector<std::string> messageRows_;
};

// The quest book of the window system, or null.
CNewUIMyQuestInfoWindow* GetMyQuestInfoWindow();
// Makes the quest book window 4 of the window system.
void RegisterMyQuestInfoWindow();

}  // namespace qx::ui
