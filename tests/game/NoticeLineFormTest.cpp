#include "game/NoticeLineForm.h"

#include <gtest/gtest.h>

#include <string>

namespace qx::game {
namespace {

struct KeywordCase {
  const char* text;
  NoticeRgb colour;
};

TEST(NoticeKeywordColourTest, TheFirstGroupWithAHitGivesTheColour) {
  const KeywordCase cases[] = {
      {"Dica", {12, 110, 150}},
      {"TIP of the day", {12, 110, 150}},
      {"Nivel", {22, 120, 72}},
      {"N\xC3\xADvel", {22, 120, 72}},
      {"Evento", {176, 112, 0}},
      {"Pr\xC3\xAAmio", {176, 112, 0}},
      {"Boss", {176, 38, 52}},
      {"Castle Siege", {176, 38, 52}},
      {"GM", {20, 88, 200}},
      {"Servidor", {20, 88, 200}},
      {"Aviso", {60, 74, 110}},
      {"", {60, 74, 110}},
      // Groups are searched in order: a tip before an event, a level before a war.
      {"Event tip", {12, 110, 150}},
      {"War level", {22, 120, 72}},
      // Words match inside others ("war" in "reward").
      {"Reward", {176, 38, 52}},
  };
  for (const KeywordCase& c : cases) EXPECT_EQ(GetNoticeKeywordColour(c.text), c.colour) << c.text;
}

// The pulse runs from the light tint (45 % of the way to white, integer
// steps) to the colour and back every 1.1 s.
TEST(NoticeKeywordColourTest, APulsingTagRunsBetweenItsTintAndItsColour) {
  EXPECT_EQ(PulseNoticeColour({12, 110, 150}, 0.275), (NoticeRgb{12, 110, 150}));
  EXPECT_EQ(PulseNoticeColour({12, 110, 150}, 0.825), (NoticeRgb{121, 175, 197}));
  EXPECT_EQ(PulseNoticeColour({12, 110, 150}, 1.375), (NoticeRgb{12, 110, 150}));
  EXPECT_EQ(PulseNoticeColour({255, 0, 255}, 0.825), (NoticeRgb{255, 114, 255}));
}

struct FormCase {
  std::string text;
  NoticeForm form;
  std::string tag, sender, middle, message;
};

TEST(NoticeLineFormTest, EachFormAndItsEdges) {
  const std::string name23(22, 'n');  // ... at 23, the last place
  const std::string name24(23, 'n');  // ... at 24: no sender form
  const std::string tag26(26, 't');   // "]" at 27
  const std::string tag27(27, 't');   // "]" at 28: no tag form
  const FormCase cases[] = {
      {"(Ana) [Guild]: hello", NoticeForm::kSender, "", "(Ana)", "[Guild]", ": hello"},
      {"(" + name23 + ") [G]: x", NoticeForm::kSender, "", "(" + name23 + ")", "[G]", ": x"},
      {"(" + name24 + ") [G]: x", NoticeForm::kPlain, "", "", "", ""},
      {"(Ana) [Guild] hello", NoticeForm::kPlain, "", "", "", ""},  // no "]:"
      {"(Ana)[Guild]: hello", NoticeForm::kPlain, "", "", "", ""},  // no ") ["
      {"[Evento]   Drop x2", NoticeForm::kTagged, "Evento", "", "", "Drop x2"},
      {"[Dica] Use potions", NoticeForm::kTip, "Dica", "", "", "Use potions"},
      {"[dICA]Use", NoticeForm::kTip, "dICA", "", "", "Use"},
      {"[Dicas] x", NoticeForm::kTagged, "Dicas", "", "", "x"},
      {"[GM]", NoticeForm::kTagged, "GM", "", "", ""},
      {"[" + tag26 + "] m", NoticeForm::kTagged, tag26, "", "", "m"},
      {"[" + tag27 + "] m", NoticeForm::kPlain, "", "", "", ""},
      {"[open", NoticeForm::kPlain, "", "", "", ""},
      {" [Dica] x", NoticeForm::kPlain, "", "", "", ""},
      {"", NoticeForm::kPlain, "", "", "", ""},
  };
  for (const FormCase& c : cases) {
    const NoticeLineParts parts = ParseNoticeLine(c.text);
    EXPECT_EQ(parts.form, c.form) << c.text;
    EXPECT_EQ(parts.tag, c.tag) << c.text;
    EXPECT_EQ(parts.sender, c.sender) << c.text;
    EXPECT_EQ(parts.middle, c.middle) << c.text;
    // A plain line keeps the whole text as its message.
    EXPECT_EQ(parts.message, c.form == NoticeForm::kPlain ? c.text : c.message) << c.text;
  }
}

}  // namespace
}  // namespace qx::game
