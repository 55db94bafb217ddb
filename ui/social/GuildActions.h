// The hero's guild actions as the guild window's buttons and the guild
// panel scripts start them: each checks the hero's office, picks the member
// or guild it acts on and raises its box; the boxes send the request. True
// when a box opened (or, for leaving an alliance, the request went out).
#pragma once

#include <string>

namespace qx::ui::social {

// Leaving (or, for the guild master, disbanding) the guild.
bool GuildAskLeave();
bool GuildAskKick(const std::string& memberName);
bool GuildAskPosition(const std::string& memberName);
bool GuildAskCancelPosition(const std::string& memberName);
bool GuildAskUnionBreak(const std::string& guildName);
bool GuildAskUnionOut();
bool GuildIsMaster();
// "Membros: %d / %d" for the guild master, "Membros: %d" otherwise.
std::string FormatGuildMemberCount(int count);
// The hero's guild mark over the rectangle (UI units); nothing without a
// guild mark or for an empty rectangle.
void RenderHeroGuildMark(float x, float y, float width, float height);

// The hero's guild record names: empty when the hero has no guild entry.
std::string HeroGuildName();
std::string HeroAllianceName();
// The hero's guild heads its alliance (its name is the alliance's).
bool HeroGuildHeadsAlliance();
// The index of the named member in the window's member list, -1 when absent.
int FindGuildMember(const std::string& name);

}  // namespace qx::ui::social
