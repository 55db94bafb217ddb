/*
 * Keeps a snapshot of the hero's guild along with the member, union and notice lists supplied from
 * outside. RefreshFromHero pulls identity from the hero and the guild cache, while the setters
 * replace or extend the lists. Changes raise the version, which readers can compare to see whether
 * to rebuild.
 */
#include "framework/providers/SFDataGuildInfo.h"

#include <cstring>

#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/session/GuildCache.h"

namespace qx::framework {

namespace {

// These defaults stand for "no guild" and equal what Clear leaves behind, so a refresh for a
// guildless hero after Clear finds no difference.
struct GuildIdentityFields {
  bool has_guild = false;
  int32_t status = -1;
  int32_t type = 0;
  int32_t relationship = 0;
  int32_t markIndex = -1;
  int32_t key = -1;
  std::string guildName;
  std::string unionName;
  std::vector<uint8_t> mark;
};

// Returns the defaults when there is no hero, the status is 255, the mark index is beyond the last
// mark, or the cache slot is empty (key -1).
GuildIdentityFields GuildIdentityOfHero() {
  GuildIdentityFields identity;
  const world::CHARACTER* hero = world::Hero;
  if (hero == nullptr || hero->GuildStatus == 255) return identity;
  // Read as unsigned, a negative index becomes a large one (-1 gives 65535), so a single
  // upper-bound check is enough before indexing the table.
  const int index = static_cast<uint16_t>(hero->GuildMarkIndex);
  if (index > SFDataGuildInfo::kLastGuildMark) return identity;
  const world::GuildMarkRecord& record = world::GuildCacheTable()[static_cast<size_t>(index)];
  if (record.key == -1) return identity;
  identity.has_guild = true;
  identity.status = hero->GuildStatus;
  identity.type = hero->GuildType;
  identity.relationship = hero->GuildRelationship;
  identity.markIndex = hero->GuildMarkIndex;
  identity.key = record.key;
  // strnlen stops at the array's size, so a name that fills its field without a terminator isn't
  // read past the end.
  identity.guildName.assign(record.guildName, strnlen(record.guildName, sizeof(record.guildName)));
  identity.unionName.assign(record.unionName, strnlen(record.unionName, sizeof(record.unionName)));
  identity.mark.assign(record.mark, record.mark + world::kGuildMarkPixels);
  return identity;
}

}  // namespace

SFDataGuildInfo& SFDataGuildInfo::Instance() {
  static SFDataGuildInfo instance;
  return instance;
}

void SFDataGuildInfo::RefreshFromHero() {
  GuildIdentityFields identity = GuildIdentityOfHero();
  // An unchanged identity returns early without a new version, so this can be called often without
  // making readers rebuild.
  if (identity.has_guild == has_guild_ && identity.status == guild_status_ && identity.type == guild_type_ &&
      identity.relationship == guild_relationship_ && identity.markIndex == guild_mark_index_ &&
      identity.key == guild_key_ && identity.guildName == guild_name_ && identity.unionName == union_name_ &&
      identity.mark == mark_) {
    return;
  }
  has_guild_ = identity.has_guild;
  guild_status_ = identity.status;
  guild_type_ = identity.type;
  guild_relationship_ = identity.relationship;
  guild_mark_index_ = identity.markIndex;
  guild_key_ = identity.key;
  guild_name_ = std::move(identity.guildName);
  union_name_ = std::move(identity.unionName);
  mark_ = std::move(identity.mark);
  // The lists belong to a guild, so they go when the hero no longer has one. The test uses the
  // value just stored above.
  if (!has_guild_) {
    total_score_ = 0;
    rival_guild_name_.clear();
    members_.clear();
    unions_.clear();
    notices_.clear();
  }
  ++version_;
}

void SFDataGuildInfo::SetMembers(int32_t totalScore, const std::string& rivalGuildName,
                                 std::vector<GuildMemberRow> members) {
  // Rows beyond the limit are dropped from the end; the total score is stored as given, not summed
  // from the rows kept.
  if (members.size() > kMaxMembers) members.resize(kMaxMembers);
  total_score_ = totalScore;
  rival_guild_name_ = rivalGuildName;
  members_ = std::move(members);
  ++version_;
}

void SFDataGuildInfo::SetUnions(std::vector<GuildUnionRow> unions) {
  unions_ = std::move(unions);
  ++version_;
}

void SFDataGuildInfo::AddNotice(const std::string& text) {
  if (text.empty()) return;
  notices_.push_back(text);
  // Drops from the front, so the oldest notices go and the newest kMaxNotices stay in order.
  if (notices_.size() > kMaxNotices) notices_.erase(notices_.begin(), notices_.end() - kMaxNotices);
  ++version_;
}

// Raises the version even if everything was already empty.
void SFDataGuildInfo::Clear() {
  has_guild_ = false;
  guild_status_ = -1;
  guild_type_ = 0;
  guild_relationship_ = 0;
  guild_mark_index_ = -1;
  guild_key_ = -1;
  total_score_ = 0;
  guild_name_.clear();
  union_name_.clear();
  rival_guild_name_.clear();
  mark_.clear();
  members_.clear();
  unions_.clear();
  notices_.clear();
  ++version_;
}

}  // namespace qx::framework
