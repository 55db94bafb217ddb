// The creation view's keys of "CharSelectData": the chosen class's colours,
// role, description, starting statistics and medallion, the offered classes
// with their locks, the name box with its length and validity and the
// caret, and the creation part of the model's signature (which carries the
// caret, so an open view is pushed at every caret phase).
#pragma once

#include <string>
#include <vector>

#include "html/RmlData.h"

namespace qx::scenes {

struct CreationViewInputs {
  bool open = false;
  int language = 0;  // 0 Portuguese, 1 English, 2 Spanish
  int chosenClass = 0;
  std::vector<int> classList;  // class index by list position
  std::vector<bool> enabled;   // by list position
  std::string name;            // the name box, as typed
  bool nameFocused = false;
  bool caretOn = false;
};

// Writes the keys into the model and appends the creation part to the signature.
void BuildCreationViewData(const CreationViewInputs& in, qxrml::Data& model, std::string& signature);

}  // namespace qx::scenes
