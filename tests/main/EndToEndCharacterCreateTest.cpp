// The creation view's class list, end to end: "Criar personagem" in the
// character scene opens it over the sample server's fourteen classes; the
// list shows eight whole rows, each row answers one click in either shape a
// person makes (pressed and released inside one frame, or held a quarter
// second), and the wheel over the list brings the last rows into its place,
// whole, where they answer the same way. A "Sacerdotisa" created from the
// list is listed by the server with her class, and her card reads her own
// line, origin title and description.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "tests/main/EndToEndRun.h"
#include "tests/support/XDisplayDriver.h"
#include "tools/sample/SampleLoginFlowDocuments.h"

namespace end_to_end_character_create_test {

using qx::test::XDisplayDriver;

class EndToEndCharacterCreate : public qx::test::EndToEndRun {
 protected:
  EndToEndCharacterCreate() : EndToEndRun("create-") {}

  // The screen point in the middle of the list's shown row `slot` (0 the top one).
  std::pair<int, int> ShownRowCentre(int slot) const {
    const qx::sample::PanelRows& rows = qx::sample::kCharCreateClassRows;
    return {windowX_ + static_cast<int>(rows.CentreX() * windowWidth_),
            windowY_ + static_cast<int>(rows.CentreY(slot) * windowHeight_)};
  }
  // The bottom row's lower border shows just inside the list's bottom edge
  // (the row is whole, not cut there): the rows' border colour, or the
  // chosen row's gold, in the last pixel rows of the list, right of the
  // row's texts.
  bool BottomRowEndsInTheList(const qx::test::ScreenPicture& p) const {
    const qx::sample::PanelRows& rows = qx::sample::kCharCreateClassRows;
    const int x = windowX_ + static_cast<int>((rows.left + rows.width * 0.9) * windowWidth_);
    const int bottom = windowY_ + static_cast<int>(rows.CentreY(qx::sample::kCharCreateClassRowsShown - 1) * windowHeight_ +
                                                   rows.rowHeight * windowHeight_ / 2);
    const auto near = [](const uint8_t* px, int r, int g, int b) {
      return std::abs(px[0] - r) <= 24 && std::abs(px[1] - g) <= 24 && std::abs(px[2] - b) <= 24;
    };
    for (int y = bottom - 3; y < bottom; ++y) {
      if (x < 0 || y < 0 || x >= p.width || y >= p.height) return false;
      const uint8_t* px = &p.rgba[(static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)) * 4];
      if (near(px, 58, 74, 96) || near(px, 240, 200, 96)) return true;
    }
    return false;
  }
  static std::string Answer(int position) { return "> Creation class row " + std::to_string(position) + " chosen"; }

  // A click on the shown row `slot`, which holds list position `position`
  // (from 1): the client answers it once, with that row's class.
  void ExpectOneAnswer(int slot, int position, bool held) {
    SCOPED_TRACE("row " + std::to_string(position) + (held ? ", held" : ", in one frame"));
    const std::string answer = Answer(position);
    const size_t before = Count(answer), all = Count("> Creation class row ");
    const auto [x, y] = ShownRowCentre(slot);
    if (held) driver_->ClickHeld(x, y);
    else driver_->ClickInOneFrame(x, y);
    ASSERT_TRUE(WaitForMore(answer, before)) << "the click on the row chose another row or none\n" << Log();
    driver_->WaitForNextFrames(4);
    EXPECT_EQ(Count(answer), before + 1) << "the click was answered more than once";
    EXPECT_EQ(Count("> Creation class row "), all + 1) << "another row answered too";
  }
};

TEST_F(EndToEndCharacterCreate, TheClassListShowsWholeRowsAndEachAnswersOneClick) {
  ASSERT_NO_FATAL_FAILURE(StartServerAndClient({"--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(OpenCharacterCreation());
  qx::test::ScreenPicture opened;
  const bool whole = driver_->CaptureWhen([this](const qx::test::ScreenPicture& p) { return BottomRowEndsInTheList(p); },
                                          kStepLimit, opened);
  opened.WritePng(kCaptureFolder + "/create-5-creation.png");
  EXPECT_TRUE(whole) << "the list's bottom row is cut at its edge";
  // One wheel step, shorter than a row, moves the list by a whole row: its
  // rows stand whole in its place, none cut at its edges; a step back up
  // brings the first row back.
  {
    const auto [x, y] = ShownRowCentre(qx::sample::kCharCreateClassRowsShown / 2);
    driver_->MoveTo(x, y);
    driver_->WaitForNextFrames(2);
    driver_->Wheel(-1);
    qx::test::ScreenPicture stepped;
    const bool wholeAfterAStep = driver_->CaptureWhen(
        [&](const qx::test::ScreenPicture& p) { return p.ChangedShare(opened) > 0.02 && BottomRowEndsInTheList(p); },
        kStepLimit, stepped);
    stepped.WritePng(kCaptureFolder + "/create-5b-one-wheel-step.png");
    EXPECT_TRUE(wholeAfterAStep) << "one wheel step left the list's bottom row cut at its edge";
    driver_->Wheel(1);
    qx::test::ScreenPicture back;
    EXPECT_TRUE(driver_->CaptureWhen(
        [&](const qx::test::ScreenPicture& p) { return p.ChangedShare(stepped) > 0.02 && BottomRowEndsInTheList(p); },
        kStepLimit, back))
        << "a step back up did not bring the list back to its first row";
  }

  // The eight rows in the list's place, top to bottom, the shapes in turn.
  constexpr int kShown = qx::sample::kCharCreateClassRowsShown;
  for (int slot = 0; slot < kShown; ++slot) ASSERT_NO_FATAL_FAILURE(ExpectOneAnswer(slot, slot + 1, slot % 2 == 1));

  // The wheel over the list down to its end: the last rows come into its
  // place whole, the fourteenth in the bottom row.
  constexpr int kClasses = 14;
  const auto [x, y] = ShownRowCentre(kShown / 2);
  driver_->MoveTo(x, y);
  driver_->WaitForNextFrames(2);
  driver_->Wheel(-(kClasses - kShown) * 4);
  qx::test::ScreenPicture scrolled;
  const bool wholeAtEnd = driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) { return p.ChangedShare(opened) > 0.02 && BottomRowEndsInTheList(p); },
      kStepLimit, scrolled);
  scrolled.WritePng(kCaptureFolder + "/create-6-scrolled.png");
  EXPECT_TRUE(wholeAtEnd) << "scrolled to its end, the list's bottom row is cut at its edge";
  driver_->WaitForNextFrames(6);
  for (int slot = kShown - 1; slot >= 0; slot -= 3)
    ASSERT_NO_FATAL_FAILURE(ExpectOneAnswer(slot, kClasses - kShown + slot + 1, slot % 2 == 0));
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-last-chosen"));

  // "Sacerdotisa" (class 11, the twelfth row) chosen, a name and Enter: the
  // server creates her with that class, and the card of the new character
  // reads her own line, not the first class's "Magia à distância".
  ASSERT_NO_FATAL_FAILURE(ExpectOneAnswer(12 - (kClasses - kShown) - 1, 12, false));
  ASSERT_NE(LastLineWith(Answer(12)).find("(class 11)"), std::string::npos) << Log();
  driver_->Type("Solveig");
  ASSERT_TRUE(RepeatUntil([this] { driver_->PressKey(XDisplayDriver::kReturn); },
                          [this] { return ServerLogCount("character Solveig created") > 0; }))
      << Log() << ServerLog();
  const std::string server = ServerLog();
  const size_t created = server.find("character Solveig created in slot ");
  const std::string createdLine = server.substr(created, server.find('\n', created) - created);
  EXPECT_NE(createdLine.find(", class 11"), std::string::npos) << createdLine;
  const std::string herCard = "> Character card shows Solveig: ";
  if (LastLineWith("> Character card shows ").rfind(herCard, 0) != 0) {
    const qx::sample::PanelRows& rows = qx::sample::kCharSelectRosterRows;
    ASSERT_TRUE(ClickUntilLogged(windowX_ + static_cast<int>(rows.CentreX() * windowWidth_),
                                 windowY_ + static_cast<int>(rows.CentreY(4) * windowHeight_), herCard))
        << Log();
  }
  ASSERT_TRUE(WaitForLog(herCard, kStepLimit)) << Log();
  EXPECT_NE(LastLineWith(herCard).find("; role Cura o grupo com a luz."), std::string::npos) << LastLineWith(herCard);
  // Her origin title is her own, not her class's name a second time, and
  // her card has its description line, as the first classes' cards do.
  EXPECT_NE(LastLineWith(herCard).find("; origin SACERDOTISA DA LUZ; description A luz sagrada cura o grupo"),
            std::string::npos)
      << LastLineWith(herCard);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-priestess-card"));
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_character_create_test
