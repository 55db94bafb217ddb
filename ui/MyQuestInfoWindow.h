// The hero's quest book (window 4): the current quests of the quest manager,
// one numbered line each, and the selected quest's name and summary. The
// manager hands it the list after every change, open or not; it registers
// itself as the quest windows' service while it lives.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/QuestMng.h"
#include "ui/StubWindows.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {

class CNewUIObjManager;

inline constexpr unsigned kMyQuestWindowId = 4;
inline constexpr int kMyQuestWindowWidth = 190;
inline constexpr int kMyQuestWindowHeight = 429;
inline constexpr int kMyQuestLineHeight = 13;
inline constexpr int kMyQuestListRows = 8;  // 105 high

// One line of the quest list (the list box of ui/kit keeps its own row record).
struct MyQuestBookLine {
  uint32_t key = 0;
  std::string text;  // "%d.%s", at most 63 bytes
};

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

  void ClearSelection();
  uint32_t GetSelectedQuestKey() const;
  const std::vector<MyQuestBookLine>& Lines() const { return lines_; }
  // The selected quest's name and summary rows (empty when none is selected).
  const std::vector<std::string>& Contents() const { return contents_; }
  // The rows shown when there is no quest.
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
  void SelectLine(int line);
  void ShowQuestSummary();
  void SetMessage(int textNumber);
  void Hide();

  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0, y_ = 0;
  int listX_ = 0, listY_ = 0;
  std::vector<MyQuestBookLine> lines_;
  int selected_ = -1;
  std::vector<std::string> contents_;
  std::vector<std::string> messageRows_;
};

// Makes the quest book window 4 of the window system.
void RegisterMyQuestInfoWindow();

}  // namespace qx::ui
