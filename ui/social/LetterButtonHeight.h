// The height of the letter windows' buttons (the letters tab, the read and
// the write window): the font's line and a margin above and below it, so the
// caption stays inside its button whatever the face.
#pragma once

namespace qx::ui::social {

// The font's line ("Ag") in UI units plus 4, and never below 14 units.
int LetterButtonHeight();

}  // namespace qx::ui::social
