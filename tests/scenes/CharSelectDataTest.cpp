// The "CharSelectData" model and its creation view: the empty roster, a
// full one, the class table's row rule, the languages, the roster entries,
// the creation view's classes, locks, statistics and name checks, and the
// signature parts.
#include "scenes/character/CharSelectData.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "scenes/character/CharCreationViewData.h"
#include "scenes/character/CharacterRoster.h"
#include "text/GlobalText.h"

namespace qx::scenes {
namespace {

// Level follows the slot (10 + slot), while resets and guild status are fixed at 3 and 128. The
// expected texts below rest on these values: slot 2 reads "Lv. 12" and "3 resets", and slot 1
// signs as 1:Brenn:11:3:33:128.
CharSelectRosterEntry Entry(int slot, const char* name, int classCode, bool blocked = false) {
  CharSelectRosterEntry e;
  e.slot = slot;
  e.name = name;
  e.classCode = classCode;
  e.level = 10 + slot;
  e.resets = 3;
  e.guildStatus = 128;
  e.blocked = blocked;
  return e;
}

// The result refers into the model passed in, so that model must outlive it. Calls on a temporary
// model, as in At(BuildCharSelectData(in).data, ...), hold only until the end of the full
// expression. Nested calls walk down into roster rows.
const qxrml::Data& At(const qxrml::Data& data, const char* key) { return data.object.at(key); }

TEST(CharSelectData, AnEmptyRosterShowsTheFirstRowAndAsksForACharacter) {
  CharSelectInputs in;
  in.language = 1;
  in.freeSlot = true;
  const CharSelectModel model = BuildCharSelectData(in);
  EXPECT_TRUE(At(model.data, "Empty").boolValue);
  EXPECT_TRUE(At(model.data, "Roster").array.empty());
  EXPECT_EQ(At(model.data, "Count").string, "0");
  EXPECT_TRUE(At(model.data, "CanCreate").boolValue);
  // With nobody selected the card still needs a look, so it takes that of base class 0. The same
  // portrait and medallion come back below for class 9.
  EXPECT_EQ(At(model.data, "Portrait").string, "Image/CharSelect/dw.jpg");
  EXPECT_EQ(At(model.data, "Accent").string, "#a78bfa");
  EXPECT_EQ(At(model.data, "Med").string, "med m0");
  EXPECT_EQ(At(model.data, "StatusText").string, "Create a character to begin");
  EXPECT_TRUE(At(model.data, "StatusWarn").boolValue);
  // Only the joined text is pinned, not where the builder's part ends and the tail begins. An
  // empty roster puts nothing before the first bar.
  EXPECT_EQ(model.signature + CharSelectSignatureTail(in), "|-1lF1");
}

// freeSlot is left unset here, unlike in the empty roster test, so creation is refused and the
// subtitle gives the reason. The five entries cover a plain class code, an evolved one (0x21), a
// blocked one and one past the table (9).
TEST(CharSelectData, TheSelectedCharacterFillsTheCardAndEveryEntryItsRow) {
  CharSelectInputs in;
  in.language = 1;
  in.selectedSlot = 1;
  in.roster = {Entry(0, "Alda", 0), Entry(1, "Brenn", 0x21), Entry(2, "Cato", 9, true), Entry(3, "Dara", 4),
               Entry(4, "Edda", 6)};
  const CharSelectModel model = BuildCharSelectData(in);
  EXPECT_FALSE(At(model.data, "CanCreate").boolValue);
  EXPECT_EQ(At(model.data, "CreateSub").string, "No free slots: Character Ticket in the Cash Shop");
  EXPECT_EQ(At(model.data, "Name").string, "Brenn");
  EXPECT_EQ(At(model.data, "Accent").string, "#f49a8b") << "base class 1 of class code 0x21";
  // The glow is the accent colour with an alpha byte appended at each stop: 33 (51 of 255, a
  // fifth), then 0a, then 00 for fully transparent. A changed accent therefore changes all three
  // stops.
  EXPECT_EQ(At(model.data, "Glow").string,
            "radial-gradient(circle closest-side, #f49a8b33, #f49a8b0a 45%, #f49a8b00 68%)");
  EXPECT_EQ(At(model.data, "Role").string, "Melee combat");
  EXPECT_EQ(At(model.data, "StatusText").string, "Brenn is ready to play");
  EXPECT_FALSE(At(model.data, "StatusWarn").boolValue);
  const qxrml::Data& cato = At(model.data, "Roster").array.at(2);
  EXPECT_EQ(At(cato, "Avatar").string, "Image/CharSelect/dw.jpg") << "base class 9 uses row 0";
  EXPECT_EQ(At(cato, "Med").string, "med m0");
  EXPECT_TRUE(At(cato, "Blocked").boolValue);
  EXPECT_EQ(At(cato, "Level").string, "Lv. 12");
  EXPECT_EQ(At(cato, "Resets").string, "3 resets");
  EXPECT_TRUE(At(At(model.data, "Roster").array.at(1), "Selected").boolValue);
  // rfind with position 0 can match only at the start, so this is a prefix test covering the first
  // two entries. The fields run slot, name, level, resets, class code, guild status; the class
  // code is written in decimal, so 0x21 appears as 33.
  EXPECT_EQ(model.signature.rfind("0:Alda:10:3:0:128,1:Brenn:11:3:33:128,", 0), 0u) << model.signature;

  in.selectedSlot = 3;
  // The Portuguese literal is split after \xA7 because a hex escape takes in every hex digit that
  // follows: the "a" of "ar" would otherwise become part of the escape.
  for (const auto& [language, ready] : {std::pair{0, "Dara pode come\xC3\xA7" "ar a jogar"}, {2, "Dara puede empezar a jugar"}}) {
    in.language = language;
    EXPECT_EQ(At(BuildCharSelectData(in).data, "StatusText").string, ready) << "a heroine is not ready in the masculine";
  }
  in.language = 1;
  // Slot 2 is Cato, the one entry built as blocked. Being blocked replaces the ready sentence
  // although a character is selected.
  in.selectedSlot = 2;
  EXPECT_EQ(At(BuildCharSelectData(in).data, "StatusText").string, "Character blocked");
  in.language = 2;
  const CharSelectModel spanish = BuildCharSelectData(in);
  EXPECT_EQ(At(spanish.data, "GuildCaption").string, "Guild");
  EXPECT_EQ(At(spanish.data, "ResetsLabel").string, "RESETS");
  EXPECT_EQ(At(At(spanish.data, "Roster").array.at(0), "Level").string, "Nv. 10");
  EXPECT_EQ(At(spanish.data, "BtnDelete").string, "Borrar");
}

TEST(CharCreationViewData, ClassesLocksAndTheSignaturePart) {
  CreationViewInputs in;
  in.open = true;
  in.language = 1;
  in.chosenClass = 1;
  // classList and enabled run in parallel by position: enabled[2] is false, so the third entry,
  // class 2, is the locked one.
  in.classList = {0, 1, 2};
  in.enabled = {true, true, false};
  in.nameFocused = true;
  in.caretOn = true;
  qxrml::Data model;
  std::string signature;
  BuildCreationViewData(in, model, signature);
  // After the C comes the chosen class 1, then each listed class with + when enabled and - when
  // locked: 1, 0+, 1+, 2-. A lock that changes thus changes the signature.
  EXPECT_EQ(signature, "|C10+1+2-|fc");
  EXPECT_EQ(At(model, "CcCount").string, "3");
  const qxrml::Data& third = At(model, "CcClasses").array.at(2);
  EXPECT_TRUE(At(third, "Locked").boolValue);
  EXPECT_EQ(At(third, "Sub").string, "Locked");
  EXPECT_EQ(At(third, "Key").string, "cc:2");
  EXPECT_TRUE(At(At(model, "CcClasses").array.at(1), "Selected").boolValue);
  EXPECT_EQ(At(model, "CcClassName").string, "Dark Knight");

  // Class 9 is not in classList and has no presentation row, so its medallion falls back to m0.
  // The signature still carries the raw 9, which keeps it distinct from a choice of class 0.
  in.chosenClass = 9;
  signature.clear();
  BuildCreationViewData(in, model, signature);
  EXPECT_EQ(At(model, "CcIcon").string, "spark");
  EXPECT_EQ(At(model, "CcMed").string, "med m0");
  EXPECT_EQ(signature.rfind("|C9", 0), 0u);

  // The inputs keep their focus, caret and class list, and even gain a name, yet a closed view
  // shows none of it: the text is empty, the length is 0/10 and the f leaves the signature
  // together with CcFocus.
  in.open = false;
  in.name = "Someone";
  signature.clear();
  BuildCreationViewData(in, model, signature);
  EXPECT_EQ(signature, "|c");
  EXPECT_EQ(At(model, "CcNameText").string, "");
  EXPECT_FALSE(At(model, "CcFocus").boolValue);
  EXPECT_EQ(At(model, "CcNameLen").string, "0/10");
}

TEST(CharCreationViewData, NameLengthAndStartingStats) {
  struct Case {
    const char* name;
    const char* length;
    bool ok;
  };
  CreationViewInputs in;
  in.open = true;
  // Both limits are tried from each side: 3 and 11 fail, 4 and 10 pass. The counter is not capped,
  // so an overlong name reads "11/10". Every name is ASCII, so the cases do not tell bytes from
  // characters.
  for (const Case& c : {Case{"abc", "3/10", false}, Case{"abcd", "4/10", true}, Case{"abcdefghij", "10/10", true},
                        Case{"abcdefghijk", "11/10", false}}) {
    in.name = c.name;
    qxrml::Data model;
    std::string signature;
    BuildCreationViewData(in, model, signature);
    EXPECT_EQ(At(model, "CcNameLen").string, c.length) << c.name;
    EXPECT_EQ(At(model, "CcNameOk").boolValue, c.ok) << c.name;
  }
  in.language = 1;
  qxrml::Data model;
  std::string signature;
  in.chosenClass = 3;
  BuildCreationViewData(in, model, signature);
  EXPECT_EQ(At(model, "CcStats").array.size(), 4u);
  // The same model is filled again, so the statistics must be replaced and not appended: 4 rows
  // left from class 3 plus 5 new ones would give 9. Class 4 is the one with a fifth row, Command,
  // at index 4.
  in.chosenClass = 4;
  BuildCreationViewData(in, model, signature);
  ASSERT_EQ(At(model, "CcStats").array.size(), 5u);
  const qxrml::Data& command = At(model, "CcStats").array.at(4);
  EXPECT_EQ(At(command, "Label").string, "Command");
  EXPECT_EQ(At(command, "Value").string, "25");
  EXPECT_EQ(At(command, "Width").string, "62%");
}

// A just-created character of a later class (the creation answer's packed
// byte 0xB0 is base class 11) has no row of the presentation table: the
// card reads its own origin title, line and description, never the first
// row's "MAGO NEGRO", "Magia à distância" and arcane description, nor its
// class name a second time; an evolved one keeps its base.
TEST(CharSelectData, ALaterClassCardReadsItsOwnOriginLineAndDescription) {
  // The first pair of texts serves class 11, the second pair class 8; the later text of each pair
  // is what the cases expect as Role. The table is global, so it is cleared at the end to keep
  // these texts out of other tests.
  text::SetGlobalText(3218, "Sacerdotisa");
  text::SetGlobalText(3222, "Cura e luz sagrada.");
  text::SetGlobalText(3179, "Runista");
  text::SetGlobalText(3180, "Magia rúnica que prende.");
  // Ties the packed byte to the class code used in the cases: the base class sits in the upper
  // four bits, and 0xB0 >> 4 is 11. In an unpacked code it sits in the lower four, so 0x1B is
  // class 11 evolved.
  ASSERT_EQ(UnpackListedClass(0xB0), 11);
  struct Case {
    int classCode;
    const char* role;
    const char* origin;
    const char* description;  // how it begins
  };
  const Case cases[] = {
      {11, "Cura e luz sagrada.", "HOLY PRIESTESS", "A luz sagrada cura o grupo"},
      {0x1B, "Cura e luz sagrada.", "HOLY PRIESTESS", "A luz sagrada cura o grupo"},
      {8, "Magia rúnica que prende.", "RUNE WIZARD", "Runas antigas prendem"},
      {0, "Magia \xC3\xA0 dist\xC3\xA2ncia", "DARK WIZARD", "Conhecimento arcano"},
      {0x21, "Combate corpo a corpo", "DARK KNIGHT", "A for\xC3\xA7" "a da espada"},
  };
  for (const Case& c : cases) {
    CharSelectInputs in;
    in.language = 0;
    in.selectedSlot = 1;
    // The tested class sits in slot 1, behind a class 1 character in slot 0, so a card that read
    // the first entry instead of the selected one would show the knight's texts in the first four
    // cases.
    in.roster = {Entry(0, "Halvard", 1), Entry(1, "Solveig", c.classCode)};
    const CharSelectModel model = BuildCharSelectData(in);
    EXPECT_EQ(At(model.data, "Role").string, c.role) << c.classCode;
    EXPECT_EQ(At(model.data, "Origin").string, c.origin) << c.classCode;
    EXPECT_EQ(At(model.data, "Description").string.rfind(c.description, 0), 0u)
        << c.classCode << ": " << At(model.data, "Description").string;
    EXPECT_NE(At(model.data, "Origin").string, At(model.data, "ClassTitle").string) << "the class is named once";
  }
  text::ClearGlobalTexts();
}

// A class past the first seven has no row of the presentation table: its
// entry and the chosen card read its own name and line from the text table
// and its own origin and description, never the first row's "Magia à
// distância".
TEST(CharCreationViewData, ALaterClassReadsItsOwnNameAndLine) {
  text::SetGlobalText(3175, "Lanceira");
  text::SetGlobalText(3178, "Avança com a lança.");
  CreationViewInputs in;
  in.open = true;
  in.language = 0;
  in.chosenClass = 7;
  // Class 7 stands at position 1, so the entry is fetched by its place in the list and not by its
  // class number.
  in.classList = {0, 7};
  in.enabled = {true, true};
  qxrml::Data model;
  std::string signature;
  BuildCreationViewData(in, model, signature);
  const qxrml::Data& later = At(model, "CcClasses").array.at(1);
  EXPECT_EQ(At(later, "Name").string, "Lanceira");
  EXPECT_EQ(At(later, "Sub").string, "Avança com a lança.");
  EXPECT_EQ(At(At(model, "CcClasses").array.at(0), "Sub").string, "Magia à distância") << "the first seven keep their roles";
  EXPECT_EQ(At(model, "CcClassName").string, "Lanceira");
  EXPECT_EQ(At(model, "CcOrigin").string, "MIRAGE LANCER");
  EXPECT_EQ(At(model, "CcRole").string, "Avança com a lança.");
  EXPECT_EQ(At(model, "CcDesc").string.rfind("Velocidade e alcance", 0), 0u) << "its own description";
  EXPECT_EQ(At(model, "CcAccent").string, "#a78bfa") << "its colours are still the first row's";
  text::ClearGlobalTexts();
}

}  // namespace
}  // namespace qx::scenes
