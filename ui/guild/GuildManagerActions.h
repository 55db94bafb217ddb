// The guild manager's actions: every clickable element of its document
// carries one as a text ("tab:2", "sel:5", "uprank", "buy:7" …); running it
// changes the manager's state, sends a request or raises a guild box. Texts
// not listed, numbers out of range and failed conditions do nothing beyond
// the click sound.
#pragma once

#include <string>

namespace qx::ui::guild {

void RunGuildAction(const std::string& action);
// The same for a click of the classic face: logged as the document's are,
// with the click sound only when the page's button plays one.
void RunGuildPageAction(const std::string& action, bool clickSound);

}  // namespace qx::ui::guild
