// A recording fake of the login-flow windows built elsewhere, registered for
// one test's lifetime: each window is a plain kit window of a fixed size
// (its create step records its name and rebuilds it), and every other
// operation appends a line to the log.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "scenes/winkit/LoginFlowWindows.h"
#include "scenes/winkit/Win.h"

namespace qx::test {

inline const char* LoginFlowWindowName(qx::scenes::LoginFlowWindow which) {
  using qx::scenes::LoginFlowWindow;
  // There is no default label, so a compiler that warns about unhandled enumerators can point out
  // a newly added window; the "?" answers for values no case names.
  switch (which) {
    case LoginFlowWindow::kSysMenu: return "SysMenu";
    case LoginFlowWindow::kOption: return "Option";
    case LoginFlowWindow::kLoginMain: return "LoginMain";
    case LoginFlowWindow::kServerSel: return "ServerSel";
    case LoginFlowWindow::kLogin: return "Login";
    case LoginFlowWindow::kCharSelMain: return "CharSelMain";
    case LoginFlowWindow::kCharMake: return "CharMake";
    case LoginFlowWindow::kServerMsg: return "ServerMsg";
    case LoginFlowWindow::kCredits: return "Credits";
  }
  return "?";
}

// Operations go to the log, while questions such as IsClassicInputMode are answered from public
// fields without a line. Copying is deleted because the registration holds this object's address.
class RecordingLoginFlowWindows final : public qx::scenes::ILoginFlowWindows {
 public:
  struct Size {
    int width;
    int height;
  };

  RecordingLoginFlowWindows() {
    using qx::scenes::LoginFlowWindow;
    // The sizes only need to differ, so placements can be told apart.
    sizes_ = {{LoginFlowWindow::kSysMenu, {200, 150}},   {LoginFlowWindow::kOption, {220, 160}},
              {LoginFlowWindow::kLoginMain, {300, 40}},  {LoginFlowWindow::kServerSel, {400, 300}},
              {LoginFlowWindow::kLogin, {320, 180}},     {LoginFlowWindow::kCharSelMain, {500, 60}},
              {LoginFlowWindow::kCharMake, {454, 406}},  {LoginFlowWindow::kServerMsg, {250, 80}},
              {LoginFlowWindow::kCredits, {300, 300}}};
    // The window objects exist before CreateWindow gives them a size, and a rebuild calls Create
    // on the same object, so a pointer from Window() stays good until Drop or the end of the fake.
    for (const auto& [which, size] : sizes_) windows_[which] = std::make_unique<qx::scenes::CWin>();
    // Comes last, so the fake is registered only once both maps are filled.
    qx::scenes::SetLoginFlowWindows(this);
  }
  // Unregisters while the windows are still alive, since members are destroyed after this body.
  ~RecordingLoginFlowWindows() override { qx::scenes::SetLoginFlowWindows(nullptr); }
  RecordingLoginFlowWindows(const RecordingLoginFlowWindows&) = delete;
  RecordingLoginFlowWindows& operator=(const RecordingLoginFlowWindows&) = delete;

  // Returns null for a window taken out with Drop, the case a caller has to handle when a window
  // is not built.
  qx::scenes::CWin* Window(qx::scenes::LoginFlowWindow which) override {
    auto it = windows_.find(which);
    return it != windows_.end() ? it->second.get() : nullptr;
  }
  // For tests that know the window is there: at() throws std::out_of_range after a Drop, where
  // Window() returns null.
  qx::scenes::CWin& Win(qx::scenes::LoginFlowWindow which) { return *windows_.at(which); }
  void CreateWindow(qx::scenes::LoginFlowWindow which) override {
    // Logged before the lookups, so the line is there even if the window was dropped and at()
    // throws. For kLogin it reads "Create Login", and the window is then made 320 by 180.
    Log(std::string("Create ") + LoginFlowWindowName(which));
    const Size size = sizes_.at(which);
    windows_.at(which)->Create(size.width, size.height, qx::scenes::kWinNoBackground);
  }
  // Leaves the window out, as if it were not built.
  void Drop(qx::scenes::LoginFlowWindow which) { windows_.erase(which); }

  void CreateInfoBalloons() override { Log("CreateInfoBalloons"); }
  void ReleaseInfoBalloons() override { Log("ReleaseInfoBalloons"); }
  void RefreshInfoBalloons(bool selection) override {
    Log(std::string("RefreshInfoBalloons ") + (selection ? "1" : "0"));
  }
  void RenderInfoBalloons() override { Log("RenderInfoBalloons"); }
  bool RefreshSelectionButtons() override {
    Log("RefreshSelectionButtons");
    // The answer is whatever the test put in the field; the call does not change it.
    return refreshAnswer;
  }
  void ResetCharMakeForOpen(int mode) override { Log("ResetCharMakeForOpen " + std::to_string(mode)); }
  bool SelectedCharacterName(std::string& name) override {
    // An empty selectedName stands for no selection: the result is false and the caller's string
    // is left untouched.
    if (selectedName.empty()) return false;
    name = selectedName;
    return true;
  }
  void DropSelectedCharacter() override {
    Log("DropSelectedCharacter");
    // From here SelectedCharacterName answers false until the test sets a name again.
    selectedName.clear();
  }
  void BeginDeletionInput() override { Log("BeginDeletionInput"); }
  void EndDeletionInput() override { Log("EndDeletionInput"); }
  bool IsClassicInputMode() override { return classicInputMode; }
  void FocusLoginBox(bool password) override { Log(password ? "FocusLoginBox password" : "FocusLoginBox account"); }
  void AddServerMessage(const std::string& text) override { Log("AddServerMessage " + text); }
  int SelectedServerPvpKind() override { return pvpKind; }
  void SetRatingMarksState(int state) override { Log("RatingMarksState " + std::to_string(state)); }
  void SetRatingMarksVisible(bool visible) override {
    Log(std::string("RatingMarksVisible ") + (visible ? "1" : "0"));
  }

  // The lines logged since the last call, and empties the log.
  std::vector<std::string> Take() {
    // The swap leaves log empty, so two calls in a row never return the same line twice.
    std::vector<std::string> taken;
    taken.swap(log);
    return taken;
  }

  std::vector<std::string> log;
  std::string selectedName;
  bool refreshAnswer = true;
  bool classicInputMode = true;
  int pvpKind = 0;

 private:
  void Log(const std::string& line) { log.push_back(line); }

  // Drop does not touch the sizes, so only windows_ tells whether a window is present.
  std::map<qx::scenes::LoginFlowWindow, Size> sizes_;
  std::map<qx::scenes::LoginFlowWindow, std::unique_ptr<qx::scenes::CWin>> windows_;
};

}  // namespace qx::test
