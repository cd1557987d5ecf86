/*
 * Plays the other players: it gives them accounts, lets them act on a player and has them answer
 * what they are sent. Settle must run first, as it loads the data, the random series and the faces
 * that the rest look up. Doings come from Befriend, which plays out a past, or from a timer while
 * the population is lively, and both go through Act. Answers start in Hear, which puts them on the
 * lobby's clock. All of it reaches players through the Lobby, so it waits for those who are away.
 */
#include "standin/server/population.h"

#include <algorithm>

#include "base/text.h"
#include "common/time.h"
#include "core/gift/gift.h"
#include "core/player/player.h"
#include "core/present/present.h"
#include "core/red_envelope/red_envelope.h"
#include "standin/server/addresses.h"
#include "standin/server/answers/bestie_pairs.h"
#include "standin/server/game_server.h"

namespace perlan::standin {
namespace {

// The doings of a sample role's past lie this far apart.
constexpr Number PAST_DOINGS_APART_MINUTES = 47;

// The same order as DOING_NAMES below, since DoingNamed turns a place in one into a place in the
// other. Turn draws by place as well, so a new order changes what a given seed plays.
constexpr std::array<Doing, 8> DOINGS{Doing::Greet, Doing::Chat, Doing::Gift,     Doing::Present,
                                      Doing::Mail,  Doing::Horn, Doing::Envelope, Doing::Notice};
constexpr std::array<std::string_view, 8> DOING_NAMES{"greet", "chat", "gift",     "present",
                                                      "mail",  "horn", "envelope", "notice"};
// How many shares a member's envelope holds.
constexpr int ENVELOPE_SHARES = 5;

// Lays the save out where Lobby::Face looks for it, such as base.level, costume.list and
// photo_frame.wear. It holds no VIP level; Face asks the population for that.
Value MemberSave(const Member& member, TimeStamp now) {
  List owned;
  for (const int id : member.wearing) owned.push_back(Record{{"id", id}, {"wear", true}});
  Record base{{"level", member.level}, {"fame", member.fame}};
  if (member.location) base.Set("location", Encode(*member.location));
  Record save{{"name", member.name},           {"sex", member.sex},
              {"create_time", Encode(now)},    {"base", std::move(base)},
              {"scene", "los_angeles_awards"}, {"costume", Record{{"list", std::move(owned)}}}};
  if (member.photo_frame)
    save.Set("photo_frame", Record{{"wear", *member.photo_frame}, {"frame_list", List{*member.photo_frame}}});
  if (member.baby.IsSet()) save.Set("baby", member.baby);
  return save;
}

// A doing that is for one player alone, as against the public chat's and the system's.
bool MeantForHer(Doing doing) {
  return doing == Doing::Greet || doing == Doing::Chat || doing == Doing::Gift || doing == Doing::Present ||
         doing == Doing::Mail;
}

}  // namespace

std::optional<Doing> DoingNamed(std::string_view name) {
  const auto found = std::find(DOING_NAMES.begin(), DOING_NAMES.end(), name);
  if (found == DOING_NAMES.end()) return std::nullopt;
  return DOINGS[found - DOING_NAMES.begin()];
}

Population::Population(Lobby& lobby) : lobby_(lobby) {}

// Photos count from 1, and the first also serves as the member's portrait in mail and public chat.
std::string Population::PhotoUrl(std::string_view account, int photo) {
  return Text(PICTURES_URL, "album/", account, "-", photo, "-?.jpg");
}

void Population::Settle(GameServer& first) {
  server = &first;
  const SettingsReader& settings = first.core.settings;
  // Without the data there are no members, so Find finds nobody and Act turns every doing down.
  if (!settings.Exists(DATA)) return;
  data_ = settings.Json<PopulationData>(DATA);
  // The series restarts from the seed in the data, so equal data and an equal course of events
  // give equal draws.
  seeds_ = SeededRandom(data_.seed);
  random_ = RandomBase(seeds_, seeds_.MakeSeed());
  faces_.clear();
  for (const Member& member : data_.members) {
    // Added before the test for a known account, so that faces_[i] stays the face of
    // data_.members[i]; ReadMail relies on the shared index.
    faces_.push_back(member);
    // A member who already has an account keeps her save and social record, and the album below
    // isn't added a second time.
    if (first.FindAccount(member.account)) continue;
    // Their own password, so that the server's draws stay those of a run without them.
    first.AddPlayer(member.account, MemberSave(member, first.Now()),
                    first.core.codecs.Base64Encode(Text("member-", member.account)));
    lobby_.ChangeSocial(member.account, [&](SocialRecord& record) {
      // Assigns just the profile part of the record; friends, mail and the rest stay as they are.
      static_cast<ProfileWords&>(record) = member;
      for (int photo = 1; photo <= member.photos; ++photo) {
        record.album.push_back({.url = PhotoUrl(member.account, photo), .portrait = photo == 1, .audit = true});
      }
    });
  }
}

// The doings are gathered first because their times depend on how many there are. Friendships are
// therefore made before any doing, and a friend request from a member who is already a friend
// comes to nothing in Act.
void Population::Befriend(std::string_view sampleRole, std::string_view account) {
  std::vector<std::pair<std::string, Doing>> doings;
  for (const Member& member : data_.members) {
    if (std::find(member.friends_of.begin(), member.friends_of.end(), sampleRole) != member.friends_of.end()) {
      lobby_.MakeFriends(member.account, account);
    }
    if (member.bestie_of == sampleRole) PairUp(lobby_.store, member.account, std::string(account));
    for (const std::string& name : FindOr(member.did_for, std::string(sampleRole))) {
      const std::optional<Doing> doing = DoingNamed(name);
      Ensure(doing.has_value(), Text(DATA, ": ", member.account, ": there is no doing \"", name, "\""));
      doings.push_back({member.account, *doing});
    }
  }
  // What they did while she was away happened over the hours before, the first the longest ago.
  const TimeStamp now = lobby_.store.Now();
  for (size_t i = 0; i < doings.size(); ++i) {
    // Three doings fall 141, 94 and 47 minutes ago, so they come in the order of time and the last
    // still lies in the past.
    const Number minutesAgo = static_cast<Number>(doings.size() - i) * PAST_DOINGS_APART_MINUTES;
    // Dates the letters and private lines that Act sends. An envelope gets the present time all
    // the same, from Lobby::Keep.
    when_ = Time::AddTime(now, {.minutes = -minutesAgo});
    Act(doings[i].first, doings[i].second, account);
  }
  // Left set, it would date everything the members do later in the past.
  when_.reset();
}

std::vector<host::ChannelFriend> Population::ChannelFriends() const {
  std::vector<host::ChannelFriend> friends;
  for (const Member& member : data_.members) {
    // Only members with a channel user can show up among the channel's friends.
    if (!member.channel_user) continue;
    friends.push_back({.sChannelUserId = *member.channel_user,
                       .sName = member.name,
                       .nSex = member.sex,
                       .sPortrait = Text(PICTURES_URL, "channel/", *member.channel_user, ".jpg"),
                       .tbZone = {{.zone = "perl1", .account = member.account}}});
  }
  return friends;
}

bool Population::IsMember(std::string_view account) const { return Find(account) != nullptr; }

const PlayerFace* Population::Find(std::string_view account) const {
  const auto found =
      std::find_if(faces_.begin(), faces_.end(), [&](const PlayerFace& face) { return face.account == account; });
  // The pointer leads into faces_ and holds until Settle fills it again.
  return found == faces_.end() ? nullptr : &*found;
}

// Messages of other names pass unanswered. The answers run later from the clock, so they never
// change a record in the middle of the call that brought the message.
void Population::Hear(std::string_view account, std::string_view name, const Value& data) {
  const std::string member(account);
  if (name == "recv_new_msg") {
    // The account is captured as a string of its own, since the view passed in may be gone when
    // the clock gets there.
    lobby_.clock.After(THINKING, Pace::Answer, [this, member] { ReadMail(member); });
  } else if (name == "recv_chat") {
    for (const auto& [sender, lines] : Decode<TextMap<core::ChatLines>>(data)) {
      // One answer for each sender in the message, however many lines she wrote.
      lobby_.clock.After(THINKING, Pace::Answer, [this, member, sender = sender] { ChatBack(member, sender); });
    }
  }
}

// A member takes or turns down each friend request, and thanks for what came; the rest of the mail is only read.
void Population::ReadMail(const std::string& member) {
  const PlayerFace* face = Find(member);
  if (!face) return;
  std::vector<core::MailRecord> mail;
  // The mailbox is emptied and saved before any letter is answered, because MakeFriends below
  // writes the same record. When several letters have each planned a reading, the first takes them
  // all and the others find nothing.
  lobby_.ChangeSocial(member, [&](SocialRecord& record) { mail = std::exchange(record.mail, {}); });
  for (const core::MailRecord& letter : mail) {
    if (letter.read) continue;
    if (letter.type == core::MSG_TYPE_FRIEND_APPLY) {
      // `accepts` is the share of requests taken: at 0.7, a draw of 0.8 turns one down. The asker
      // isn't told; the letter is simply gone.
      if (random_.Random() > data_.members[face - faces_.data()].accepts) continue;
      // She has black-listed the member since she asked: the friendship would only cross her list.
      if (lobby_.Blocks(letter.account, member)) continue;
      lobby_.MakeFriends(member, letter.account);
      lobby_.Mail(letter.account, {.type = core::MSG_TYPE_FRIEND_APPLY_OK,
                                   .account = member,
                                   .name = face->name,
                                   .fame = face->fame,
                                   .portrait = PhotoUrl(member, 1)});
    } else if (letter.type == core::MSG_TYPE_GIFT || letter.type == core::MSG_TYPE_SEND_PRESENT) {
      ChatBack(member, letter.account);
    }
  }
}

void Population::ChatBack(const std::string& member, const std::string& player) {
  const PlayerFace* face = Find(member);
  // Checked here as well as in Act, because answers planned by Hear come later and the player may
  // have listed the member by then.
  if (!face || lobby_.Blocks(player, member)) return;
  const core::ChatLines lines{
      .name = face->name, .list = {{.msg = Pick(data_.lines, "你好呀！"), .time = when_.value_or(lobby_.store.Now())}}};
  lobby_.SendTo(player, "recv_chat", Encode(TextMap<core::ChatLines>{{member, lines}}));
}

std::string Population::Pick(const std::vector<std::string>& texts, std::string_view fallback) {
  if (texts.empty()) return std::string(fallback);
  // Random(n) counts from 1, hence the step back. An empty list uses up no draw.
  return texts[random_.Random(static_cast<int>(texts.size())) - 1];
}

void Population::Liven(bool lively) {
  lively_ = lively;
  // Cancelling first keeps a second call from starting another chain of turns beside the one that
  // runs.
  lobby_.clock.Cancel(turn_);
  if (lively_) NextTurn();
}

void Population::NextTurn() {
  // With a pace of 60, a draw of 0.2 gives 60 * 0.7 = 42, so the turns don't come at an even beat.
  turn_ = lobby_.clock.After(data_.pace * (0.5 + random_.Random()), Pace::Background, [this] {
    // This timer is spent, so its number is cleared before the next turn is planned; otherwise
    // Liven could cancel by a stale one.
    turn_ = 0;
    Turn();
    NextTurn();
  });
}

void Population::Turn() {
  const std::vector<GameServer*>& online = lobby_.Sessions();
  // With nobody online the turn passes without a draw, though the chain goes on.
  if (online.empty() || faces_.empty()) return;
  const std::string player = online[random_.Random(static_cast<int>(online.size())) - 1]->account();
  const std::string member = faces_[random_.Random(static_cast<int>(faces_.size())) - 1].account;
  // The result is ignored: a doing that can't be done now just leaves the turn empty.
  Act(member, DOINGS[random_.Random(static_cast<int>(DOINGS.size())) - 1], player);
}

// Tells whether the doing took place. It is false for an unknown member or player, before Settle,
// when the player blocks the member, and when the settings offer nothing fitting.
bool Population::Act(std::string_view memberAccount, Doing doing, std::string_view player) {
  const PlayerFace* face = Find(memberAccount);
  if (!face || !server || !lobby_.Exists(player)) return false;
  // What is meant for her alone never reaches one who has black-listed the member; what the member says to all does.
  if (MeantForHer(doing) && lobby_.Blocks(player, memberAccount)) return false;
  server->Prepare();
  const std::string member(memberAccount);
  const core::Core& core = server->core;
  // What all the letters share. Outside Befriend the time is unset, and Lobby::Mail puts in the
  // present.
  const core::MailRecord from{
      .time = when_, .account = member, .name = face->name, .fame = face->fame, .portrait = PhotoUrl(member, 1)};
  const core::ChannelPush speaker{.account = member,
                                  .name = face->name,
                                  .rank = core.Get<core::Player>().FameToRank(face->fame).rank,
                                  .vip = face->vip,
                                  .portrait = PhotoUrl(member, 1),
                                  .photo_frame = face->photo_frame};
  switch (doing) {
    case Doing::Greet: {
      core::MailRecord greeting = from;
      greeting.type = core::MSG_TYPE_PRAISE;
      lobby_.Mail(player, greeting);
      return true;
    }
    case Doing::Chat:
      ChatBack(member, std::string(player));
      return true;
    case Doing::Gift: {
      const auto& gifts = core.Get<core::Gift>().GetGiftSetting();
      // Takes the first free gift in the order of the settings.
      const auto free = std::find_if(gifts.begin(), gifts.end(), [](const auto& gift) { return gift.second.IsFree(); });
      if (free == gifts.end()) return false;
      core::MailRecord gift = from;
      gift.type = core::MSG_TYPE_GIFT;
      gift.giftid = free->first;
      lobby_.Mail(player, gift);
      return true;
    }
    case Doing::Present: {
      const auto& presents = core.Get<core::Present>().GetPresentSetting();
      const auto normal = std::find_if(presents.begin(), presents.end(), [](const auto& present) {
        return present.second.type == core::PRESENT_TYPE_NORMAL;
      });
      // Face also works for a player who is away, and gives the name for the public line. It is
      // fetched before anything is sent, so a missing save leaves no half-done present.
      const std::optional<PlayerFace> receiver = lobby_.Face(player);
      if (normal == presents.end() || !receiver) return false;
      core::MailRecord present = from;
      present.type = core::MSG_TYPE_SEND_PRESENT;
      present.present_id = normal->first;
      present.vip = face->vip;
      lobby_.Mail(player, present);
      core::ChannelPush brag = speaker;
      brag.present_id = normal->first;
      brag.recv_account = std::string(player);
      brag.recv_name = receiver->name;
      lobby_.Broadcast(brag);
      return true;
    }
    case Doing::Mail: {
      // Only one who is not her friend yet asks to be.
      if (lobby_.ReadSocial(player).friends.contains(member)) return false;
      core::MailRecord request = from;
      request.type = core::MSG_TYPE_FRIEND_APPLY;
      // The member's record notes whom she asked; MakeFriends clears the note once the two are
      // friends.
      lobby_.ChangeSocial(member, [&](SocialRecord& record) { record.asked.emplace(player); });
      lobby_.Mail(player, request);
      return true;
    }
    case Doing::Notice: {
      const core::BroadcastNotice notice{.msg = Pick(data_.notices, "欢迎来到珀岚！"), .time = 2};
      // Goes to this one player, unlike the horn, and waits for her if she is away.
      lobby_.SendTo(player, core::message::BROADCAST.name, Encode(notice));
      return true;
    }
    case Doing::Horn: {
      core::ChannelPush horn = speaker;
      horn.msg = Pick(data_.horns, "大家好！");
      horn.horn = true;
      lobby_.Broadcast(horn);
      return true;
    }
    case Doing::Envelope: {
      const auto& kinds = core.Get<core::RedEnvelope>().GetRedEnvelopeSetting();
      // The first kind that has no type and isn't welfare will do.
      const auto kind = std::find_if(kinds.begin(), kinds.end(),
                                     [](const auto& row) { return !row.second.type && !row.second.IsWelfare(); });
      if (kind == kinds.end()) return false;
      // The number of shares follows the kind's limit between 1 and 5: a limit of 3 gives 3, 8
      // gives 5 and 0 gives 1. HandOut adds the envelope's number and time.
      lobby_.HandOut({.sAccount = member,
                      .nId = kind->first,
                      .sMsg = Pick(data_.wishes, "恭喜发财"),
                      .nNumber = std::min(ENVELOPE_SHARES, std::max(1, kind->second.limit)),
                      .tbSender = core::RedEnvelopeSender{{.sName = face->name,
                                                           .sPortrait = PhotoUrl(member, 1),
                                                           .nRank = speaker.rank.value_or(1),
                                                           .nPhotoFrame = face->photo_frame,
                                                           .nSex = face->sex},
                                                          face->vip}});
      return true;
    }
  }
  return false;
}

}  // namespace perlan::standin
