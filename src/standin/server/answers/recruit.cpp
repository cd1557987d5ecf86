// Recruitment: a junior applies to a senior by his number, the application waits in the senior's mailbox, and his
// acceptance makes the relation, which the junior hears of by mail. A senior claims a reward once enough of his
// juniors have reached its level.
#include <algorithm>

#include "core/me/me.h"
#include "core/player/player.h"
#include "core/recruit/recruit.h"
#include "standin/server/answers/recruit.h"
#include "standin/server/answers/social.h"

namespace perlan::standin {
namespace {

// One junior's open request to one senior. A junior may hold several at once, as long as each
// names a different senior.
struct Application {
  std::string junior;
  std::string senior;

  // std::erase and std::ranges::find both match by this, so junior and senior must both agree.
  bool operator==(const Application&) const = default;
  void Describe(auto& io) {
    io.Required("junior", junior);
    io.Required("senior", senior);
  }
};

struct RecruitTable {
  // Keyed by junior, so a junior has one recruiter at most, while a senior may stand as the value
  // of many entries.
  TextMap<std::string> recruiter;  // by junior
  std::vector<Application> applied;

  void Describe(auto& io) {
    io.Optional("recruiter", recruiter);
    io.Optional("applied", applied);
  }
};

// Decodes the table afresh at each call, since the sessions share the lobby and another may have
// changed it. Where nothing is stored, an empty table stands in.
RecruitTable Read(const GameServer& server) {
  return Decode<std::optional<RecruitTable>>(server.lobby().store.ReadJson("server/recruit.json"))
      .value_or(RecruitTable());
}

// Replaces the whole stored table, so a caller must pass one that it has just read and changed,
// not a part of it.
void Write(const GameServer& server, const RecruitTable& table) {
  server.lobby().store.WriteJson("server/recruit.json", Encode(table));
}

// Walks the whole map, as it is keyed the other way round. With a→s, b→t and c→s, the juniors of s
// are a and c; a senior without any gets an empty list.
std::vector<std::string> JuniorsOf(const RecruitTable& table, const std::string& senior) {
  std::vector<std::string> juniors;
  for (const auto& [junior, recruiter] : table.recruiter) {
    if (recruiter == senior) juniors.push_back(junior);
  }
  return juniors;
}

// The rank isn't on the face: it is worked out from the fame by this session's core, and the
// portrait comes from the player's album.
RecruitMember MemberOf(const GameServer& server, const PlayerFace& face) {
  return {.account = face.account,
          .name = face.name,
          .level = face.level,
          .rank = server.core.Get<core::Player>().FameToRank(face.fame).rank,
          .sex = face.sex,
          .vip = face.vip,
          .portrait = PortraitOf(server.lobby(), face.account),
          .photo_frame = face.photo_frame,
          .wearing = face.wearing};
}

int Allowed(const GameServer& server, int level) {
  return server.core.Get<core::Recruit>().GetRecruitLevelSetting(level);
}

}  // namespace

// A junior who has black-listed her senior since she applied has withdrawn: she hears nothing of his answer, and his
// acceptance makes no relation.
void AnswerRecruitMail(GameServer& server, const MailRecord& letter, int reply) {
  Lobby& lobby = server.lobby();
  RecruitTable table = Read(server);
  const std::string senior = server.account();
  const std::string junior = letter.account;
  // The application is spent whatever the reply, so both paths below write the table back.
  std::erase(table.applied, Application{junior, senior});
  const std::optional<PlayerFace> face = lobby.Face(junior);
  const bool withdrawn = BlockedBy(server, junior);
  MailRecord deal = MailFrom(lobby, Self(server), MSG_TYPE_RECRUIT_DEAL);
  // Any reply but the acceptance counts as a refusal. The letter's status is 0 for a refusal, 1
  // for an acceptance and, in REMOVE_RECRUIT, 2 for a relation ended.
  if (reply != MSG_REPLY_RECRUIT_APPLY_ACCEPT) {
    Write(server, table);
    deal.status = 0;
    if (!withdrawn) lobby.Mail(junior, deal);
    return;
  }
  RecruitDeal answer{{.account = junior, .name = face ? face->name : std::string()}};
  const PlayerFace self = Self(server);
  // The first hindrance that holds decides the answer. The limits are tested at the acceptance
  // because levels and relations may have changed while the letter waited. An unknown or withdrawn
  // junior sets none of the flags.
  if (!face || withdrawn) {
  } else if (table.recruiter.contains(junior)) {
    answer.recruited = true;
  } else if (face->level > RECRUITED_MAX_LEVEL) {
    answer.level_limit = true;
  } else if (Count(JuniorsOf(table, senior)) >= Allowed(server, self.level)) {
    // With 3 juniors allowed, a senior who has 2 may take one more, and one who has 3 is refused.
    answer.count_limit = true;
  } else {
    answer.success = answer.agree = true;
    table.recruiter[junior] = senior;
    deal.status = 1;
    lobby.Mail(junior, deal);
  }
  // Reached after a hindrance too, so that the spent application doesn't come back.
  Write(server, table);
  server.Send(message::RECRUIT_DEAL, answer);
}

// The handlers hold the server and the lobby by reference, so both must outlive them. Each reads
// the table anew, and those that change it write it back before they answer.
void AnswerRecruit(const Backend& backend) {
  GameServer& server = backend.server;
  Lobby& lobby = server.lobby();
  server.On(action::QUERY_RECRUIT, [&server, &lobby] {
    const RecruitTable table = Read(server);
    const std::string me = server.account();
    RecruitRelation relation{.recruit_list = JuniorsOf(table, me), .time = server.Now()};
    if (const std::string* recruiter = Find(table.recruiter, me)) relation.recruiter = *recruiter;
    // A copy, so that the recruiter gets a member's card below without joining the list of
    // juniors.
    std::vector<std::string> shown = relation.recruit_list;
    if (relation.recruiter) shown.push_back(*relation.recruiter);
    for (const std::string& account : shown) {
      // An account without a face is left out, so info may be shorter than the list of accounts.
      if (const std::optional<PlayerFace> face = lobby.Face(account)) relation.info.push_back(MemberOf(server, *face));
    }
    server.Send(message::QUERY_RECRUIT, relation);
  });
  server.On(action::RECRUITED, [&server, &lobby](const RecruitTarget& target) {
    RecruitTable table = Read(server);
    const std::string me = server.account();
    const std::optional<PlayerFace> senior = lobby.Face(target.account);
    RecruitedAnswer answer{{.account = target.account, .name = senior ? senior->name : std::string()}};
    // An unknown senior, the player herself and a senior who has black-listed her all get the
    // answer with no reason set.
    if (!senior || target.account == me || BlockedBy(server, target.account)) {
    } else if (table.recruiter.contains(me)) {
      answer.recruited = true;
    } else if (std::ranges::find(table.applied, Application{me, target.account}) != table.applied.end()) {
      answer.repeated = true;
    } else if (senior->level <= RECRUITED_MAX_LEVEL) {
      answer.level_limit = true;
    } else if (Count(JuniorsOf(table, target.account)) >= Allowed(server, senior->level)) {
      answer.count_limit = true;
    } else {
      answer.status = true;
      table.applied.push_back({me, target.account});
      Write(server, table);
      lobby.Mail(target.account, MailFrom(lobby, Self(server), MSG_TYPE_RECRUIT));
    }
    server.Send(message::RECRUITED, answer);
  });
  // Enough juniors of the level, and not claimed before.
  server.On(action::RECRUIT_REWARD, [&server, &lobby](const RecruitRewardClaim& claim) {
    const RecruitTable table = Read(server);
    const RecruitRewardSetting* reward = server.core.Get<core::Recruit>().GetRecruitRewardSetting(claim.id);
    int reached = 0;
    for (const std::string& junior : JuniorsOf(table, server.account())) {
      const std::optional<PlayerFace> face = lobby.Face(junior);
      // An unknown reward id gives a null setting: no junior is counted and the status below is
      // false. With req_lv 30 and req_count 2, juniors at 35, 30 and 12 make 2, which is enough.
      if (face && reward && face->level >= reward->req_lv) ++reached;
    }
    const bool claimed = server.core.Get<core::Me>().GetRecruitInfo().tbReward.contains(claim.id);
    server.Send(message::RECRUIT_REWARD,
                {.status = reward && !claimed && reached >= reward->req_count, .id = claim.id, .time = server.Now()});
  });
  server.On(action::REMOVE_RECRUIT, [&server, &lobby](const RecruitTarget& target) {
    RecruitTable table = Read(server);
    const std::string* recruiter = Find(table.recruiter, target.account);
    // Only the junior's present recruiter may end the relation; a junior without one gets the same
    // refusal.
    if (!recruiter || *recruiter != server.account()) {
      return server.Send(message::REMOVE_RECRUIT, {.no_recruit = true});
    }
    table.recruiter.erase(target.account);
    Write(server, table);
    // The senior may always let a junior go, but one who has black-listed him gets no letter of it.
    MailRecord ended = MailFrom(lobby, Self(server), MSG_TYPE_RECRUIT_DEAL);
    ended.status = 2;
    if (!BlockedBy(server, target.account)) lobby.Mail(target.account, ended);
    server.Send(message::REMOVE_RECRUIT, {.success = true});
  });
}

}  // namespace perlan::standin
