// The sample folder's pictures behind the ranking panel, as the client reads
// them after every writer ran: the list rows' plain, hovered and chosen bars
// differ in colour (a chosen row stands out), each page arrow carries its
// arrow in both of its states, pointing its own way, and the preview's help
// marker shows a mark on its panel instead of a flat square.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "graphics/StbImage.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {
namespace {

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
  bool Light(int x, int y) const { return At(x, y)[0] > 200 && At(x, y)[1] > 200 && At(x, y)[2] > 200; }
};

class SampleRankingPanelPictures : public ::testing::Test {
 protected:
  SampleRankingPanelPictures() { WriteMinimalGameFolder(folder_.Path()); }

  Picture Read(const std::string& relative) {
    Picture picture;
    const std::vector<uint8_t> wrapped = folder_.ReadFile(relative);
    if (wrapped.size() <= kOztPrefix) {
      ADD_FAILURE() << relative << " is missing";
      return picture;
    }
    client::graphics::DecodedImage image;
    if (client::graphics::DecodeImage(wrapped.data() + kOztPrefix, wrapped.size() - kOztPrefix, 4, 4096, image) !=
        client::graphics::ImageDecodeResult::kOk) {
      ADD_FAILURE() << relative << " does not decode";
      return picture;
    }
    picture.width = image.width;
    picture.height = image.height;
    picture.rgba = image.pixels;
    return picture;
  }

  TempGameFolder folder_;
};

TEST_F(SampleRankingPanelPictures, PlainHoveredAndChosenRowsDifferInColour) {
  const Picture atlas = Read("Data/Interface/HUD/newui_action_control.OZT");
  ASSERT_GE(atlas.width, 506) << "the row pieces reach texel 506";
  ASSERT_GE(atlas.height, 149) << "the chosen row ends at texel row 149";
  // The middle of each piece, in the texels the bars take it from.
  const struct {
    const char* name;
    int u, v, w, h;
  } pieces[] = {{"plain", 434, 4, 6, 12}, {"hovered", 70, 45, 360, 34}, {"chosen", 70, 103, 360, 34}};
  double means[3][3] = {};
  for (int p = 0; p < 3; ++p) {
    for (int y = pieces[p].v; y < pieces[p].v + pieces[p].h; ++y)
      for (int x = pieces[p].u; x < pieces[p].u + pieces[p].w; ++x) {
        ASSERT_EQ(atlas.At(x, y)[3], 255) << pieces[p].name << " piece is not opaque at " << x << "," << y;
        for (int c = 0; c < 3; ++c) means[p][c] += atlas.At(x, y)[c];
      }
    for (double& mean : means[p]) mean /= pieces[p].w * pieces[p].h;
  }
  for (int a = 0; a < 3; ++a)
    for (int b = a + 1; b < 3; ++b) {
      const double apart = std::hypot(means[a][0] - means[b][0], means[a][1] - means[b][1], means[a][2] - means[b][2]);
      EXPECT_GT(apart, 60.0) << "the " << pieces[a].name << " and " << pieces[b].name << " rows look alike";
    }
}

TEST_F(SampleRankingPanelPictures, EachPageArrowPointsItsWayInBothStates) {
  for (const auto& [file, left] : {std::pair{"Data/Interface/Quest_bt_L.OZT", true}, {"Data/Interface/Quest_bt_R.OZT", false}}) {
    SCOPED_TRACE(file);
    const Picture arrow = Read(file);
    ASSERT_EQ(arrow.width, 17);
    ASSERT_EQ(arrow.height, 36) << "two states of 18 rows: normal, pressed";
    for (int state = 0; state < 2; ++state) {
      // The arrow's tip is the light texel furthest its way; its ends lie
      // above and below the tip, on the other side.
      int lit = 0, tipX = left ? 17 : -1, tipY = 0, endX = left ? -1 : 17;
      for (int y = state * 18; y < state * 18 + 18; ++y)
        for (int x = 2; x < 15; ++x) {
          if (!arrow.Light(x, y)) continue;
          ++lit;
          if (left ? x < tipX : x > tipX) tipX = x, tipY = y;
          if (left ? x > endX : x < endX) endX = x;
        }
      EXPECT_GT(lit, 12) << "state " << state << " carries no arrow";
      EXPECT_GE(std::abs(endX - tipX), 3) << "state " << state;
      EXPECT_NEAR(tipY - state * 18, 9, 3) << "the tip stands in the middle row";
    }
  }
}

TEST_F(SampleRankingPanelPictures, TheHelpMarkerCarriesAMark) {
  const Picture marker = Read("Data/Interface/win_question.OZT");
  ASSERT_EQ(marker.width, 16);
  ASSERT_EQ(marker.height, 16);
  int lit = 0;
  for (int y = 2; y < 14; ++y)
    for (int x = 2; x < 14; ++x) lit += marker.Light(x, y) ? 1 : 0;
  EXPECT_GT(lit, 12) << "no mark on the marker";
  EXPECT_LT(lit, 12 * 12 / 2) << "the mark fills the marker: a flat square";
}

}  // namespace
}  // namespace qx::test
