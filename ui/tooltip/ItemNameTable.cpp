/*
 * Holds the level-dependent item names as constant rows, which FormatItemName looks up by type and
 * turns into text.
 */
#include "ui/tooltip/ItemNameTable.h"

namespace qx::ui {

namespace {

using P = LevelNamePick;
constexpr P N{P::kTableName, 0};
constexpr P None{P::kNothing, 0};
// Picks are listed by level from 0, so a row's second entry is level 1: type 7191 shows text 906
// there.
constexpr P T(int text) { return {P::kText, text}; }
constexpr P TN(int text) { return {P::kTextThenName, text}; }

// The levels of 14/11 from 8 on and 14/12 at level 2 are built by FormatItemName.
constexpr LevelNameRow kRows[] = {
    {7191, 2, {N, T(906)}},
    {7192, 2, {N, T(907)}},
    {7180, 2, {T(100), T(101)}},
    {7179, 8, {N, T(105), T(106), T(107), None, T(109), T(110), T(111)}},
    {6671, 5, {TN(168), TN(169), TN(167), TN(166), TN(1900)}},
    {6670, 2, {N, T(1235)}},
    {6687, 2, {TN(1187), TN(1214)}},
    {7189, 4, {N, T(810), T(1098), T(1290)}},
    {6676, 4, {N, T(922), T(928), T(929)}},
    {7177, 2, {N, T(108)}},
    {7200, 2, {N, T(2012)}},
    {7201, 2, {N, T(2013)}},
    {7202, 2, {N, T(2014)}},
};

}  // namespace

// Null means that the type has no row, and FormatItemName then goes on to its other naming rules.
const LevelNameRow* FindLevelNameRow(int itemType) {
  for (const LevelNameRow& row : kRows) {
    if (row.itemType == itemType) return &row;
  }
  return nullptr;
}

}  // namespace qx::ui
