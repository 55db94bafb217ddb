// The road a player walks, as steps the end-to-end tests share: the sample
// game folder (written by the built tools/make_sample_folder, as the README's
// run does), the built demo server and the built client on a display of the
// test's own, driven through the X server's test extension as a person would
// (the server list, a room, the account and password, a character, Enter).
//
// Every step waits on the client's state, never on the clock: a line of its
// log (the lines it writes anyway, and the few it writes once a screen takes
// input: "> Login window takes input.", "> Character roster shown.",
// "> Character slot N chosen.", "[WORLD] hero on screen at …", "> Chat
// input opened.", "> Chat input closed."), or a picture of the screen that
// shows what the step expects (a pixel probe). A wait that runs out fails the
// test with the client's log.
//
// Each screen is kept as a picture under the build tree's e2e-captures
// folder, named <prefix><step>.png, and the client's log beside them as
// <prefix>QxError.log. The client's layout check is on in every road, and a
// road whose client logged a "[LAYOUT]" line fails with those lines.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/ClientWindowContext.h"
#include "tools/writers/ChildProcess.h"
#include "tests/support/PrivateXServer.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/XDisplayDriver.h"
#include "TestPaths.h"

namespace qx::test {

// Where the hero stands on the client window, as the client logs it once
// the camera has settled after entry.
struct HeroScreenPoint {
  int x = 0, y = 0;      // the feet
  int upX = 0, upY = 0;  // 100 world units above them
  int live = 0;
};
// Reads "[WORLD] hero on screen at X,Y, 100 up at X,Y, live=N"; false when
// the line does not have that form.
bool ParseHeroScreenPoint(const std::string& line, HeroScreenPoint& point);

// A character the client logs on its window: "[WORLD] character key K kind
// N on screen at X,Y".
struct ScreenSpot {
  unsigned key = 0;
  int kind = 0;
  int x = 0, y = 0;
};
// The characters logged after the last "[WORLD] hero on screen at" line.
std::vector<ScreenSpot> CharactersOnScreen(const std::string& log);
// The pixels of the picture that match.
int CountPixels(const ScreenPicture& picture, bool (*match)(const uint8_t* rgba));
// Black to the eye: the shadows on the ground, and a model wrongly drawn
// without its colours.
bool ShadowBlack(const uint8_t* rgba);
// Sets one value of the folder's custom config (Data/Custom/config.ini),
// the file's other lines as they were.
void SetClientConfigValue(const TempGameFolder& folder, const std::string& section, const std::string& key,
                          const std::string& value);

class EndToEndRun : public ::testing::Test {
 protected:
  explicit EndToEndRun(std::string capturePrefix) : capturePrefix_(std::move(capturePrefix)) {}
  void SetUp() override;
  void TearDown() override;

  // The steps, in road order; each ends with ASSERTs (callers stop on
  // HasFatalFailure()).
  // The sample folder, the demo server (its game port and connect port of
  // this run, the extra arguments appended) and the client.
  void StartServerAndClient(const std::vector<std::string>& serverArguments);
  // The demo server on ports free for it, the folder's connection record
  // naming its connect port; it returns once the server listens.
  void StartServerOnFreePorts(const std::vector<std::string>& arguments, const std::string& serverFolder);
  // The client alone, in the folder, on the test's display.
  void StartClient();
  // The demo server's options of the README's run, as setup.sh gives them
  // (read from the script, so the road follows it), with a crowd of that
  // many sample monsters: the ports setup.sh fixes become free ports of
  // this run, and the update publisher, which needs its own folder, is left
  // out.
  static std::vector<std::string> SetupScriptDemoArguments(int crowd);
  // The login scene, then the server list (pictures 1 and 2).
  void ReachServerList();
  // The second group (Aurora) and its first room, or with borealRoom_ the
  // group Boreal and its open room 21.
  void ChooseRoom();
  // The room's login window (picture 3): the account and password (the
  // demo account's by default), Enter.
  void LogIn(const std::string& account = "demo", const std::string& password = "demo");
  // The character scene (picture 4): the first roster row, then Enter.
  void ChooseFirstCharacter();
  // The same up to the choice of the first row (picture 4), without Enter.
  void SelectFirstCharacter();
  // From the server list's start to the creation view over the roster: the
  // room, the login and the first row chosen, then the new-character panel.
  void OpenCharacterCreation();
  // The roster row (0 the first) once the roster shows, then Enter.
  void ChooseCharacterRow(int row);
  // The loading picture (5) while the server holds the join answer, then the
  // world once the hero's screen point is in the log (picture 6, returned).
  void EnterWorld(HeroScreenPoint& hero, ScreenPicture& world, int worldNumber = 1);
  // EnterWorld's second half: the world once the hero's screen point is in the log.
  void SettleInWorld(HeroScreenPoint& hero, ScreenPicture& world, int worldNumber = 1);
  // The whole road: the server (with the extra arguments) and the client
  // started, then each step above.
  void WalkIntoTheWorld(HeroScreenPoint& hero, ScreenPicture& world,
                        const std::vector<std::string>& serverArguments = {});
  // Eirik's road, the demo's game master: the server (with the extra
  // arguments) and the client started, the server list, the game master's
  // login, his first row, the world and its notice box closed.
  void WalkIntoTheWorldAsGameMaster(HeroScreenPoint& hero, ScreenPicture& world,
                                    const std::vector<std::string>& serverArguments = {});
  // The road with the roster's row (0 the first) in place of the first
  // character: the server (with the extra arguments) and the client
  // started, the server list, the login, the row and the world.
  void WalkIntoTheWorldAs(int row, HeroScreenPoint& hero, ScreenPicture& world,
                          const std::vector<std::string>& serverArguments = {});
  // The road of a hero who is his guild's master: the demo server (logging
  // to ServerLogPath) greets him from the guild three seconds in and asks no
  // friend question; the notice box is closed, and the step ends once the
  // client has read the hero's guild record (before it the guild windows
  // open as for a hero without a guild).
  void WalkIntoTheWorldAsGuildMaster(HeroScreenPoint& hero, ScreenPicture& world);
  // The same road up to the loading picture, for a road that looks at what
  // the entry shows before the hero has settled; SettleInWorld goes on.
  void WalkUpToTheLoading(const std::vector<std::string>& serverArguments = {});
  // After CloseClient, the client alone started again in the same folder
  // against the same server, and the road from the server list into the
  // world walked again.
  void WalkBackIntoTheWorld(HeroScreenPoint& hero, ScreenPicture& world);
  // The same road with the second character, who enters world 0.
  void WalkIntoWorldZero(HeroScreenPoint& hero, ScreenPicture& world,
                         const std::vector<std::string>& serverArguments = {});
  // Escape on the demo server's notice box, then a picture once the box has
  // gone from the middle of the window (on a slow frame it would still take
  // the next keys): `world` becomes that picture.
  void CloseNoticeBox(ScreenPicture& world);
  // Escape on the box in the middle of the window (the notice box, the game
  // menu), then a picture once it has gone from there: `world` becomes it.
  void CloseMiddleBox(ScreenPicture& world);
  // In setup.sh's world, once the hero has settled after an entry: what the
  // entry opens (the server's "world entry of" line names it; the greeting
  // opens the friend window) waited for, then closed with Escape until the
  // game menu shows; the menu stays, in the middle of the window as the
  // notice box was, for the road's next Escape (CloseNoticeBox). `world`
  // becomes the picture with the menu; the pictures are
  // <prefix><name>-entry-openings.png and <prefix><name>-openings-closed.png.
  // Nothing in a quiet world or with entryOpeningsLeftOpen_.
  void CloseEntryOpenings(ScreenPicture& world, const std::string& name);
  // The window's close button; the client must end with 0, and its log name no
  // text missing from the sample folder's table.
  void CloseClient();
  // Presses the key (again, up to three times, when a slow frame took the
  // tap) until a picture of the screen shows what `ready` looks for; that
  // picture in shown. True once one did.
  bool PressKeyUntilShown(unsigned long keysym, const std::function<bool(const ScreenPicture&)>& ready,
                          ScreenPicture& shown);
  // Presses I that way until the inventory covers most of the right quarter
  // of the window above the HUD against the world's picture.
  bool OpenInventory(const ScreenPicture& world, ScreenPicture& shown);
  // Whether the chat input line takes input, as the client last logged it
  // ("> Chat input opened." after "> Chat input closed.").
  bool ChatInputOpen() const;
  // Presses Enter until the chat input line is open (or closed): a slow frame
  // may take a tap unseen, so each press waits for the client to log the
  // change and is made again when it did not. True once the line is so.
  bool PressEnterUntilChatInput(bool open);
  // Acts (a press, a click) until the client logs the line once more than
  // before the first act: each act waits for that line as long as a slow
  // frame may take, so it is made again only when the client missed it.
  bool RepeatUntilLogged(const std::function<void()>& act, const std::string& line);
  // RepeatUntilLogged with a click on the point.
  bool ClickUntilLogged(int x, int y, const std::string& line);
  // RepeatUntilLogged with clicks on each point in turn.
  bool ClicksUntilLogged(const std::vector<std::pair<int, int>>& points, const std::string& line);
  // The same for any sign of the answer (a server line, a count): the act
  // again only once `done` has stayed false as long as a slow frame may take.
  bool RepeatUntil(const std::function<void()>& act, const std::function<bool()>& done);
  // The boss bar at the top of the screen comes to keep clear of the window
  // (named as the layout check names it), and neither it nor the world's
  // name banner drew over the window: they draw beside its see-through body.
  void ExpectTopOverlaysBeside(const std::string& window, const std::string& words);
  // RepeatUntil with a click on the point: the pointer is moved there first
  // and the client's next frames are waited for, so the button under it is
  // lit (hovered) before it is pressed.
  bool ClickUntil(int x, int y, const std::function<bool()>& done);
  // Ctrl and the letter until the script window of the id opens (a lost press
  // is pressed again); its place and size in UI units from the client's line.
  // False when it never opened or its line does not read.
  struct ScriptWindowRect {
    int x = 0, y = 0, w = 0, h = 0;
  };
  bool OpenScriptWindowByHotKey(unsigned long letter, const std::string& id, ScriptWindowRect& rect);
  // The demo server's "options of <hero> kept" lines, and the game folder's
  // Data/Custom/config.ini as it stands.
  size_t KeptOptionBlocks() const;
  std::string CustomConfigText() const;
  // Enter until the input line is open, the text typed into it, Enter until
  // it is closed again (the line sent); true once it is.
  bool SayInChat(const std::string& text);
  // The monster nearest the hero on the window, leaving out the demo
  // server's wall walker (it never stands still) and, when `take` is given,
  // those it turns down; false when there is none.
  bool NearestMonster(const HeroScreenPoint& hero, ScreenSpot& out,
                      const std::function<bool(const ScreenSpot&)>& take = nullptr) const;
  // Presses the left button on the character of that key where the client
  // last logged it on the window (or where it was first found), on its feet
  // or, where a panel covers them, on its body beside or above, each press
  // held until the client logs that the hero took it (walking up or
  // striking) and made again when it did not within two seconds, or at once
  // when it did (once the hero has settled again when a press made it walk);
  // calls `look` all along until it answers true or the step limit ends;
  // true once it did.
  bool PressOnUntil(ScreenSpot& character, const std::function<bool()>& look);
  // A press on the ground at the first of the offsets (in 100-unit steps of
  // the hero's scale) that lies on the window above the HUD, and, when
  // asked, 1.5 steps clear of everyone the client last logged on it; a
  // press the hero cannot walk to ("no way to") gives way to the next.
  // True once the client logs the walk.
  bool StartGroundWalk(const HeroScreenPoint& hero, const std::vector<std::pair<int, int>>& offsets,
                       bool clearOfCharacters);
  // Ground walks left of the hero (where no window of the right side stands)
  // until the demo server (logging to ServerLogPath) hears him walk to a
  // cell other than the one of its last "hero walks to" line. True once it did.
  bool HeroWalksToAnotherCell(const HeroScreenPoint& hero);
  // Presses the left button on the NPC of that key where the client last
  // logged it on the window, and again while the client log has no line
  // with `answered`. A press walks the hero up first and the camera follows,
  // so a press is repeated only once the hero has settled again (the client
  // logs where everyone stands then, and the NPC is aimed at anew), or after
  // 15 s when it started no walk and brought no talk, and never once the
  // talk is answered. True once the line is there more
  // than `answeredBefore` times (a talk again, after an earlier one). With
  // `aimAbove` the press goes that many pixels above the NPC's feet, on her
  // body where a panel (the chat log) covers the feet.
  bool TalkToNpc(uint16_t key, const std::string& answered, size_t answeredBefore = 0, int aimAbove = 0);
  // In the look-6 HUD: C opens the sheet, whose quest button (36 x 29 at
  // x + 50, y + 392) opens the quest book, until the client logs `book`
  // once more than before; true once it did.
  bool OpenQuestBook(const std::string& book);

  std::string Log() const;
  // How many times the client log holds the text; a wait until it holds it
  // more than `before` times; the last line from the text on (empty when none).
  size_t Count(const std::string& text) const;
  bool WaitForMore(const std::string& text, size_t before) const;
  std::string LastLineWith(const std::string& text) const;
  bool WaitForLog(const std::string& text, std::chrono::milliseconds limit) const;
  // The "x,y" after the last `prefix` the client logged, once its whole line
  // is written (a window's places can come a moment after the line a road
  // waited on); false when none comes within the step's limit.
  bool LoggedPlace(const std::string& prefix, int& x, int& y) const;
  // The demo server's log of this run, when it was started with
  // {"--log-file", ServerLogPath()}: the whole text, a wait for a line, and
  // how many lines hold a text.
  std::string ServerLogPath() const;
  std::string ServerLog() const;
  bool WaitForServerLog(const std::string& text, std::chrono::milliseconds limit = kStepLimit) const;
  size_t ServerLogCount(const std::string& text) const;
  // A sight that shows for a moment after a line of the server's log (a
  // monster's cast): pictures of the screen rectangle, starting from
  // `first`, until one has more than `margin` pixels that `match` beyond the
  // least count seen once the log holds the line, or until 2 s after the log
  // has counted it `times` times (at most (times + 2) × everyMs). The
  // picture with the most is kept as <prefix><name>.png.
  struct PixelWatch {
    int least = 0;
    int most = -1;
  };
  PixelWatch WatchPixelsAfterServerLines(const ScreenPicture& first, int left, int top, int width, int height,
                                         bool (*match)(const uint8_t* rgba), int margin, const std::string& line,
                                         size_t times, int everyMs, const std::string& name);
  // A picture of the screen once it shows something in the client window and
  // differs from the picture of the step before (or once `ready` holds as
  // well, when given); kept as <prefix><name>.png.
  void CaptureStep(const std::string& name,
                   const std::function<bool(const ScreenPicture&)>& ready = nullptr);
  // The play area of a screen picture: the client window above the HUD.
  ScreenPicture PlayArea(const ScreenPicture& picture) const;
  // The pointer rested on the middle of a button of w x h pixels at (x, y)
  // (window coordinates) until the band just above it, where the button's
  // tooltip is drawn, differs in most of its pixels from `bare` (a picture
  // with the pointer away); that picture in `tipped`. True once it did.
  bool TooltipShownAbove(int x, int y, int w, int h, const ScreenPicture& bare, ScreenPicture& tipped);
  // A pixel probe: true once the rectangle (window coordinates) differs in
  // most of its pixels from the picture of the step before, as a window
  // drawn over it does.
  std::function<bool(const ScreenPicture&)> WindowShownAt(int x, int y, int w, int h) const;
  // The UI scale of the client window in the README's HUD look (6).
  qx::client::UiScaleResult HudLookSixScale() const;
  // The top of the look-6 HUD's chat input line, in UI units (its left edge is 0).
  int ChatInputTop() const;
  // The centre of the look-6 HUD's current-skill button, in screen pixels.
  void CurrentSkillButton(int& x, int& y) const;
  // The client window's rectangle on the screen.
  void FindClientWindow();
  void ClickCentre(int x, int y, int w, int h);
  // A click at a share of the window (x and y in 0..1).
  void ClickShare(double x, double y);
  // A pixel probe: the share of the window (inside its border) shows the
  // colour of an HTML panel's box in most of its pixels.
  std::function<bool(const ScreenPicture&)> PanelColourShown(double left, double top, double width, double height,
                                                             const int (&rgb)[3]) const;
  // A double click on the HTML roster's row, again while the client has not
  // entered.
  void DoubleClickRosterRow(int row);
  // Escape's game menu, then its "Trocar personagem" clicked (pressed and
  // released in one frame, or held a quarter second) until the server sends
  // the hero back to the character selection; the step ends once the
  // roster's card shows a character again.
  void SwitchCharacterThroughGameMenu(bool heldClick);
  // In the character scene after a switch: the roster's row entered with a
  // double click, the loading picture, the world (`worldNumber`) kept as
  // <prefix><name>.png in `world` and the notice box the entry brings closed.
  void EnterRowAgain(int row, int worldNumber, const std::string& name, ScreenPicture& world);
  // F10 until the look-6 main menu's panel shows, the pointer away from its tiles.
  void OpenMainMenu();
  // The centre of the main menu's tile with the label, or of its index, on
  // the X screen; false when the menu has no such tile or the HTML
  // context's line does not read.
  bool MainMenuTile(const std::string& label, int& x, int& y) const;
  bool MainMenuTileAt(int index, int& x, int& y) const;
  // Whether the sample folder's ClientFeatures.ini switches the key on.
  bool SampleFeatureOn(const std::string& key) const;

  const std::string kCaptureFolder = std::string(QX_TEST_OUTPUT_DIR) + "/e2e-captures";
  // How long one step may wait for the client on a loaded machine.
  static constexpr std::chrono::seconds kStepLimit{90};
  // How long a key press or click may take to show in the client's log
  // before it is made again: far more than the slowest frame of a loaded machine.
  static constexpr std::chrono::seconds kPressAnswerLimit{15};

  std::string capturePrefix_;
  // Run on the written sample folder before the server and client start.
  std::function<void(TempGameFolder&)> prepareFolder_;
  // Options of make_sample_folder before the folder, and the client the run starts.
  std::vector<std::string> sampleFolderOptions_;
  std::string clientProgram_ = QX_CLIENT_EXECUTABLE;
  // The sample folder's HTML panels of the server list, login and character
  // screens, which the steps click as a person would; false switches them
  // off in config.ini, and the steps click the classic windows.
  bool loginFlowPanels_ = true;
  // The demo game server listens on a port of the game servers' range
  // (55901..56000, scrambled), the only servers a lost link is taken up
  // with again; otherwise on a port outside it, free for parallel runs.
  bool gameServerPortRange_ = false;
  // The demo server holds the update check's list header 2.5 s and the join
  // map 3 s, so that the pictures of the login scene before the server list
  // and of the loading screen show them; roads that look at neither leave
  // the holds off and reach the world 5.5 s sooner.
  bool heldWalkAnswers_ = false;
  // The demo server runs with the options of the README's run (setup.sh's
  // own, through SetupScriptDemoArguments) and a crowd of kRoadCrowd: the
  // duel keeper's room list, the friend's greeting and the friend question
  // come at the entry, the javelin thrower, Rival and the quest and event
  // NPCs stand in the valley, so the layout check sees the screen a player
  // of ./setup.sh sees. A road's own server arguments come after them and
  // win. Once the hero has settled, the entry step waits for what the entry
  // opens and closes it as a player does (Escape until the game menu shows);
  // the menu stays in the notice box's place, for the road's Escape. A road
  // whose assertion the crowd or the openings would make flaky sets
  // quietWorld_: the server gets the road's own arguments alone.
  bool quietWorld_ = false;
  // Outside a quiet world the server also opens the duel keeper's room list
  // unasked 1 s after the entry, which setup.sh's server leaves to his talk;
  // off, the road meets setup.sh's world as it is.
  bool roomListAtEntry_ = true;
  // In setup.sh's world, what the entry opens stays on the screen for the
  // road to look at (the entry step closes nothing).
  bool entryOpeningsLeftOpen_ = false;
  static constexpr int kRoadCrowd = 30;
  // The client's layout check is on ([Debug] LayoutCheck=1), and each
  // "[LAYOUT]" line of its log fails the road when it ends; a road over a
  // folder damaged on purpose leaves it off.
  bool layoutCheck_ = true;
  // The road chooses Boreal's open room (room 21, whose game server's
  // feature flags draw item tiers as stars and reroll by stars) in place of
  // Aurora's first room.
  bool borealRoom_ = false;
  // The entry's openings (setup.sh's world): the server's "world entry of"
  // lines read so far and the greeting's delay the server was given.
  size_t entriesSeen_ = 0;
  int greetAfterMs_ = 0;
  PrivateXServer x_{"1280x1024x24"};
  TempGameFolder folder_;
  std::unique_ptr<XDisplayDriver> driver_;
  std::unique_ptr<ChildProcess> server_;
  std::unique_ptr<ChildProcess> client_;
  ScreenPicture last_;
  int windowX_ = 0, windowY_ = 0, windowWidth_ = 0, windowHeight_ = 0;
};

}  // namespace qx::test
