// The character preview over a recording character view: the view made and
// set up once, changes detected against what was applied, the hero copied
// once for an invalid record, equipment applied only from 13 values and
// checked, and the mouse handed to the view.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/RenderCharacter.h"
#include "tests/framework/FrameworkTestSupport.h"

namespace qx::framework::test {
namespace {

// Runs SFRenderCharacter over a viewer that turns its calls into log lines, so a test can state
// the expected behaviour as an ordered list. The fixture installs a maker that counts the viewers
// made, keeps a pointer to the latest and gives them one shared log. In a frame, Update asks the
// provider and handles the mouse, and Render draws; the viewer is made and set up by whichever
// first needs it. Position and size are stored instead of logged, which keeps them out of the
// compared lists.
class RecordingViewer final : public ICharacterViewer {
 public:
  explicit RecordingViewer(std::vector<std::string>& log) : log_(log) {}
  void InitModel(int kind) override { Log("init " + std::to_string(kind)); }
  void SetCaption(const char* caption) override { Log(caption == nullptr ? "caption null" : "caption"); }
  void SetInteractive(bool on) override { Log(on ? "interactive on" : "interactive off"); }
  void SetAnimation(int action) override { Log("action " + std::to_string(action)); }
  void SetAngle(float angle) override { Log("angle " + std::to_string(static_cast<int>(angle))); }
  // Logged as whole tenths: 0.8 reads "zoom 8" and 1.0 reads "zoom 10".
  void SetZoom(float zoom) override { Log("zoom " + std::to_string(static_cast<int>(zoom * 10))); }
  void CopyHero() override { Log("copy hero"); }
  void SetClass(uint8_t c) override { Log("class " + std::to_string(c)); }
  void SetEquipment(const std::vector<int>& values) override {
    std::string line = "equip";
    for (int v : values) line += " " + std::to_string(v);
    Log(line);
  }
  void SetPosition(int x, int y) override { position = {x, y}; }
  void SetSize(int w, int h) override { size = {w, h}; }
  void Render() override { Log("render"); }
  void DoMouseAction() override { Log("mouse"); }

  std::vector<int> position;
  std::vector<int> size;

 private:
  void Log(const std::string& line) { log_.push_back(line); }
  std::vector<std::string>& log_;
};

class RenderCharacterTest : public FrameworkFixture {
 protected:
  RenderCharacterTest() {
    SetCharacterViewerMaker([this] {
      ++made;
      auto viewer = std::make_unique<RecordingViewer>(log);
      // The preview owns the viewer, so this pointer is good only while that preview lives.
      last = viewer.get();
      return viewer;
    });
  }
  ~RenderCharacterTest() override { SetCharacterViewerMaker(nullptr); }

  // The log lines after the set-up and without the per-frame drawing.
  std::vector<std::string> Changes() const {
    std::vector<std::string> out;
    for (const std::string& line : log)
      if (line != "render" && line != "mouse") out.push_back(line);
    return out;
  }

  // Each equipment value equals its index, so the equip line shows at once which place was changed
  // or dropped. Valid(2, 0) has a class but no equipment and leads to no equip line.
  static SFCharacterPreviewData Valid(uint8_t c, size_t values) {
    SFCharacterPreviewData d;
    d.valid = true;
    d.client_class = c;
    for (size_t i = 0; i < values; ++i) d.equipment.push_back(static_cast<int>(i));
    return d;
  }

  std::vector<std::string> log;
  int made = 0;
  RecordingViewer* last = nullptr;
};

// What a new viewer logs before anything else, in this order. The expected lists below begin with
// it.
const std::vector<std::string> kSetUp = {"init 0",   "caption null", "interactive on",
                                         "action 122", "angle 90",   "zoom 8"};

TEST_F(RenderCharacterTest, TheViewIsMadeAndSetUpOnce) {
  SFRenderCharacter preview;
  preview.SetPosition(40, 50);
  preview.SetSize(120, 160);
  preview.Render();
  preview.Update();
  preview.Render();
  EXPECT_EQ(made, 1);
  EXPECT_EQ(Changes(), kSetUp);
  EXPECT_EQ(last->position, (std::vector<int>{40, 50}));
  EXPECT_EQ(last->size, (std::vector<int>{120, 160}));
}

TEST_F(RenderCharacterTest, SettersBeforeTheFirstFrameOverrideTheDefaults) {
  SFRenderCharacter preview;
  preview.SetZoom(1.0f);
  preview.SetInteractive(false);
  preview.Render();
  // The set-up still runs in full with its defaults; the values set earlier are applied after it,
  // zoom before interactive.
  std::vector<std::string> want = kSetUp;
  want.push_back("zoom 10");
  want.push_back("interactive off");
  EXPECT_EQ(Changes(), want);
}

TEST_F(RenderCharacterTest, ChangesAreAppliedOnceTable) {
  struct Case {
    const char* name;
    std::vector<SFCharacterPreviewData> frames;
    bool copyHero;
    std::vector<std::string> want;  // after the set-up
  };
  SFCharacterPreviewData invalid;
  SFCharacterPreviewData shortList = Valid(3, 13);
  // Class and first twelve values stay as they were. The shorter list still counts as a changed
  // record, so the class is applied again, while the equipment is left alone for want of a
  // thirteenth value.
  shortList.equipment.resize(12);
  const Case cases[] = {
      {"InvalidCopiesTheHeroOnce", {invalid, invalid, invalid}, true, {"copy hero"}},
      {"InvalidWithoutCopyDoesNothing", {invalid, invalid}, false, {}},
      {"ValidRecordAppliedOnce",
       {invalid, Valid(3, 13), Valid(3, 13)},
       true,
       {"copy hero", "class 3", "equip 0 1 2 3 4 5 6 7 8 9 10 11 12"}},
      {"TwelveValuesApplyTheClassOnly", {Valid(3, 13), shortList}, true,
       {"class 3", "equip 0 1 2 3 4 5 6 7 8 9 10 11 12", "class 3"}},
      {"BackToInvalidCopiesTheHeroAgain", {invalid, Valid(2, 0), invalid}, true,
       {"copy hero", "class 2", "copy hero"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // The log is shared by all cases, but each case has its own preview and therefore its own
    // viewer, so the full set-up is expected every time.
    log.clear();
    SFRenderCharacter preview;
    preview.SetCopyHeroOnInvalid(test.copyHero);
    size_t frame = 0;
    // Captures frame by reference, so each pass of the loop reports the next record. The min keeps
    // the index on the last record if the provider is asked once the loop has ended and frame
    // equals the size.
    preview.SetPreviewProvider([&] { return test.frames[std::min(frame, test.frames.size() - 1)]; });
    for (frame = 0; frame < test.frames.size(); ++frame) {
      preview.Update();
      preview.Render();
    }
    std::vector<std::string> want = kSetUp;
    want.insert(want.end(), test.want.begin(), test.want.end());
    EXPECT_EQ(Changes(), want);
  }
}

TEST_F(RenderCharacterTest, OutOfRangeEquipmentValuesAreDropped) {
  SFCharacterPreviewData d = Valid(1, 13);
  // Values from -1 to 8191 pass. 8192, -2 and 0x7FFFFFFF lie outside and become -1 in their own
  // places, so the values after them do not shift.
  d.equipment[0] = 8192;
  d.equipment[1] = -2;
  d.equipment[2] = -1;
  d.equipment[3] = 8191;
  d.equipment[4] = 0x7FFFFFFF;
  SFRenderCharacter preview;
  preview.SetPreviewProvider([d] { return d; });
  preview.Update();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "equip -1 -1 -1 8191 -1 5 6 7 8 9 10 11 12");
}

TEST_F(RenderCharacterTest, TheMouseTurnsOnlyAnInteractiveView) {
  struct Case {
    const char* name;
    bool interactive;
    // Only x varies. The preview covers x from 40 to 160 and y from 50 to 210, so 60 is inside and
    // 10 is left of it, with y fixed at 80.
    int x;
    bool taken;
    int mouse;
  };
  const Case cases[] = {
      {"InsideInteractive", true, 60, true, 1},
      {"InsideNotInteractiveStillTakesTheMouse", false, 60, true, 0},
      {"Outside", true, 10, false, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    log.clear();
    SFRenderCharacter preview;
    preview.SetPosition(40, 50);
    preview.SetSize(120, 160);
    preview.SetInteractive(test.interactive);
    Mouse({test.x, 80, true});
    EXPECT_EQ(preview.Update(), test.taken);
    EXPECT_EQ(std::count(log.begin(), log.end(), "mouse"), test.mouse);
  }
}

TEST_F(RenderCharacterTest, HiddenOrTransparent) {
  SFRenderCharacter preview;
  preview.SetSize(120, 160);
  preview.SetPreviewProvider([] { return Valid(4, 13); });
  preview.SetOpacity(0.0f);
  preview.Render();
  // Not even the set-up lines appear: a fully transparent preview returns from Render before a
  // viewer is made.
  EXPECT_TRUE(log.empty());
  // Update still applies what the provider reports.
  preview.Update();
  EXPECT_EQ(std::count(log.begin(), log.end(), "class 4"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "render"), 0);
  preview.SetVisible(false);
  // Emptied so that the check below covers the hidden Update alone, which must neither apply the
  // record nor take the mouse.
  log.clear();
  EXPECT_FALSE(preview.Update());
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace qx::framework::test
