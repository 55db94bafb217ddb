// What the party, guild and war answers reach in the game while their
// windows are not built: the helper settings window's follow chooser follows
// the party list, and a guild war's start and end play the hero's gesture and
// set the countdown on screen.
#pragma once

#include "net/answers/SocialAnswerServices.h"

namespace qx::game {

class HeroSocialAnswerService final : public network::ISocialAnswerServices {
 public:
  void RefreshHelperPartyChoice() override;
  // The countdown the event-countdown answer shows.
  void SetMatchCountdown(int seconds) override;
  // The greeting or ending gesture, when the hero's current action allows one.
  void PlayHeroEmote(int action, int actionRequest) override;
};

}  // namespace qx::game
