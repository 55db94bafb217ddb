// The render effect table: the lines of a record list and the reader that
// refuses anything not written in that format.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/RenderEffectTable.h"

namespace qx::assets {
namespace {

const std::string kDashes = "//" + std::string(136, '-') + "\n";
const std::string kHeader =
    "//#Index     #GroupId #RenderFlag #Texture #Color #BodyLightColor     #Luminosity  #RenderType #TimeEffect "
    "#TimeTexture #GlowLevel\n";

TEST(RenderEffectTableTest, NegativeTypeKeepsItsSignInBothColumns) {
  GroupRecord r;
  r.Type = -513;
  const std::string text = FormatRenderEffectTable({r});
  EXPECT_NE(text.find("\n-1    -1    0"), std::string::npos);
}

TEST(RenderEffectTableTest, ReaderRefusesTablesNotInTheWrittenFormat) {
  const std::string good = FormatRenderEffectTable({GroupRecord{}});
  EXPECT_TRUE(ParseRenderEffectTable(good));
  EXPECT_FALSE(ParseRenderEffectTable(good.substr(kDashes.size())));
  EXPECT_FALSE(ParseRenderEffectTable(good.substr(0, good.size() - 4) + "\n"));
  EXPECT_FALSE(ParseRenderEffectTable(good.substr(0, good.size() - 1) + "    7\n"));
  EXPECT_FALSE(ParseRenderEffectTable(kDashes + kHeader + kDashes + "0 0 0 2 x 1 1 1 1 1 -1 -1 -1 1\n"));
}

}  // namespace
}  // namespace qx::assets
