// The rules of friends and encounters: friendship levels, the players met in scenes, and greeting them.
#pragma once

#include <map>

#include "core/group.h"
#include "core/relation/protocol.h"
#include "core/relation/record.h"

namespace perlan::core {

struct FriendshipLevel {
  int level = 0;
  Number need_point = 0;
  std::optional<std::string> pic;
  std::optional<std::string> name;

  void Describe(auto& io) {
    io.Required("level", level);
    io.Optional("need_point", need_point);
    io.Optional("pic", pic);
    io.Optional("name", name);
  }
};

struct FriendshipStanding {
  const FriendshipLevel* reached = nullptr;
  Number threshold = 0;  // the points of the next level, or at the top those of the last
};

class Relation final : public Rules<Relation> {
 public:
  using Rules::Rules;
  static constexpr int SLOT = 7;

  void Register(Sync& sync) override;
  void Init() override;
  void OnLoad(const Saved& saved) override;
  Value OnSave(std::optional<TimeStamp> now) const override;

  const std::map<int, FriendshipLevel>& GetFriendshipSetting() const { return levels_; }
  const FriendshipLevel* GetFriendshipSetting(int level) const;
  FriendshipStanding GetFriendshipByPoint(Number points) const;

  const NixaInfo& GetNixaInfo() const;

  // The seconds until the celebrity can be respected again; 0 when the last respect is no obstacle.
  Number GetRespectPerlanWait(TimeStamp now) const;
  // The first respect of a day brings one point more.
  Number GetRespectPerlanEnergy(TimeStamp now) const;

 private:
  bool c2sEncounterList(TimeStamp now);
  bool s2cEncounterList(const EncounterAnswer& answer);
  bool c2sSendGreet(TimeStamp now, const Greeting& greeting);
  bool c2sRecvGreetReward(TimeStamp now, GreetType type);
  bool c2sRespectPerlan(TimeStamp now);
  bool c2sNixaInvite(TimeStamp now, const std::string& channelUserId);

  bool ReqEncounterList(TimeStamp now);
  void RecvEncounterList(const std::vector<EncounterRow>& rows);
  bool Praise(TimeStamp now, const std::string& account);
  bool Respect(TimeStamp now, const std::string& account, Number energy);
  void StoreGreetings(TimeStamp now, const Greetings& today);

  RelationState& state();
  const RelationState& state() const;

  std::map<int, FriendshipLevel> levels_;
};

}  // namespace perlan::core
