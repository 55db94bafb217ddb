/*
 * Drives the login flow's windows without a display: a fixture resets the shared settings, saved
 * list and window manager, builds the windows, then feeds cursor, key and posted messages and
 * steps the manager by 16 ms updates. Logins end in a recording sender rather than on a network,
 * so the tests compare what was sent, kept and logged. The wait code ties it together: 2 lets a
 * login go out, sending sets it to 19, and a further login needs it put back to 2. Server answers
 * are played by calling LoginAnswered directly. The server-line tests at the end need neither
 * windows nor the fixture.
 */
#include "scenes/login/LoginWin.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/Preferences.h"
#include "app/RegistryKeys.h"
#include "net/LoginFlowState.h"
#include "platform/ClientLogFile.h"
#include "platform/MessageQueue.h"
#include "platform/RegistryStore.h"
#include "platform/UserSecretKey.h"
#include "platform/WindowDispatch.h"
#include "scenes/LoginFlowServices.h"
#include "scenes/SavedAccountList.h"
#include "scenes/SceneState.h"
#include "scenes/UIMng.h"
#include "scenes/login/SavedLoginPanel.h"
#include "scenes/login/ServerListManager.h"
#include "scenes/login/ServerSelectModel.h"
#include "scenes/login/ServerSelectPanel.h"
#include "scenes/winkit/LoginFlowWindows.h"
#include "tests/scenes/WinKitTestSupport.h"
#include "tests/support/FakeClockService.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TempRegistry.h"
#include "tests/support/TestCaseName.h"
#include "text/GlobalText.h"
#include "ui/TextInputBox.h"
#include "ui/TextInputEditControl.h"

namespace qx::scenes {
namespace login_win_test {

struct SentLogin {
  std::string account;
  std::string password;
};

// Registers itself as the login sender for its lifetime and clears the registration when
// destroyed, so a test can have one of these at a time.
class RecordingLoginSender final : public ILoginRequestSender {
 public:
  RecordingLoginSender() { SetLoginRequestSender(this); }
  ~RecordingLoginSender() override { SetLoginRequestSender(nullptr); }
  // Leaves the wait code at 19, as for a login still unanswered. A test that wants a second login
  // must set the code back to 2 first, or RequestLogin sends nothing.
  void SendLogin(const std::string& account, const std::string& password, uint8_t) override {
    sent.push_back({account, password});
    LoginWaitCode() = 19;
  }
  void ReturnToConnectServer() override { ++returns; }
  // Keeps the account alone; the password argument is dropped.
  void KeepReconnectCredentials(const std::string& account, const std::string&) override { kept.push_back(account); }
  std::vector<SentLogin> sent;
  std::vector<std::string> kept;
  int returns = 0;
};

// Holds the process-wide state in a known condition for one test: constructor and destructor both
// reset the manager, the saved list and the pending automatic login, so neither an earlier nor a
// later test shares them.
class LoginWinFixture : public winkittest::WinKitFixture {
 protected:
  LoginWinFixture() : manager(CUIMng::GetInstance()) {
    ::ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    // Gives the two texts recognisable values, "T403" and "T404".
    for (int id : {403, 404}) text::MainTextTable().Replace(id, "T" + std::to_string(id));
    client::g_Preferences.SaveAccount = 1;
    client::g_Preferences.AccountId = {};
    // The switch, like AccountId above, has to be set before CreateLoginWindows, since the windows
    // take both up in Create. A test that changes either one later calls Login().Create() again.
    SavedLoginSwitch() = true;
    GetSavedAccounts().Clear();
    GetSavedAccounts().AnswerHeld(false);
    ClearPendingAutoLogin();
    // Windows left in the singleton manager are released before the reset, and the new ones are
    // created on the clean state.
    manager.ReleaseAll();
    manager.ResetState();
    manager.CreateLoginWindows();
    // Code 2 is the state in which RequestLogin may send; it is set last so that building the
    // windows cannot leave another value.
    LoginWaitCode() = 2;
    network::g_iLoginState = 0;
  }
  // This body runs before the members are destroyed, so the windows are released while the sender,
  // the clock and the temporary registry and folder still exist. The user key file is deleted as
  // well, so the next test starts without it.
  ~LoginWinFixture() override {
    manager.ReleaseAll();
    manager.ResetState();
    text::MainTextTable().Clear();
    GetSavedAccounts().Clear();
    GetSavedAccounts().AnswerHeld(false);
    ClearPendingAutoLogin();
    LoginWaitCode() = 0;
    std::remove(client::platform::UserSecretKeyPath().c_str());
  }
  // Looks the window up on every call instead of keeping a pointer, and the cast relies on kLogin
  // being registered as a CLoginWin.
  CLoginWin& Login() { return *static_cast<CLoginWin*>(GetLoginFlowWindows().Window(LoginFlowWindow::kLogin)); }
  std::string Log() { return folder_.ReadText("QxError.log"); }
  // Reads the whole log file again and counts the line's occurrences; searching on from at + 1
  // steps past the last hit. The log grows throughout a test, so callers compare with an earlier
  // count rather than with a fixed number.
  size_t CountTakesInput() {
    const std::string log = Log();
    size_t count = 0;
    for (size_t at = log.find("> Login window takes input."); at != std::string::npos;
         at = log.find("> Login window takes input.", at + 1))
      ++count;
    return count;
  }
  // Shows the window and runs one update with the cursor at the corner and no button down, so no
  // control is hit. It does not draw: the focus that the first drawing sets is still pending until
  // the test calls RenderControls.
  void ShowLogin() {
    manager.ShowWin(&Login());
    Frame(0, 0, false);
    manager.Update(16.0);
  }
  // Replaces the boxes' texts directly, without key messages; TypeLetters is the way through the
  // message queue.
  void Type(const char* account, const char* password) {
    Login().GetAccountBox()->SetText(account);
    Login().GetPasswordBox()->SetText(password);
  }
  // Aims 3 pixels inside the sprite's top left corner and gives the press and the release an
  // update each, so the window sees both edges of the click.
  void Click(const CSprite& target) {
    const int x = static_cast<int>(target.Left()) + 3;
    const int y = static_cast<int>(target.Top()) + 3;
    Frame(x, y, true);
    manager.Update(16.0);
    Frame(x, y, false);
    manager.Update(16.0);
  }
  // The key is down for exactly one update and released afterwards, so a second call with the same
  // key counts as a new press.
  void PressAndUpdate(int vk) {
    Frame(0, 0, false);
    PressKey(vk);
    manager.Update(16.0);
    ReleaseKey(vk);
  }
  // The edit controls' posted messages (their selection among them), as the message loop delivers them.
  // Letters as the main window gets them, through the message loop, behind what is already queued.
  static void TypeLetters(const ui::CUITextInputBox& box, std::string_view letters) {
    // This only queues: the box's text is unchanged until DeliverPostedMessages runs. The cast to
    // unsigned char keeps a letter above 0x7F from being sign-extended into a different character
    // code.
    for (const char c : letters)
      client::platform::PostWindowMessage(box.GetNativeControl()->ParentHandle(), client::platform::WM_CHAR,
                                          static_cast<unsigned char>(c), 0);
  }
  // Runs until the queue is empty, so messages that a handler posts to it meanwhile are delivered
  // too.
  static void DeliverPostedMessages() {
    client::platform::WindowMessage message;
    while (client::platform::MainMessageQueue().Take(message)) client::platform::DispatchWindowMessage(message);
  }
  // Gives the account names in the list's own order, which lets a test compare content and order
  // at once.
  static std::vector<std::string> SavedNames() {
    std::vector<std::string> names;
    for (const SavedLogin& entry : GetSavedAccounts().GetEntries()) names.push_back(entry.account);
    return names;
  }

  // Members are built in this order before the constructor body and destroyed in reverse after the
  // destructor body. The constructor can therefore open its log inside folder_ at once, and the
  // sender is unregistered before the folder, registry and platform go.
  test::FakePlatformApp app_{test::AppSlot::kRegister};
  test::TempRegistry registry_;
  test::TempGameFolder folder_;
  test::FakeClockService clock_;
  RecordingLoginSender sender;
  CUIMng& manager;
};

// One refused input: the popup code it must open, and whether OK has to return to the password box
// (1) or the account box (0).
struct EmptyFieldCase {
  std::string name;
  const char* account;
  const char* password;
  int popup;
  bool passwordFocused;
};

class LoginWinEmptyFieldTest : public LoginWinFixture, public ::testing::WithParamInterface<EmptyFieldCase> {};

// RequestLogin hides the window before it opens the popup, and the popup's code decides in OnOK
// which box gets the focus: 100 leads to box 0, 101 to box 1.
TEST_P(LoginWinEmptyFieldTest, OpensItsPopupSendsNothingAndOkBringsTheWindowBackOnTheField) {
  const EmptyFieldCase& c = GetParam();
  ShowLogin();
  Type(c.account, c.password);
  Login().RequestLogin();
  EXPECT_FALSE(Login().IsShown());
  EXPECT_TRUE(manager.MsgWin().IsShown());
  EXPECT_EQ(manager.MsgWin().Code(), c.popup);
  EXPECT_TRUE(sender.sent.empty());
  manager.MsgWin().OnOK();
  EXPECT_TRUE(Login().IsShown());
  EXPECT_EQ(Login().GetFocusedInput(), c.passwordFocused ? 1 : 0);
}

// With both fields empty the popup is 100, not 101, which pins the order of the checks: account
// first, then password.
INSTANTIATE_TEST_SUITE_P(Fields, LoginWinEmptyFieldTest,
                         ::testing::Values(EmptyFieldCase{"NoAccount", "", "secret", 100, false},
                                           EmptyFieldCase{"NothingAtAll", "", "", 100, false},
                                           EmptyFieldCase{"NoPassword", "hero", "", 101, true}),
                         test::CaseName());

// Walks the wait code through 0, 19 and 2 with the same typed texts. The window stays open at 0,
// is hidden without sending at 19, and sends at 2.
TEST_F(LoginWinFixture, ALoginIsSentOnlyWhenAllowedAndItsPasswordNeverReachesTheLog) {
  ShowLogin();
  Type("hero", "s3cretpw");
  LoginWaitCode() = 0;  // no game-server link: nothing at all
  Login().RequestLogin();
  EXPECT_TRUE(Login().IsShown());
  LoginWaitCode() = 19;  // an earlier login unanswered: hidden, nothing sent
  Login().RequestLogin();
  EXPECT_FALSE(Login().IsShown());
  EXPECT_TRUE(sender.sent.empty());

  // The attempt at code 19 hid the window, so it is shown again. Nothing is typed anew: the login
  // sent below proves that hiding and showing keep both texts.
  ShowLogin();
  LoginWaitCode() = 2;
  Login().RequestLogin();
  ASSERT_EQ(sender.sent.size(), 1u);
  EXPECT_EQ(sender.sent[0].account, "hero");
  EXPECT_EQ(sender.sent[0].password, "s3cretpw");
  EXPECT_EQ(sender.kept, std::vector<std::string>{"hero"});
  const std::string log = Log();
  // Matches both lines with their line ends as one string, so they must be adjacent in the log and
  // in this order.
  EXPECT_NE(log.find("> Login Request.\r\n> Try to Login \"hero\"\r\n"), std::string::npos) << log;
  EXPECT_EQ(log.find("s3cretpw"), std::string::npos);
}

// The account is cut to 10 characters and the password to 20: the 13 typed become "abcdefghij",
// and of the 23 typed the last three, "XYZ", are lost. Tab goes round between the two boxes.
TEST_F(LoginWinFixture, TheBoxesCutTheirTextsAndChainByTab) {
  ShowLogin();
  Type("abcdefghijKLM", "0123456789abcdefghijXYZ");
  EXPECT_EQ(Login().GetInputText(0), "abcdefghij");
  EXPECT_EQ(Login().GetInputText(1), "0123456789abcdefghij");
  EXPECT_EQ(Login().GetAccountBox()->GetTabTarget(), Login().GetPasswordBox());
  EXPECT_EQ(Login().GetPasswordBox()->GetTabTarget(), Login().GetAccountBox());
}

TEST_F(LoginWinFixture, TheFirstDrawingFocusesThePasswordOnlyWithARememberedAccount) {
  for (const char* remembered : {"", "hero"}) {
    std::snprintf(client::g_Preferences.AccountId.data(), client::g_Preferences.AccountId.size(), "%s", remembered);
    // Create takes the remembered account from the settings, so it has to run again after
    // AccountId changes, and the window is positioned anew after it.
    Login().Create();
    Login().SetPosition(100, 100);
    ShowLogin();
    EXPECT_TRUE(Login().FirstFocusPending());
    // The drawing, not ShowLogin, hands out the first focus: box 0 when no account is remembered,
    // box 1 when "hero" already fills the account box.
    Login().RenderControls();
    EXPECT_FALSE(Login().FirstFocusPending());
    EXPECT_EQ(Login().GetFocusedInput(), *remembered != '\0' ? 1 : 0) << remembered;
    EXPECT_EQ(Login().GetInputText(0), remembered);
  }
}

// Escape back to the server list and a room clicked again: the window opens
// on a focused box as it did the first time, and says so again.
TEST_F(LoginWinFixture, EveryOpeningFocusesABoxAfterEscapeNotTheFirstOneAlone) {
  for (const char* remembered : {"", "hero"}) {
    std::snprintf(client::g_Preferences.AccountId.data(), client::g_Preferences.AccountId.size(), "%s", remembered);
    Login().Create();
    Login().SetPosition(100, 100);
    const int expected = *remembered != '\0' ? 1 : 0;
    // Taken anew for each remembered account, because both passes write to one log. If it were 3
    // here, the three openings would have to bring the count to 4, 5 and 6.
    const size_t logged = CountTakesInput();
    for (int opening = 1; opening <= 3; ++opening) {
      ShowLogin();
      Login().RenderControls();
      EXPECT_EQ(Login().GetFocusedInput(), expected) << remembered << " opening " << opening;
      EXPECT_EQ(CountTakesInput(), logged + static_cast<size_t>(opening)) << remembered << " opening " << opening;
      // Key 27 is Escape. With no saved list open it closes the window in one step and leaves no
      // box focused, which GetFocusedInput reports as -1.
      PressAndUpdate(27);
      ASSERT_FALSE(Login().IsShown());
      EXPECT_EQ(Login().GetFocusedInput(), -1);
    }
  }
}

// The empty-password popup reopens the window on the password: its first
// drawing must not pull the focus back to the account box.
TEST_F(LoginWinFixture, APopupsOkReopensOnTheBoxItNamesThroughTheFirstDrawing) {
  ShowLogin();
  Login().RenderControls();
  Type("hero", "");
  Login().RequestLogin();
  ASSERT_TRUE(manager.MsgWin().IsShown());
  manager.MsgWin().OnOK();
  // The first drawing since the popup's OK. A focus rule that went by the remembered account would
  // choose box 0 here, as none is remembered; box 1 must survive.
  Login().RenderControls();
  EXPECT_EQ(Login().GetFocusedInput(), 1);
}

// RequestLogin merely holds the typed login; LoginAnswered(true) moves it to the saved list and
// LoginAnswered(false) lets it go. That is why the list is still empty between the request and the
// answer.
TEST_F(LoginWinFixture, OnlyAnAcceptedLoginIsSavedSoAMistypedPasswordKeepsTheGoodOne) {
  ShowLogin();
  Type("hero", "goodpass");
  Login().RequestLogin();
  EXPECT_TRUE(SavedNames().empty());
  GetLoginFlowServices().LoginAnswered(true);
  ASSERT_EQ(SavedNames(), std::vector<std::string>{"hero"});

  // The first request left the wait code at 19 and hid the window, so both are put back before the
  // next attempt.
  LoginWaitCode() = 2;
  ShowLogin();
  Type("hero", "typo");
  Login().RequestLogin();
  GetLoginFlowServices().LoginAnswered(false);
  // Loads the list from its store again, so the checks below cover what was written and not just
  // the entries in memory. The one entry must still hold "goodpass".
  GetSavedAccounts().Reload();
  ASSERT_EQ(GetSavedAccounts().Count(), 1);
  EXPECT_EQ(GetSavedAccounts().GetEntries()[0].password, "goodpass");

  // With "SaveAccount" off nothing is held at all.
  client::g_Preferences.SaveAccount = 0;
  LoginWaitCode() = 2;
  ShowLogin();
  Type("other", "pw");
  Login().RequestLogin();
  GetLoginFlowServices().LoginAnswered(true);
  EXPECT_EQ(SavedNames(), std::vector<std::string>{"hero"});
}

// Escape works in two stages. With the saved list open, the first press closes the list and keeps
// the window; the second hides the window, calls ReturnToConnectServer once and takes the wait
// code from 2 to 0.
TEST_F(LoginWinFixture, EscapeClosesTheOpenListFirstAndThenReturnsToTheServerList) {
  GetSavedAccounts().Add("hero", "pw", true);
  ShowLogin();
  Click(Login().ListToggleButton());
  ASSERT_TRUE(Login().ListMode());
  EXPECT_EQ(Login().ListToggleImage(), kListToggleOpenImage);
  // One saved account means one visible row; row 1 exists as a control but stays hidden.
  EXPECT_TRUE(Login().Row(0).rowButton.IsShown());
  EXPECT_FALSE(Login().Row(1).rowButton.IsShown());
  PressAndUpdate(27);
  EXPECT_FALSE(Login().ListMode());
  EXPECT_TRUE(Login().IsShown());
  EXPECT_EQ(sender.returns, 0);
  PressAndUpdate(27);
  EXPECT_FALSE(Login().IsShown());
  EXPECT_EQ(sender.returns, 1);
  EXPECT_EQ(LoginWaitCode(), 0);
}

// Key 13 is Enter. The same key press is ignored while textInputFocus is 1 and submits the login
// once it is 0, so the Enter that a text input handles does not also send the login.
TEST_F(LoginWinFixture, EnterWhileATextInputHasTheFocusIsLeftToIt) {
  ShowLogin();
  Type("hero", "pw");
  world::CInput::GetInstance().textInputFocus = 1;
  PressAndUpdate(13);
  EXPECT_TRUE(sender.sent.empty());
  world::CInput::GetInstance().textInputFocus = 0;
  PressAndUpdate(13);
  EXPECT_EQ(sender.sent.size(), 1u);
}

// Under the panel a field's click moves the focus before the next letter, and
// a field whose text the click selected says so in the panel's model.
TEST_F(LoginWinFixture, UnderThePanelAFieldClickFocusesItAtOnceAndItsSelectionReachesTheModel) {
  // A global switch that LoginWinFixture's own constructor and destructor leave alone, so the test
  // turns it off again at its end.
  ServerSelectPanelEnabled() = true;
  ShowLogin();
  Type("xemo", "");
  Login().FocusInput(1);
  // The last argument is the mouse button: 0 here, 1 for a right press. The focus moves inside
  // this call, but the selection travels as a posted message, so it can be checked only after
  // DeliverPostedMessages.
  ServerSelectClickHandler("", "login-user", 0);
  EXPECT_EQ(Login().GetFocusedInput(), 0) << "the click's field has the focus before the next frame";
  DeliverPostedMessages();
  EXPECT_TRUE(Login().InputTextSelected(0));
  // Builds the model's input by hand from the window's state. The selection flag belongs to the
  // focused box alone, so box 0 with a selection gives UserSelected true and PassSelected false.
  ServerSelectInputs in;
  in.loginOpen = true;
  in.account = Login().GetInputText(0);
  in.focusedBox = Login().GetFocusedInput();
  in.focusedSelected = Login().InputTextSelected(in.focusedBox);
  ServerSelectModel model = BuildServerSelectData(in);
  EXPECT_TRUE(model.data["UserSelected"].AsBool()) << "the field draws the selection the next letter replaces";
  EXPECT_FALSE(model.data["PassSelected"].AsBool());

  ServerSelectClickHandler("", "login-pass", 0);
  EXPECT_EQ(Login().GetFocusedInput(), 1);
  DeliverPostedMessages();
  EXPECT_FALSE(Login().InputTextSelected(1)) << "an empty field has nothing selected";

  // A click on the field that has the focus selects its text again, and the next letters replace it.
  TypeLetters(*Login().GetPasswordBox(), "pw");
  DeliverPostedMessages();
  ASSERT_EQ(Login().GetInputText(1), "pw");
  ASSERT_FALSE(Login().InputTextSelected(1));
  ServerSelectClickHandler("", "login-pass", 0);
  DeliverPostedMessages();
  EXPECT_TRUE(Login().InputTextSelected(1));
  TypeLetters(*Login().GetPasswordBox(), "demo");
  DeliverPostedMessages();
  // The repeated click selected "pw", so the first letter replaced it. Without that selection the
  // letters would be appended and the text would read "pwdemo".
  EXPECT_EQ(Login().GetInputText(1), "demo");
  ServerSelectPanelEnabled() = false;
}

// Under the panel a field's press focuses it and selects its text: letters
// typed while the press is held go there, and its release keeps them.
TEST_F(LoginWinFixture, UnderThePanelAFieldPressFocusesItAndItsReleaseKeepsWhatWasTypedMeanwhile) {
  ServerSelectPanelEnabled() = true;
  ShowLogin();
  Type("xemo", "old");
  Login().FocusInput(0);
  DeliverPostedMessages();
  ServerSelectPressHandler("", "login-pass", 0);
  EXPECT_EQ(Login().GetFocusedInput(), 1) << "the press's field has the focus before the release";
  TypeLetters(*Login().GetPasswordBox(), "g");
  DeliverPostedMessages();
  // The release arrives as a click on the field already pressed. It must not select the text
  // again, or the "m" typed next would replace the "g".
  ServerSelectClickHandler("", "login-pass", 0);
  TypeLetters(*Login().GetPasswordBox(), "m");
  DeliverPostedMessages();
  // "old" went when "g" replaced the press's selection, and "m" was then appended. No selection at
  // the press would give "oldgm", and a second one at the release just "m".
  EXPECT_EQ(Login().GetInputText(1), "gm");
  EXPECT_EQ(Login().GetInputText(0), "xemo");

  // Pressed on one field and let go on the other: the release's field takes the click.
  ServerSelectPressHandler("", "login-pass", 0);
  ServerSelectClickHandler("", "login-user", 0);
  DeliverPostedMessages();
  EXPECT_EQ(Login().GetFocusedInput(), 0);
  EXPECT_TRUE(Login().InputTextSelected(0));
  // A right press focuses nothing.
  ServerSelectPressHandler("", "login-pass", 1);
  EXPECT_EQ(Login().GetFocusedInput(), 0);
  ServerSelectPanelEnabled() = false;
}

// A row click acts as a complete login with the stored password and closes the list. An entry
// saved with an empty password goes through the same check as a typed one and ends in popup 101,
// so the sent count stays at 1.
TEST_F(LoginWinFixture, ASavedRowLogsInWithItsPasswordAndAnEmptyOneOpensThePasswordPopup) {
  GetSavedAccounts().Add("first", "pw1", true);
  GetSavedAccounts().Add("second", "", false);
  ShowLogin();
  Click(Login().ListToggleButton());
  Click(Login().Row(0).rowButton);
  ASSERT_EQ(sender.sent.size(), 1u);
  EXPECT_EQ(sender.sent[0].password, "pw1");
  EXPECT_FALSE(Login().ListMode());

  LoginWaitCode() = 2;
  ShowLogin();
  Login().UseSavedAccount(1);
  EXPECT_EQ(sender.sent.size(), 1u);
  EXPECT_EQ(manager.MsgWin().Code(), 101);

  // Rows are addressed by their index: after entry 0 is removed, "second" moves up to index 0.
  Login().RemoveSavedAccount(0);
  EXPECT_EQ(Login().GetSavedAccountNames(), std::vector<std::string>{"second"});
}

// Clicks a row of the panel beside the window, with the list mode never opened. The chosen account
// is put into box 0 even though nothing is sent, so just the password is left to type.
TEST_F(LoginWinFixture, ASidePanelRowWithAnEmptyPasswordHidesTheWindowAndAsksForThePassword) {
  GetSavedAccounts().Add("first", "pw1", true);
  GetSavedAccounts().Add("second", "", false);
  ShowLogin();
  // Computes the layout from the window's right edge plus 10 and its top plus 14, for two entries,
  // the number added above. These offsets have to match the ones the window uses, or the click
  // would land beside the row.
  const SavedLoginLayout layout = LayoutSavedLoginList(static_cast<float>(Login().X() + Login().GetWidth() + 10),
                                                       static_cast<float>(Login().Y() + 14), false, 2);
  const PanelRect row = SavedLoginRow(layout, 1);
  const int x = static_cast<int>(row.x) + 20;
  const int y = static_cast<int>(row.y) + 5;
  Frame(x, y, false);
  // The point lies to the right of the window's own rectangle, yet has to count as inside,
  // otherwise the click would not reach the window.
  EXPECT_TRUE(Login().CursorInWin(kWinAreaWhole)) << "the panel counts as the window's";
  Frame(x, y, true);
  manager.Update(16.0);
  Frame(x, y, false);
  manager.Update(16.0);
  EXPECT_FALSE(Login().IsShown());
  EXPECT_TRUE(sender.sent.empty());
  EXPECT_EQ(manager.MsgWin().Code(), 101);
  EXPECT_EQ(Login().GetInputText(0), "second");
}

// Calls the services as the network side would and checks the real windows. The flag true of
// ShowServerList marks a refresh, which must not bring up a hidden strip; false shows it.
TEST_F(LoginWinFixture, TheLoginFlowServicesShowTheRealWindows) {
  ILoginFlowServices& services = GetLoginFlowServices();
  CWin& strip = *GetLoginFlowWindows().Window(LoginFlowWindow::kLoginMain);
  services.ShowServerList(true);
  EXPECT_FALSE(strip.IsShown()) << "a refresh only rebuilds the rows";
  services.ShowServerList(false);
  EXPECT_TRUE(strip.IsShown());
  services.ShowLoginWindow(true);
  EXPECT_TRUE(services.IsLoginWindowShown());
  services.ShowLoginWindow(false);
  EXPECT_FALSE(services.IsLoginWindowShown());

  // The strip's menu button asks for the system menu and cannot be dragged by a title.
  Frame(0, 0, false);
  manager.Update(16.0);
  CLoginMainWin& main = *static_cast<CLoginMainWin*>(&strip);
  Frame(static_cast<int>(main.MenuButton().Left()) + 3, static_cast<int>(main.MenuButton().Top()) + 3, false);
  EXPECT_FALSE(main.CursorInWin(kWinAreaTitle));
  EXPECT_TRUE(main.CursorInWin(kWinAreaWhole));
  // Cleared first, so that a true value after the click can come from the click alone.
  manager.ClearEscapeParity();
  Click(main.MenuButton());
  EXPECT_TRUE(manager.EscapeParity());
}

// The check starts at 1 because the fixture sets SaveAccount to 1. A click has to change the
// setting and the registry value together, and ToggleSaveAccount, called from outside the window,
// has to bring the check along too.
TEST_F(LoginWinFixture, TheRememberCheckWritesTheSettingThrough) {
  ShowLogin();
  ASSERT_EQ(Login().RememberCheck().checked, 1);
  Click(Login().RememberCheck());
  EXPECT_EQ(client::g_Preferences.SaveAccount, 0);
  // Starts at 7, which is neither of the two values written, so a 0 below was really read from the
  // registry.
  uint32_t stored = 7;
  ASSERT_TRUE(client::platform::GetRegistry().ReadDword(client::kConfigSection, "SaveAccount", stored));
  EXPECT_EQ(stored, 0u);
  ToggleSaveAccount();
  EXPECT_EQ(client::g_Preferences.SaveAccount, 1);
  EXPECT_EQ(Login().RememberCheck().checked, 1);
  ASSERT_TRUE(client::platform::GetRegistry().ReadDword(client::kConfigSection, "SaveAccount", stored));
  EXPECT_EQ(stored, 1u);
}

// How old the pending login is when the window opens, and whether it is still sent.
struct AutoLoginCase {
  std::string name;
  uint32_t ageMs;
  bool sent;
};

class LoginWinAutoLoginTest : public LoginWinFixture, public ::testing::WithParamInterface<AutoLoginCase> {};

// Opening the window uses up the pending login in either case: ready goes false and the password
// is emptied. A sent login hides the window, a dropped one leaves it open for typing. The pending
// reference refers to the live record, so the checks see its state after ShowLogin.
TEST_P(LoginWinAutoLoginTest, APendingLoginIsSentWithinItsTimeWindowAndDroppedAfter) {
  PendingAutoLogin& pending = GetPendingAutoLogin();
  clock_.tickCount = 50000;
  pending = {true, clock_.tickCount, "auto", "autopw"};
  clock_.tickCount += GetParam().ageMs;
  ShowLogin();
  EXPECT_FALSE(pending.ready);
  EXPECT_TRUE(pending.password.empty());
  EXPECT_EQ(sender.sent.size(), GetParam().sent ? 1u : 0u);
  EXPECT_EQ(Login().IsShown(), !GetParam().sent);
  // An automatic login is never added to the saved list.
  GetLoginFlowServices().LoginAnswered(true);
  EXPECT_TRUE(SavedNames().empty());
}

// The limit is inclusive: with the start at tick 50000, a login is sent at 60000 and dropped at
// 60001.
INSTANTIATE_TEST_SUITE_P(Ages, LoginWinAutoLoginTest,
                         ::testing::Values(AutoLoginCase{"AtOnce", 0, true}, AutoLoginCase{"AtTheLimit", 10000, true},
                                           AutoLoginCase{"OneLate", 10001, false}),
                         test::CaseName());

// The fixture built the window with the switch on, so Create runs again after it is turned off.
// The list then stays empty for the window although an entry is stored, while the OK and Cancel
// buttons work as before.
TEST_F(LoginWinFixture, WithTheSavedLoginSwitchOffOkAndCancelStillWorkAndNoListExists) {
  SavedLoginSwitch() = false;
  Login().Create();
  Login().SetPosition(200, 200);
  GetSavedAccounts().Add("hero", "pw", true);
  ShowLogin();
  EXPECT_TRUE(Login().GetSavedAccountNames().empty());
  Type("hero", "pw");
  Click(Login().OkButton());
  EXPECT_EQ(sender.sent.size(), 1u);
  GetLoginFlowServices().LoginAnswered(true);
  LoginWaitCode() = 2;
  ShowLogin();
  Click(Login().CancelButton());
  EXPECT_EQ(sender.returns, 1);
  EXPECT_FALSE(Login().IsShown());
}

// The switch and server type to select, with the exact line expected for them.
struct ServerLineCase {
  std::string name;
  bool nameSwitch;
  int type;
  std::string line;
};

class LoginWinServerLineTest : public ::testing::TestWithParam<ServerLineCase> {};

// Fills the table with formats that tell the types apart: text 461 serves type 0, 460 type 1, 3130
// type 2 and 3131 type 3. ServerLine is static and reads the singletons, so no window is created.
TEST_P(LoginWinServerLineTest, NamesTheChosenServerInTheFormatOfItsType) {
  const ServerLineCase& c = GetParam();
  text::MainTextTable().Replace(461, "Normal %s-%d");
  text::MainTextTable().Replace(460, "Gold %s-%d");
  text::MainTextTable().Replace(3130, "Pvp %s-%d");
  text::MainTextTable().Replace(3131, "Event %s (%d) %n%s");
  CServerListManager& servers = CServerListManager::GetInstance();
  servers.SetNameSwitch(c.nameSwitch);
  // The 3 is the number that fills %d, and the fourth argument is the type. With the name switch
  // off the type does not matter and the line is the bare name.
  servers.SetSelectServerInfo("Alpha", 3, 0, static_cast<uint8_t>(c.type), 0);
  EXPECT_EQ(CLoginWin::ServerLine(), c.line);
  // Both singletons outlive the test, so the switch and the texts are put back by hand.
  servers.SetNameSwitch(false);
  text::MainTextTable().Clear();
}

// Type 9 has no format of its own and falls back to that of type 0. The event format holds %n and
// a second %s, which printf would match with arguments that do not exist; the expected line ends
// after "(3) ", with the blank kept.
INSTANTIATE_TEST_SUITE_P(Types, LoginWinServerLineTest,
                         ::testing::Values(ServerLineCase{"SwitchOff", false, 2, "Alpha"},
                                           ServerLineCase{"Normal", true, 0, "Normal Alpha-3"},
                                           ServerLineCase{"Gold", true, 1, "Gold Alpha-3"},
                                           ServerLineCase{"Pvp", true, 2, "Pvp Alpha-3"},
                                           // Conversions past the two the line fills are left out.
                                           ServerLineCase{"EventFormatIsData", true, 3, "Event Alpha (3) "},
                                           ServerLineCase{"UnknownTypeIsNormal", true, 9, "Normal Alpha-3"}),
                         test::CaseName());

}  // namespace login_win_test
}  // namespace qx::scenes
