// The reconnect window draws its HTML face first: a face that draws is
// handed the session's phase, seconds left and fill, and the classic panel
// stays undrawn; a face that declines, or none registered, leaves the
// classic panel with its dimmed screen and count-down line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/ui/KitTestSupport.h"
#include "ui/NewUIReconnect.h"
#include "ui/ReconnectSession.h"

namespace qx::ui::kittest {
namespace reconnect_window_face_test {

class FakeFace final : public IReconnectPanelDocument {
 public:
  bool Draw(int phase, int secondsLeft, float fill) override {
    drawn.push_back({phase, secondsLeft, fill});
    return draws;
  }
  struct Args {
    int phase;
    int seconds;
    float fill;
  };
  bool draws = true;
  std::vector<Args> drawn;
};

class ReconnectWindowFaceTest : public KitFixture {
 protected:
  ~ReconnectWindowFaceTest() override { SetReconnectPanelDocument(nullptr); }
  bool ClassicDrawn() const {
    const bool overlay = std::any_of(draw.calls.begin(), draw.calls.end(), [](const DrawCall& c) { return c.kind == "rect"; });
    const bool countDown = std::any_of(text.calls.begin(), text.calls.end(), [](const TextCall& c) {
      return c.text.find("Tentando por mais") != std::string::npos;
    });
    return overlay && countDown;
  }

  CNewUIReconnect window;
  FakeFace face;
};

TEST_F(ReconnectWindowFaceTest, AFaceThatDrawsTakesTheSessionsValuesAndTheClassicPanelStaysUndrawn) {
  GetReconnectSession().Reset();
  SetReconnectPanelDocument(&face);
  EXPECT_TRUE(window.Render());
  ASSERT_EQ(face.drawn.size(), 1u);
  const ReconnectSession& session = GetReconnectSession();
  EXPECT_EQ(face.drawn[0].phase, session.Phase());
  EXPECT_EQ(face.drawn[0].seconds, 0) << "no budget: nothing left";
  EXPECT_EQ(face.drawn[0].fill, 1.0f) << "no budget: a full bar";
  EXPECT_TRUE(draw.calls.empty());
  EXPECT_TRUE(text.calls.empty());
}

TEST_F(ReconnectWindowFaceTest, AFaceThatDeclinesOrNoFaceLeavesTheClassicPanel) {
  face.draws = false;
  SetReconnectPanelDocument(&face);
  EXPECT_TRUE(window.Render());
  EXPECT_EQ(face.drawn.size(), 1u);
  EXPECT_TRUE(ClassicDrawn()) << "declined in the same frame";
  draw.calls.clear();
  text.calls.clear();
  SetReconnectPanelDocument(nullptr);
  EXPECT_TRUE(window.Render());
  EXPECT_TRUE(ClassicDrawn());
}

}  // namespace reconnect_window_face_test
}  // namespace qx::ui::kittest
