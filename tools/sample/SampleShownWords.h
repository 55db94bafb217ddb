// The sample documents speak Portuguese over models that give some fixed
// words in English (a class's name, a member's position): a binding that
// shows each known word as its Portuguese caption and any other value as
// the model gives it.
#pragma once

#include <string>
#include <vector>

namespace qx::sample {

struct ShownWord {
  const char* given;  // the model's word
  const char* shown;  // what the player reads instead
};

// "{{v == 'given' ? 'shown' : ... : v}}" for the variable v.
std::string ShownAs(const std::string& variable, const std::vector<ShownWord>& words);

}  // namespace qx::sample
