/*
 * Supplies the constant table that turns a popup code into text, layout, opening effect and OK
 * action, with one lookup by code and one access to the whole table. The message window reads a
 * row when a popup opens and again when it is answered, so the popup's behaviour is set here
 * rather than in the window's code.
 */
#include "scenes/winkit/MsgWinPopups.h"

#include <iterator>

namespace qx::scenes {

namespace {

using enum MsgOpen;
using enum MsgOk;
using enum MsgText;

// Each code may appear once, and rows stay in ascending order. Codes can share a text yet act
// differently: 1, 24 and 99 all show text 416, but only 1 opens the server selection and only 24
// returns to the account box. Deletion runs from 94 through 95 to 93 by way of their OK actions.
constexpr MsgPopup kMsgPopups[] = {
    {1, kTable, 416, 0, 2, kShowServerSel, kNoAction},
    {21, kTable, 407, 0, 2, kNoEffect, kPasswordBox},
    {22, kTable, 414, 0, 2, kNoEffect, kAccountBox},
    {23, kTable, 415, 0, 2, kNoEffect, kAccountBox},
    {24, kTable, 416, 0, 2, kNoEffect, kAccountBox},
    {25, kTable, 417, 0, 2, kNoEffect, kAccountBox},
    {26, kTable, 405, 406, 2, kNoEffect, kQuit},
    {27, kTable, 408, 0, 2, kNoEffect, kAccountBox},
    {28, kTable, 409, 0, 2, kNoEffect, kQuit},
    {29, kTable, 410, 0, 2, kNoEffect, kAccountBox},
    {30, kTable, 411, 0, 2, kNoEffect, kAccountBox},
    {31, kTable, 412, 0, 2, kNoEffect, kAccountBox},
    {32, kTable, 413, 0, 2, kNoEffect, kAccountBox},
    {34, kTable, 597, 0, 2, kNoEffect, kAccountBox},
    {35, kTable, 598, 0, 2, kNoEffect, kAccountBox},
    {36, kTable, 599, 0, 2, kNoEffect, kAccountBox},
    {37, kTable, 433, 0, 2, kNoEffect, kAccountBox},
    {38, kTable, 435, 0, 2, kNoEffect, kAccountBox},
    {39, kTable, 3118, 0, 2, kNoEffect, kAccountBox},
    {54, kTable, 1716, 0, 2, kShowCharMake, kNoAction},
    {55, kTable, 396, 0, 2, kShowCharMake, kNoAction},
    {91, kPassed, 0, 0, 0, kNoEffect, kNoAction},
    {92, kSeconds, 380, 0, 0, kExitCountdown, kNoAction},
    {93, kTable, 471, 0, 0, kNoEffect, kNoAction},
    {94, kCharacterName, 1712, 0, 3, kNoEffect, kConfirmDeletion},
    {95, kTable, 1713, 0, 4, kPrepareDeletion, kSendDeletion},
    {96, kTable, 1714, 0, 2, kDropCharacter, kNoAction},
    {97, kTable, 417, 0, 2, kNoEffect, kNoAction},
    {98, kTable, 439, 0, 2, kNoEffect, kNoAction},
    {99, kTable, 416, 0, 2, kNoEffect, kNoAction},
    {100, kTable, 403, 0, 2, kNoEffect, kAccountBox},
    {101, kTable, 404, 0, 2, kNoEffect, kPasswordBox},
    {111, kTable, 405, 406, 2, kNoEffect, kQuit},
    {112, kTable, 402, 0, 2, kNoEffect, kQuit},
    {114, kTable, 1715, 0, 2, kNoEffect, kNoAction},
    {121, kTable, 390, 0, 2, kNoEffect, kNoAction},
    {122, kTable, 391, 0, 2, kNoEffect, kNoAction},
    {131, kNumber300, 1711, 0, 2, kNoEffect, kNoAction},
    {132, kTable, 434, 0, 2, kNoEffect, kNoAction},
    {137, kTable, 401, 0, 2, kNoEffect, kNoAction},
    {146, kTable, 1654, 0, 2, kNoEffect, kNoAction},
};

}  // namespace

// A linear search; the result points into constant static storage, so it stays valid and is not to
// be freed. Code -1 has no row and gives null, which the window uses for "no popup".
const MsgPopup* FindMsgPopup(int code) {
  for (const MsgPopup& popup : kMsgPopups)
    if (popup.code == code) return &popup;
  return nullptr;
}

const MsgPopup* MsgPopups(size_t& count) {
  // The count is taken from the array itself, so it follows when rows are added.
  count = std::size(kMsgPopups);
  return kMsgPopups;
}

}  // namespace qx::scenes
