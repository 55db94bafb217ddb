// The "LoadingData" model of the HTML loading screen: the phase by percent,
// the complete state, the tips that turn every 4.4 s and fade in their last
// 180 ms, the three languages and the file under the bar.
#include <gtest/gtest.h>

#include <string>

#include "scenes/LoadingDocument.h"

namespace qx::scenes {
namespace {

TEST(LoadingDocument, PhaseAndPercentFollowTheProgress) {
  struct Case {
    float progress;
    int percent, step;
    const char* fill;
  };
  // The rows sit on both sides of the phase borders: 0.129 is still step 0 and 0.13 already step
  // 1, 0.399 is step 1 and 0.40 step 2, so a border value belongs to the later phase.
  const Case cases[] = {{0.0f, 0, 0, "0.00%"},   {0.129f, 12, 0, "12.90%"}, {0.13f, 13, 1, "13.00%"},
                        {0.399f, 39, 1, "39.90%"}, {0.40f, 40, 2, "40.00%"}, {0.90f, 90, 3, "90.00%"}};
  for (const Case& c : cases) {
    const qxrml::Data data = BuildLoadingData(c.progress, false, 0, "Eng", "Item\\sword.bmd");
    EXPECT_EQ(data.object.at("Percent").string, std::to_string(c.percent)) << c.progress;
    EXPECT_EQ(data.object.at("Step").intValue, c.step) << c.progress;
    EXPECT_EQ(data.object.at("Fill").string, c.fill) << c.progress;
  }
  // The complete flag outranks the progress: 0.5 with the flag set still shows 100.
  const qxrml::Data done = BuildLoadingData(0.5f, true, 0, "Eng", "Item\\sword.bmd");
  EXPECT_TRUE(done.object.at("Complete").boolValue);
  EXPECT_EQ(done.object.at("Percent").string, "100");
  EXPECT_EQ(done.object.at("Fill").string, "100.00%");
  EXPECT_EQ(done.object.at("Phase").string, "All set. Opening the server selection\xE2\x80\xA6");
  EXPECT_EQ(done.object.at("File").string, "") << "no file once complete";
  EXPECT_EQ(BuildLoadingData(0.5f, false, 0, "Eng", "Item\\sword.bmd").object.at("File").string, "Item\\sword.bmd");
}

TEST(LoadingDocument, TipsTurnAndFadeAndTheLanguageChoosesTheTexts) {
  const qxrml::Data first = BuildLoadingData(0, false, 100, "Eng", "");
  EXPECT_EQ(first.object.at("TipIndex").intValue, 0);
  EXPECT_FALSE(first.object.at("TipFade").boolValue);
  EXPECT_EQ(first.object.at("TipTitle").string, "Your guild, your strength.");
  // A turn lasts 4400 ms, so the fade begins at 4400 - 180 = 4220, and 4300 lies inside it.
  EXPECT_TRUE(BuildLoadingData(0, false, 4300, "Eng", "").object.at("TipFade").boolValue) << "the last 180 ms";
  // 22001 ms is five full turns and 1 ms; 5 modulo the 4 tips gives tip 1.
  EXPECT_EQ(BuildLoadingData(0, false, 4400 * 5 + 1, "Eng", "").object.at("TipIndex").intValue, 1) << "wraps after 4";
  EXPECT_EQ(BuildLoadingData(0, false, 0, "spn", "").object.at("TipLabel").string, "CONSEJO DE QX VARNEL");
  // The tag "Kor" is answered with the Portuguese texts, so it does not leave the label empty.
  EXPECT_EQ(BuildLoadingData(0, false, 0, "Kor", "").object.at("TipLabel").string, "DICA DO QX VARNEL");
  const qxrml::Data steps = BuildLoadingData(0, false, 0, "Eng", "");
  ASSERT_EQ(steps.object.at("Steps").array.size(), 4u);
  EXPECT_EQ(steps.object.at("Steps").array[3].string, "Finishing");
  EXPECT_EQ(steps.object.at("TipDots").array[2].intValue, 2);
  // Byte E9 is é in the narrow code page, U+00E9, which UTF-8 writes as the two bytes C3 A9.
  EXPECT_EQ(BuildLoadingData(0, false, 0, "Eng", "Interface\\\xE9.tga").object.at("File").string,
            "Interface\\\xC3\xA9.tga")
      << "a file name in the narrow code page becomes UTF-8";
}

}  // namespace
}  // namespace qx::scenes
