// The script previews' character view, once the boot registered it, is the
// letters' photo viewer: it takes the mouse only while interactive.
#include "framework/PhotoCharacterViewer.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/InputState.h"
#include "assets/ModelIdsBases.h"
#include "framework/CharacterViewer.h"
#include "tests/world/character/CharacterTestSupport.h"

namespace qx::framework {
namespace photo_character_viewer_test {

// Builds a view through MakeCharacterViewer once the maker has been registered, then drives it
// through global pointer and wheel state. The fixture resets that state before and after a test
// and takes the maker out again, so neither carries over into the next test.
class PhotoCharacterViewerTest : public qx::test::FreshPool {
 protected:
  void SetUp() override {
    qx::test::FreshPool::SetUp();
    client::ResetInput();
    RegisterPhotoCharacterViewer();
  }
  void TearDown() override {
    SetCharacterViewerMaker(nullptr);
    client::ResetInput();
    qx::test::FreshPool::TearDown();
  }
  qx::test::ScopedModel player_{assets::MODEL_PLAYER, 300, 4};
  qx::test::RecordingNeighbours neighbours_;
};

TEST_F(PhotoCharacterViewerTest, ThePreviewZoomsOnlyWhileInteractive) {
  std::unique_ptr<ICharacterViewer> view = MakeCharacterViewer();
  view->InitModel(0);
  view->SetPosition(10, 10);
  view->SetSize(100, 100);
  view->SetZoom(0.8f);
  view->SetEquipment(std::vector<int>(13, -1));
  // The pointer lies inside the view, which spans 10 to 110 on both axes, so the interactive flag
  // is the only thing that differs between the two mouse calls.
  client::PointerX = 50;
  client::PointerY = 50;
  client::WheelSteps = 5;
  view->DoMouseAction();
  EXPECT_EQ(client::WheelSteps, 5) << "not interactive: the wheel stays";
  view->SetInteractive(true);
  view->DoMouseAction();
  EXPECT_EQ(client::WheelSteps, 0) << "interactive: the view zooms";
}

}  // namespace photo_character_viewer_test
}  // namespace qx::framework
