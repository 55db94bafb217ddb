// The icon export, end to end: "/exporticones 64" typed in the chat makes
// the running client write IconExport/ in its game folder, with the index's
// header, rows and the PNGs of the sample items; typing it again stops it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/main/EndToEndRun.h"

namespace end_to_end_icon_export_test {

class EndToEndIconExport : public qx::test::EndToEndRun {
 protected:
  EndToEndIconExport() : EndToEndRun("icons-") {}
  std::string Index() const {
    std::ifstream in(folder_.PathOf("IconExport/index.csv"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  int Pngs() const {
    std::error_code error;
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.PathOf("IconExport"), error))
      count += entry.path().extension() == ".png" ? 1 : 0;
    return count;
  }
  void Say(const std::string& line) {
    ASSERT_TRUE(PressEnterUntilChatInput(true)) << "Enter never opened the input line\n" << Log();
    driver_->Type(line);
    ASSERT_TRUE(PressEnterUntilChatInput(false)) << "Enter never sent the typed line\n" << Log();
  }
};

TEST_F(EndToEndIconExport, TheCommandWritesTheIconsAndTheirIndexAndStopsWhenTypedAgain) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world));
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);
  ASSERT_NO_FATAL_FAILURE(Say("/exporticones 64"));
  ASSERT_TRUE(WaitForLog("[Icons] exporting ", kStepLimit)) << "the command did not start the export\n" << Log();
  // The stop command is typed while the export runs and sent with one key
  // once the first files are there: typing it afterwards could take longer
  // than the whole export on a loaded machine.
  ASSERT_TRUE(PressEnterUntilChatInput(true)) << "Enter never opened the input line\n" << Log();
  driver_->Type("/exporticones");

  // Waits on the files the client writes, a frame at a time.
  const std::string header = "arquivo;grupo;indice;nivel;exc;nome;largura;altura\n";
  qx::test::ScreenPicture exporting;
  const bool written = driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture&) {
        const std::string index = Index();
        return index.rfind(header, 0) == 0 && index.find(".png;", header.size()) != std::string::npos && Pngs() >= 2;
      },
      kStepLimit, exporting);
  exporting.WritePng(kCaptureFolder + "/icons-7-exporting.png");
  ASSERT_TRUE(written) << "no icons written; index:\n" << Index() << "\n" << Log();

  ASSERT_TRUE(PressEnterUntilChatInput(false)) << "Enter never sent the typed line\n" << Log();
  ASSERT_TRUE(WaitForLog("[Icons] stopped after ", kStepLimit)) << "the second command did not stop it\n" << Log();
  // Stopped and closed: the index ends with a whole row and stays as it is.
  const std::string stopped = Index();
  EXPECT_EQ(stopped.back(), '\n');
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-stopped"));
  EXPECT_EQ(Index(), stopped) << "the index grew after the stop";
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_icon_export_test
