// What the Riruraz event does every frame: the track its state asks for in
// the fortress (and none elsewhere), and the preparation help pages turning
// on their own timer, read off a fake clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/AudioService.h"
#include "platform/DataFileSystem.h"
#include "tests/support/FakeClockService.h"
#include "tests/support/RecordingAudioBackend.h"
#include "tools/writers/RirUrazMessageWriter.h"
#include "tests/support/TempGameFolder.h"
#include "text/GlobalText.h"
#include "world/maps/MapManager.h"
#include "world/maps/RirUrazState.h"

namespace qx::world {
namespace {

// CurrentMusicPath is compared with these strings, so they keep the backslashes of the requests
// although the fixture writes the files with forward slashes.
constexpr const char* kDefault = "data\\music\\riruraz1st.mp3";
constexpr const char* kBefore = "data\\music\\riruraz_before-01.ogg";
constexpr const char* kReady = "data\\music\\riruraz_ready-02.ogg";
constexpr const char* kBack = "data\\music\\riruraz_back-03.ogg";

class RirUrazFrameTest : public ::testing::Test {
 protected:
  RirUrazFrameTest() {
    // InitSound gets its backend from this factory, so the factory is set first. The audio module
    // owns that backend, but its calls land in the shared backend_, where a test can read them.
    // The lambda holds this, so the destructor has to take the factory away again.
    audio::SetAudioBackendFactory([this] { return std::make_unique<test::RecordingAudioBackend>(backend_); });
    for (const char* file : {"data/music/riruraz1st.mp3", "data/music/riruraz_before-01.ogg",
                             "data/music/riruraz_ready-02.ogg", "data/music/riruraz_back-03.ogg",
                             "data/sound/w35/defeat.wav", "data/sound/w35/victory.wav"})
      folder_.WriteText(file, "x");
    client::data::ClearPathCache();
    EXPECT_TRUE(audio::InitSound(true, true));
    EXPECT_TRUE(audio::LoadSoundEffect(581, "data\\sound\\w35\\defeat.wav"));
    EXPECT_TRUE(audio::LoadSoundEffect(580, "data\\sound\\w35\\victory.wav"));
    ResetRirUrazHelpTimer();
  }
  // Sound is shut down while backend_ still exists. The help timer is reset on its own because
  // ResetRirUrazState leaves it running, as the end of the help test shows.
  ~RirUrazFrameTest() override {
    audio::ShutdownSound();
    audio::SetAudioBackendFactory(nullptr);
    ResetRirUrazState();
    ResetRirUrazHelpTimer();
    GetMapManager().WorldActive = -1;
    text::ClearGlobalTexts();
  }
  void SetState(uint8_t variant, uint8_t state) {
    const std::vector<uint8_t> message = test::RirUrazStateMessage(variant, state);
    ReadRirUrazMessage(message.data(), message.size());
  }
  // Brings the event to its end state 5 by way of state 4, as two messages in that order.
  void SetResult(uint8_t variant) {
    SetState(variant, 4);
    SetState(variant, 5);
  }
  // rfind from position 0 is a starts-with test: "Play 58" takes in "Play 580" and "Play 581" but
  // not "PlayMusic".
  std::vector<std::string> Calls(const std::string& prefix) const {
    std::vector<std::string> calls;
    for (const std::string& call : backend_.calls)
      if (call.rfind(prefix, 0) == 0) calls.push_back(call);
    return calls;
  }
  // RirUrazHelpText also drives the page timer, so a call here is a step in the test's timing and
  // not a mere look.
  std::vector<std::string> HelpTexts() {
    std::vector<std::string> texts;
    for (const RirUrazHelpLine& line : RirUrazHelpText()) texts.push_back(line.text);
    return texts;
  }

  test::TempGameFolder folder_;
  test::RecordingAudioBackend::Shared backend_;
  test::FakeClockService clock_;
};

TEST_F(RirUrazFrameTest, EachStatePlaysItsTrackInTheFortressOnly) {
  GetMapManager().WorldActive = 34;
  const struct {
    uint8_t state;
    const char* track;
  } kCases[] = {{0, kDefault}, {2, kBefore}, {3, kReady}, {4, kBack}, {1, kDefault}};
  // States 0 and 1 share the default track. As 1 comes last, after the track of state 4, each
  // round changes the track and the ten calls make 5 starts; with 1 right after 0 there would be
  // 4.
  for (const auto& c : kCases) {
    SetState(0, c.state);
    PlayRirUrazWorldMusic(34);
    PlayRirUrazWorldMusic(34);
    EXPECT_EQ(audio::CurrentMusicPath(), c.track) << "state " << int(c.state);
  }
  EXPECT_EQ(Calls("PlayMusic").size(), 5u) << "a track already playing is not started again";

  // Leaving the fortress stops the default track; another world's track is
  // left alone.
  PlayRirUrazWorldMusic(1);
  EXPECT_EQ(audio::CurrentMusicPath(), "");
  ASSERT_TRUE(audio::PlayMusicTrack("data\\music\\riruraz_back-03.ogg"));
  PlayRirUrazWorldMusic(1);
  EXPECT_EQ(audio::CurrentMusicPath(), kBack) << "only the default track is stopped outside";
}

TEST_F(RirUrazFrameTest, TheEndStateStopsTheBattleTracksAndAsksForItsSoundEveryFrame) {
  const struct {
    uint8_t variant;
    const char* sound;
  } kCases[] = {{0, "Play 580"}, {1, "Play 581"}, {2, "Play 581"}};
  for (const auto& c : kCases) {
    backend_.calls.clear();
    SetState(c.variant, 0);
    SetResult(c.variant);
    // A battle track is started by hand so that the end state has something to stop.
    ASSERT_TRUE(audio::PlayMusicTrack(kBack));
    PlayRirUrazWorldMusic(34);
    PlayRirUrazWorldMusic(34);
    EXPECT_EQ(audio::CurrentMusicPath(), "") << "variant " << int(c.variant);
    // The prefix matches both result sounds, so a wrong one is counted too and then fails the
    // check on its number. Two frames make two requests.
    const std::vector<std::string> plays = Calls("Play 58");
    ASSERT_EQ(plays.size(), 2u) << "variant " << int(c.variant);
    EXPECT_EQ(plays[0].rfind(c.sound, 0), 0u) << plays[0];
    ResetRirUrazState();
  }
}

TEST_F(RirUrazFrameTest, HelpPagesTurnOnTheirOwnTimerAndAreCopiedLiterally) {
  // Twenty texts make five groups of four. Page p starts at 1957 + 4p: page 0 at 1957, page 1 at
  // 1961, page 3 at 1969. Page -1 gives 1953, the texts shown before a page is turned. Text 1966,
  // replaced next, is the second line of page 2.
  for (int number = 1953; number <= 1972; ++number) text::SetGlobalText(number, "help " + std::to_string(number));
  text::SetGlobalText(1966, "100%s of %n the %d altars");

  SetState(0, 2);
  EXPECT_TRUE(RirUrazHelpText().empty()) << "help only in the preparation state";
  EXPECT_EQ(RirUrazState().HelpPage, -1) << "and its timer is not used before";

  SetState(0, 3);
  clock_.tickCount = 1000;
  const std::vector<RirUrazHelpLine> lines = RirUrazHelpText();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(RirUrazState().HelpPage, 0) << "the first use turns to page 0 at once";
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(lines[i].text, "help " + std::to_string(1957 + i));
    EXPECT_EQ(lines[i].x, 190.0f);
    EXPECT_EQ(lines[i].y, 63.0f + 13.0f * static_cast<float>(i));
    EXPECT_EQ(lines[i].color[1], i == 0 ? 200 : 150);
  }

  // The period counts from the call after a turn.
  clock_.tickCount = 5000;
  // The turn at 1000 did not start the next period; this call at 5000 does. At 14999 only 9999
  // have passed and page 0 stays; at 15000 the full 10000 have passed and page 1 comes.
  RirUrazHelpText();
  clock_.tickCount = 14999;
  RirUrazHelpText();
  EXPECT_EQ(RirUrazState().HelpPage, 0);
  clock_.tickCount = 15000;
  EXPECT_EQ(HelpTexts()[0], "help 1961");
  EXPECT_EQ(RirUrazState().HelpPage, 1);

  const struct {
    uint32_t turnAt;
    int page;
  } kTurns[] = {{30000, 2}, {45000, 3}, {60000, 0}};
  for (const auto& turn : kTurns) {
    // One call starts the period and the next ends it: 20000 and 30000 for page 2. Page 3 is
    // followed by page 0 again.
    clock_.tickCount = turn.turnAt - 10000;
    RirUrazHelpText();
    clock_.tickCount = turn.turnAt;
    const std::vector<std::string> texts = HelpTexts();
    EXPECT_EQ(RirUrazState().HelpPage, turn.page);
    if (turn.page == 2) {
      EXPECT_EQ(texts[1], "100%s of %n the %d altars") << "a text is never a format";
      EXPECT_EQ(texts[2], "help 1967");
    }
  }

  // A reset puts the page back to -1; until the timer reports again the
  // first texts before the pages show.
  ResetRirUrazState();
  SetState(0, 3);
  // The last turn was at 60000, so this call only starts a new period and the page stays at -1.
  clock_.tickCount = 61000;
  EXPECT_EQ(HelpTexts(), (std::vector<std::string>{"help 1953", "help 1954", "help 1955", "help 1956"}));
}

TEST_F(RirUrazFrameTest, LeavingForAnotherCharacterEndsTheBannerAndResetsTheEventButKeepsTheResult) {
  GetMapManager().WorldActive = 34;
  SetResult(0);
  ASSERT_EQ(RirUrazState().ResultBannerMode, 1);
  ASSERT_EQ(RirUrazState().ResultSuccess, 1);
  // The event goes back to state 0, which is why the default track plays below, while
  // ResultSuccess keeps the 1 that variant 0 gave it.
  LeaveRirUrazEvent();
  EXPECT_EQ(RirUrazState().ResultBannerMode, 255);
  EXPECT_EQ(GetRirUrazState(), 0);
  EXPECT_EQ(RirUrazState().ResultBannerImage, 10);
  EXPECT_EQ(RirUrazState().ResultSuccess, 1) << "the result is kept";
  PlayRirUrazWorldMusic(34);
  EXPECT_EQ(audio::CurrentMusicPath(), kDefault) << "no event: the default track again";
}

}  // namespace
}  // namespace qx::world
