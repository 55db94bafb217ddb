// The numbered texts of the sample game folder: those the login road shows,
// in Portuguese and UTF-8 (the folder's "Por" has no config.ini).
#pragma once

#include <filesystem>
#include <vector>

#include "tools/writers/TextTableWriter.h"

namespace qx::test {

std::vector<TextTableRecord> SampleLoginRoadTexts();
// The shared texts of the item tooltip: price, class, ancient and set lines.
std::vector<TextTableRecord> SampleTooltipGlobalTexts();
// The skill tooltip's damage, range and cost lines and the repair tooltip's lines.
std::vector<TextTableRecord> SampleSkillTooltipTexts();
// The texts of the message window's numbered popups (471 is a login-road text).
std::vector<TextTableRecord> SampleMessagePopupTexts();
// The texts the message boxes show: button captions and input labels.
// The character scene's notice line and guild status texts.
std::vector<TextTableRecord> SampleCharacterSceneTexts();
std::vector<TextTableRecord> SampleMessageBoxTexts();
// The creation window's class names, statistic labels and class descriptions.
std::vector<TextTableRecord> SampleCharacterCreationTexts();
// The system menu's and option window's captions and labels.
std::vector<TextTableRecord> SampleSystemWindowTexts();
// The NPC shop window's caption, header, repair labels and sale notices.
std::vector<TextTableRecord> SampleShopTexts();
// The vault's title, lock words, button tips, fee label, box prompts and refusals.
std::vector<TextTableRecord> SampleVaultTexts();
// The command window's captions and refusals, the shop label and the plates' alliance roles.
std::vector<TextTableRecord> SampleOverheadTexts();
// The character sheet's stat names and lines, its buttons, the add-points box
// and the buff tooltip's time with its words.
std::vector<TextTableRecord> SampleCharacterSheetTexts();
// The warp list's texts, the move word and the chat commands' words and refusals.
std::vector<TextTableRecord> SampleChatCommandTexts();
// The friend, letter and chat room texts.
std::vector<TextTableRecord> SampleSocialTexts();
// The mix window's texts, the menus that lead into the mix windows and the
// jewel mixer's boxes.
std::vector<TextTableRecord> SampleMixTexts();
// The auto-hunt helper's lines and boxes.
std::vector<TextTableRecord> SampleHelperTexts();
// The help window's two pages: their titles and the keys the world answers.
std::vector<TextTableRecord> SampleHelpPageTexts();
// The inventory extension panel's title, button tip, price line and purchase question.
std::vector<TextTableRecord> SampleInventoryExtensionTexts();
// The duel boxes and the dialog box's button.
std::vector<TextTableRecord> SampleDuelBoxTexts();
// The castle lord's, the siege catapult's and the gate keeper's windows and their boxes.
// The fortress guardian's and the doppelganger's windows.
std::vector<TextTableRecord> SampleEventWindowTexts();
std::vector<TextTableRecord> SampleCastleTexts();
// The event result boards, the temple's holy-item bars and the quest give-up question.
std::vector<TextTableRecord> SampleEventBoardTexts();
// The world road's remaining texts: the HUD menu's and the helper's buttons,
// button tips, two map names, the mount and pet names and the later classes' names.
std::vector<TextTableRecord> SampleWorldRoadTexts();
// The class names of the evolution steps, which rosters, parties and rankings show.
std::vector<TextTableRecord> SampleClassEvolutionTexts();
// The chat commands' own words and the gestures' keywords (270..348 and the rest).
std::vector<TextTableRecord> SampleChatWordTexts();
// The reset panel's lines and the window menu's reset rows.
std::vector<TextTableRecord> SampleResetPanelTexts();
// Writes Data/Local/Por/Text.bmd, GlobalText.bmd and the help line's tips, Slide.bmd, under root.
void WriteSampleTextTables(const std::filesystem::path& root);

}  // namespace qx::test
