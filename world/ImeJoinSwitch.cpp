/*
 * Reads the input method's two modes, stores those the remember bits select, then zeroes both or
 * notes the conversion found.
 */
#include "world/ImeJoinSwitch.h"

#include "platform/ServiceShortcuts.h"

namespace qx::world {

namespace {

ImeRestoreValues g_restore;
int g_leaveImeAlone = 0;
unsigned g_savedConversion = 0;

}  // namespace

ImeRestoreValues& GetImeRestoreValues() { return g_restore; }

void SetLeaveImeAlone(int value) { g_leaveImeAlone = value; }
int LeaveImeAlone() { return g_leaveImeAlone; }

unsigned SavedImeConversion() { return g_savedConversion; }

bool SwitchImeOffOnJoin(bool turnOff, unsigned remember) {
  // Returns before the query, so the saved conversion keeps its earlier value.
  if (g_leaveImeAlone == 1) return false;
  unsigned conversion = 0, sentence = 0;
  client::platform::GetImeConversionStatus(conversion, sentence);
  if (conversion == 0 && sentence == 0) {
    g_savedConversion = 0;
    return false;
  }
  // Each bit is tested alone: remember = 1 stores the conversion and leaves the earlier sentence
  // value in place.
  if ((remember & kRememberImeConversion) != 0) g_restore.conversion = conversion;
  if ((remember & kRememberImeSentence) != 0) g_restore.sentence = sentence;
  if (turnOff) {
    client::platform::SetImeConversionStatus(0, 0);
    g_savedConversion = 0;
  } else {
    g_savedConversion = conversion;
  }
  return true;
}

}  // namespace qx::world
