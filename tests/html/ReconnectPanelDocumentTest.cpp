// The reconnect window's HTML face over recorded panel calls: the first draw
// opens "Reconnect" without "open" and writes every text, class and the bar;
// "open" follows on the next draw; later draws write only what changed, the
// bar's width with one decimal; the texts follow the client's language; a
// pass that finds the panel not drawn takes "open" off and hides the
// document 450 ms later unless the window draws it again meanwhile; a
// document that does not open is never tried again and a panel switched off
// leaves the classic drawing.
#include "html/ReconnectPanelDocument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Preferences.h"
#include "tests/support/RecordingPanelDocuments.h"
#include "ui/ReconnectSession.h"

namespace qxrml {
namespace reconnect_panel_document_test {

using Calls = std::vector<std::string>;

// The expected texts are English, so the language preference is fixed to "Eng" for a test and the
// earlier code is put back afterwards. The preference is a global that other tests read as well.
class ReconnectPanelDocumentTest : public ::testing::Test {
 protected:
  ReconnectPanelDocumentTest() : savedLanguage_(qx::client::g_Preferences.LanguageCode) {
    qx::client::g_Preferences.LanguageCode = "Eng";
  }
  ~ReconnectPanelDocumentTest() override { qx::client::g_Preferences.LanguageCode = savedLanguage_; }

  // The calls of one draw, then of the pass that follows it.
  Calls DrawAndPass(int phase, int seconds, float fill, uint32_t now) {
    // A draw tells the face that the window is showing; UpdateClosing then finds it drawn and does
    // not start the fade. The pass count moves on only after that, so the draw and the check
    // belong to the same pass.
    EXPECT_TRUE(face.Draw(phase, seconds, fill));
    face.UpdateClosing(now);
    ++calls.passes;
    return calls.Take();
  }
  // A pass in which the window was not drawn. The same UpdateClosing without a draw before it is
  // what starts or continues the fade.
  Calls Pass(uint32_t now) {
    face.UpdateClosing(now);
    ++calls.passes;
    return calls.Take();
  }

  // Declared before the face, so the recorder is in place when the face is built and is destroyed
  // after it.
  qx::test::RecordingPanelDocuments calls;
  ReconnectPanelDocument face;

 private:
  std::string savedLanguage_;
};

TEST_F(ReconnectPanelDocumentTest, TheFirstDrawOpensTheDocumentAndWritesEverythingThenOnlyWhatChanges) {
  // The comparison is exact, order included. Connecting is step 0, so st0 and the first stage's
  // cur are on and no stage is ok yet. The document opens with "open" off, which gives the
  // transition a start to run from on the next draw.
  EXPECT_EQ(DrawAndPass(qx::ui::kReconnectConnecting, 60, 1.0f, 1000), (Calls{
                "open Reconnect",
                "class Reconnect rc_root open off",
                "class Reconnect rc_root done off",
                "inner Reconnect rc_title CONNECTION LOST",
                "class Reconnect rc_root st0 on",
                "class Reconnect rc_root st1 off",
                "class Reconnect rc_root st2 off",
                "class Reconnect rc_root st3 off",
                "class Reconnect rc_root st4 off",
                "inner Reconnect rc_step Reconnecting",
                "inner Reconnect rc_s0 Server",
                "class Reconnect rc_s0 ok off",
                "class Reconnect rc_s0 cur on",
                "inner Reconnect rc_s1 Account",
                "class Reconnect rc_s1 ok off",
                "class Reconnect rc_s1 cur off",
                "inner Reconnect rc_s2 Characters",
                "class Reconnect rc_s2 ok off",
                "class Reconnect rc_s2 cur off",
                "inner Reconnect rc_s3 Game",
                "class Reconnect rc_s3 ok off",
                "class Reconnect rc_s3 cur off",
                "inner Reconnect rc_sec 60",
                "inner Reconnect rc_left Retrying for 60 more s",
                "property Reconnect rc_fill width=100.0%",
            }));
  EXPECT_EQ(DrawAndPass(qx::ui::kReconnectConnecting, 60, 1.0f, 1016),
            (Calls{"class Reconnect rc_root open on"}))
      << "the opening transition starts on the frame after the load; nothing else changed";
  // The fill is kept in thousandths: 0.875 is 875 and is written as 87.5%. The step is the same,
  // so no class and no stage text is written again.
  EXPECT_EQ(DrawAndPass(qx::ui::kReconnectConnecting, 53, 0.875f, 8500), (Calls{
                "inner Reconnect rc_sec 53",
                "inner Reconnect rc_left Retrying for 53 more s",
                "property Reconnect rc_fill width=87.5%",
            }));
  EXPECT_TRUE(DrawAndPass(qx::ui::kReconnectConnecting, 53, 0.8754f, 8524).empty())
      << "a fill within the same thousandth writes nothing";
  // 0.8749 is 874.9 thousandths and is cut to 874, not rounded to 875. That differs from the 875
  // last written, so the bar is written once more.
  EXPECT_EQ(DrawAndPass(qx::ui::kReconnectConnecting, 53, 0.8749f, 8540),
            (Calls{"property Reconnect rc_fill width=87.4%"}));
  EXPECT_EQ(calls.opens, 1);
}

TEST_F(ReconnectPanelDocumentTest, FromTheCharacterStepThePanelIsDoneAndTheStagesBeforeItAreOk) {
  // The first draw writes everything, so it is made in an earlier step. What the second draw
  // records is then the work of the step change.
  DrawAndPass(qx::ui::kReconnectSigningIn, 30, 1.0f, 1000);
  // In step 2 the stages 0 and 1 are ok and stage 2 is the current one. The calls "rc_s2 ok off"
  // and "rc_s3 cur off" are expected although both were already off in step 1: a change of step
  // writes the stages' classes again, not just those that differ.
  const Calls drawn = DrawAndPass(qx::ui::kReconnectFetchingCharacters, 30, 1.0f, 1016);
  for (const char* expected : {"class Reconnect rc_root done on", "inner Reconnect rc_title RECONNECTED",
                               "class Reconnect rc_root st2 on", "class Reconnect rc_root st1 off",
                               "inner Reconnect rc_step Fetching characters", "class Reconnect rc_s0 ok on",
                               "class Reconnect rc_s1 ok on", "class Reconnect rc_s2 ok off",
                               "class Reconnect rc_s2 cur on", "class Reconnect rc_s3 cur off"})
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), expected), drawn.end()) << expected;
  // Going back to step 0 must also undo "done", or the panel would keep the colours of a finished
  // reconnect under the title of a lost connection.
  const Calls again = DrawAndPass(7, 30, 1.0f, 1032);
  EXPECT_NE(std::find(again.begin(), again.end(), "class Reconnect rc_root st0 on"), again.end())
      << "a phase outside 1..4 shows step 0";
  EXPECT_NE(std::find(again.begin(), again.end(), "class Reconnect rc_root done off"), again.end());
}

TEST_F(ReconnectPanelDocumentTest, TheTextsFollowTheClientsLanguage) {
  struct Case {
    const char* code;
    int step;
    const char* title;
    const char* stepText;
    const char* label;
    const char* countDown;
  };
  // The title changes between step 1 and step 2, and the rows take steps from both sides. Accented
  // letters are written as UTF-8 bytes. A hex escape goes on for as long as hex digits follow, so
  // a letter from a to f or a digit right after one would need the string to be split.
  const Case cases[] = {
      {"Por", 0, "CONEX\xC3\x83O PERDIDA", "Reconectando", "Servidor", "Tentando por mais 7 s"},
      {"Por", 3, "RECONECTADO AO SERVIDOR", "Carregando personagem", "Jogo", "Tentando por mais 7 s"},
      {"Eng", 4, "RECONNECTED", "Entering the game", "Game", "Retrying for 7 more s"},
      {"Spn", 1, "CONEXI\xC3\x93N PERDIDA", "Entrando en la cuenta", "Cuenta", "Reintentando por 7 s m\xC3\xA1s"},
      {"Spn", 2, "RECONECTADO AL SERVIDOR", "Buscando personajes", "Personajes", "Reintentando por 7 s m\xC3\xA1s"},
  };
  for (const Case& c : cases) {
    // Setting the preference is enough: the texts are looked up at the call, so a change of
    // language also reaches a panel that is already open.
    qx::client::g_Preferences.LanguageCode = c.code;
    EXPECT_STREQ(ReconnectPanelTitle(c.step), c.title) << c.code << " " << c.step;
    EXPECT_STREQ(ReconnectPanelStepText(c.step), c.stepText) << c.code << " " << c.step;
    // Step 4 has a text of its own but no fifth stage, so its row is checked against the label of
    // the last stage, 3.
    EXPECT_STREQ(ReconnectPanelStepLabel(c.step == 4 ? 3 : c.step), c.label) << c.code << " " << c.step;
    EXPECT_EQ(ReconnectPanelCountDown(7), c.countDown) << c.code;
  }
  EXPECT_STREQ(ReconnectPanelStepLabel(4), "") << "step 4 has no stage";
  // A step out of range reads as step 0, as an unknown phase does in a draw.
  EXPECT_STREQ(ReconnectPanelStepText(9), ReconnectPanelStepText(0));
}

TEST_F(ReconnectPanelDocumentTest, TheBarsWidthHasOneDecimal) {
  const struct {
    // The last digit becomes the decimal: 875 gives 87 and 5, 50 gives 5 and 0, and 1 gives 0 and
    // 1. The decimal is written even when it is 0.
    int thousandths;
    const char* width;
  } cases[] = {{1000, "100.0%"}, {875, "87.5%"}, {50, "5.0%"}, {1, "0.1%"}, {0, "0.0%"}};
  for (const auto& c : cases) EXPECT_EQ(ReconnectFillWidth(c.thousandths), c.width) << c.thousandths;
}

TEST_F(ReconnectPanelDocumentTest, APassWithoutTheWindowFadesThePanelOutAndHidesIt450MsLater) {
  DrawAndPass(qx::ui::kReconnectConnecting, 60, 1.0f, 1000);
  // A second draw, because "open" is set only then. Without it the pass below would have no class
  // to take off.
  DrawAndPass(qx::ui::kReconnectConnecting, 60, 1.0f, 1016);
  EXPECT_EQ(Pass(2000), (Calls{"class Reconnect rc_root open off"})) << "the window was not drawn in that pass";
  // 2000 + 450 = 2450. The pass at 2449 does nothing and the one at exactly 2450 hides the
  // document, so the deadline itself counts as reached.
  EXPECT_EQ(face.CloseDeadline(), 2450u);
  EXPECT_TRUE(Pass(2449).empty()) << "the fade still runs";
  EXPECT_TRUE(calls.visible["Reconnect"]);
  EXPECT_EQ(Pass(2450), (Calls{"hide Reconnect"}));
  EXPECT_FALSE(face.Drawn());
  EXPECT_TRUE(Pass(5000).empty()) << "a hidden panel asks nothing";

  // Shown again, it opens the document again and writes everything anew.
  const Calls reopened = DrawAndPass(qx::ui::kReconnectConnecting, 60, 1.0f, 6000);
  ASSERT_FALSE(reopened.empty());
  EXPECT_EQ(reopened.front(), "open Reconnect");
  // The seconds read 60 before the panel was hidden too. Writing them again shows that hiding
  // forgets what was written, which a document opened anew needs.
  EXPECT_NE(std::find(reopened.begin(), reopened.end(), "inner Reconnect rc_sec 60"), reopened.end());
}

TEST_F(ReconnectPanelDocumentTest, DrawnAgainDuringTheFadeThePanelOpensAgainAndStays) {
  DrawAndPass(qx::ui::kReconnectConnecting, 60, 1.0f, 1000);
  DrawAndPass(qx::ui::kReconnectConnecting, 60, 1.0f, 1016);
  Pass(2000);
  EXPECT_EQ(DrawAndPass(qx::ui::kReconnectConnecting, 60, 1.0f, 2100), (Calls{"class Reconnect rc_root open on"}));
  // Zero means that no fade is running.
  EXPECT_EQ(face.CloseDeadline(), 0u);
  EXPECT_EQ(Pass(2116), (Calls{"class Reconnect rc_root open off"})) << "not drawn again: the fade starts anew";
  EXPECT_EQ(face.CloseDeadline(), 2566u);
  EXPECT_EQ(DrawAndPass(qx::ui::kReconnectConnecting, 60, 1.0f, 2200), (Calls{"class Reconnect rc_root open on"}));
  // 3000 is already past the cancelled deadline of 2566, yet the document is not hidden here. The
  // draw at 2200 dropped that deadline, so a new fade starts and ends at 3450, before the pass at
  // 4000.
  EXPECT_EQ(Pass(3000), (Calls{"class Reconnect rc_root open off"}));
  EXPECT_EQ(Pass(4000), (Calls{"hide Reconnect"}));
  EXPECT_EQ(calls.opens, 1) << "the document was never opened twice";
}

TEST_F(ReconnectPanelDocumentTest, ADocumentThatDoesNotOpenIsNeverTriedAgainAndAPanelOffLeavesTheClassicOne) {
  // A panel switched off is no failure: Draw returns false without asking, and once it is switched
  // on the next draw does try to open the document.
  calls.panelsOn = false;
  EXPECT_FALSE(face.Draw(0, 60, 1.0f));
  EXPECT_EQ(calls.opens, 0) << "the panel switched off asks nothing";
  calls.panelsOn = true;
  calls.openSucceeds = false;
  EXPECT_FALSE(face.Draw(0, 60, 1.0f));
  EXPECT_TRUE(face.Failed());
  // The document could open from here on, but the failure is remembered, so the draw is refused
  // before any call and the count of opens stays at 1.
  calls.openSucceeds = true;
  EXPECT_FALSE(face.Draw(0, 60, 1.0f)) << "the classic panel for the rest of the run";
  EXPECT_EQ(calls.opens, 1);
  face.UpdateClosing(1000);
  // These are the calls of the whole test. The failed open is followed by no class or text, since
  // there is no document to write to, and the closing pass has nothing to hide.
  EXPECT_EQ(calls.Take(), (Calls{"open Reconnect"})) << "nothing to close";
}

}  // namespace reconnect_panel_document_test
}  // namespace qxrml
