// What the script windows show of the hero's guild: its identity (from the
// hero's record and the guild mark table), the member list, the union list
// and the last guild notices.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qx::framework {

struct GuildMemberRow {
  std::string name;
  int32_t number = 0;
  int32_t server_index = 255;  // 255: not connected
  int32_t guild_status = 0;
  bool operator==(const GuildMemberRow&) const = default;
};

struct GuildUnionRow {
  std::string name;
  int32_t member_count = 0;
  std::vector<uint8_t> mark;
  bool operator==(const GuildUnionRow&) const = default;
};

class SFDataGuildInfo {
 public:
  static constexpr size_t kMaxMembers = 80;
  static constexpr size_t kMaxNotices = 50;
  static constexpr int kLastGuildMark = 1999;

  SFDataGuildInfo() = default;
  virtual ~SFDataGuildInfo() = default;
  SFDataGuildInfo(const SFDataGuildInfo&) = delete;
  SFDataGuildInfo& operator=(const SFDataGuildInfo&) = delete;

  static SFDataGuildInfo& Instance();

  // Pulls the identity from the hero; the version moves only on a change.
  void RefreshFromHero();
  // At most 80 rows are kept.
  void SetMembers(int32_t totalScore, const std::string& rivalGuildName, std::vector<GuildMemberRow> members);
  void SetUnions(std::vector<GuildUnionRow> unions);
  // An empty text changes nothing; the 50 newest notices are kept.
  void AddNotice(const std::string& text);
  void Clear();

  bool HasGuild() const { return has_guild_; }
  int32_t GetGuildStatus() const { return guild_status_; }
  int32_t GetGuildType() const { return guild_type_; }
  int32_t GetGuildRelationship() const { return guild_relationship_; }
  int32_t GetGuildMarkIndex() const { return guild_mark_index_; }
  int32_t GetGuildKey() const { return guild_key_; }
  int32_t GetTotalScore() const { return total_score_; }
  const std::string& GetGuildName() const { return guild_name_; }
  const std::string& GetUnionName() const { return union_name_; }
  const std::string& GetRivalGuildName() const { return rival_guild_name_; }
  const std::vector<uint8_t>& GetMark() const { return mark_; }
  const std::vector<GuildMemberRow>& GetMembers() const { return members_; }
  const std::vector<GuildUnionRow>& GetUnions() const { return unions_; }
  const std::vector<std::string>& GetNotices() const { return notices_; }
  uint32_t GetVersion() const { return version_; }

 private:
  bool has_guild_ = false;
  int32_t guild_status_ = -1;
  int32_t guild_type_ = 0;
  int32_t guild_relationship_ = 0;
  int32_t guild_mark_index_ = -1;
  int32_t guild_key_ = -1;
  int32_t total_score_ = 0;
  std::string guild_name_;
  std::string union_name_;
  std::string rival_guild_name_;
  std::vector<uint8_t> mark_;
  std::vector<GuildMemberRow> members_;
  std::vector<GuildUnionRow> unions_;
  std::vector<std::string> notices_;
  uint32_t version_ = 1;
};

}  // namespace qx::framework
