// Besties: the candidates are the player's friends; an application goes to the friend's mailbox and its acceptance
// makes the pair, which plants and cares for its tree, renames it, shops, and parts by agreement, after a long absence
// or for diamonds. Every change goes to both besties as the pair's record.
#include <algorithm>
#include <cmath>

#include "common/time.h"
#include "core/baby/record.h"
#include "core/bestie/bestie.h"
#include "core/me/me.h"
#include "core/player/player.h"
#include "standin/server/answers/bestie_pairs.h"
#include "standin/server/answers/social.h"

namespace perlan::standin {
namespace {

// The pairs made here are numbered.
int IndexOf(const BestieRecord& pair) {
  // An index that holds no number counts as 0. Numbering starts at 1, so 0 matches no lock taken
  // for a pair made here.
  const Number* index = pair.index.AsNumber();
  return index ? static_cast<int>(*index) : 0;
}

}  // namespace

// The result points into this object's own list: adding or ending a pair can invalidate it, and a
// change made through it lasts only once WritePairs stores the whole table.
BestieRecord* BestiePairs::Of(std::string_view account) {
  const auto found = std::find_if(pairs.begin(), pairs.end(), [&](const BestieRecord& pair) {
    return pair.Stands() && (pair.first == account || pair.second == account);
  });
  return found == pairs.end() ? nullptr : &*found;
}

// Direction counts: an application from A to B isn't found when asked for as from B to A. One
// entry goes per call, and the caller still has to write the table.
bool BestiePairs::TakeApplication(std::string_view from, std::string_view to) {
  const auto found = std::find_if(applications.begin(), applications.end(), [&](const BestieApplicationRecord& held) {
    return held.from == from && held.to == to;
  });
  if (found == applications.end()) return false;
  applications.erase(found);
  return true;
}

BestieRecord BestiePairs::End(const BestieRecord& pair) {
  // The copy comes first because callers pass a reference to the very entry that is erased below.
  // The number is then read from the pair, since the copy's index has just been emptied.
  BestieRecord ended = pair;
  ended.index = Value();
  const int index = IndexOf(pair);
  // Requests to part are kept by account, not by pair, so both are dropped here. One left behind
  // would count as a waiting request in the player's next pair.
  parting.erase(pair.first);
  parting.erase(pair.second);
  std::erase_if(locks, [index](const PhotoLock& lock) { return lock.index == index; });
  std::erase_if(pairs, [&](const BestieRecord& held) { return held.first == pair.first && held.index == pair.index; });
  return ended;
}

// Slot positions repeat from pair to pair, so a lock is found by the pair's number and the
// position together. Null means that nobody holds the slot; a result is good until the list of
// locks changes.
const PhotoLock* BestiePairs::Lock(const BestieRecord& pair, int pos) const {
  const int index = IndexOf(pair);
  const auto found = std::find_if(locks.begin(), locks.end(),
                                  [&](const PhotoLock& lock) { return lock.index == index && lock.pos == pos; });
  return found == locks.end() ? nullptr : &*found;
}

void BestiePairs::Release(const BestieRecord& pair, int pos) {
  const int index = IndexOf(pair);
  std::erase_if(locks, [&](const PhotoLock& lock) { return lock.index == index && lock.pos == pos; });
}

// Each call decodes a fresh copy, so a change in one copy is unseen by others until it is written.
// When decoding gives no value, the table starts empty with numbering at 1.
BestiePairs ReadPairs(const World& store) {
  return Decode<std::optional<BestiePairs>>(store.ReadJson("server/bestie.json")).value_or(BestiePairs());
}

// The whole table is replaced, not one pair. A handler therefore reads, changes and writes its own
// copy in one go; writing an older copy would undo whatever was stored in between.
void WritePairs(World& store, const BestiePairs& pairs) { store.WriteJson("server/bestie.json", Encode(pairs)); }

BestiePairs ReadPairs(const GameServer& server) { return ReadPairs(server.lobby().store); }

void WritePairs(const GameServer& server, const BestiePairs& pairs) { WritePairs(server.lobby().store, pairs); }

void PairUp(World& store, const std::string& first, const std::string& second) {
  BestiePairs pairs = ReadPairs(store);
  // A player stands in one pair at a time, so nothing happens when either has one already. That
  // also makes a repeated call harmless to a pair that has since changed.
  if (pairs.Of(first) || pairs.Of(second)) return;
  const TimeStamp now = store.Now();
  BestieTree tree{.exp = 650, .health = 90, .care_time = now, .name = "友谊之树"};
  // The two entries only fill the tree's log. Its 650 points and health of 90 are set directly
  // above and aren't the sum of the 10 and 15 points logged here.
  tree.record.push_back(
      {.account = first, .type = BESTIE_TREE_CARE_TYPE_WATER, .add_exp = 10, .add_health = 2, .care_time = now});
  tree.record.push_back(
      {.account = second, .type = BESTIE_TREE_CARE_TYPE_SOIL, .add_exp = 15, .add_health = 4, .care_time = now});
  // Once photos filled the three free slots of the album, the pair bought the three more that the tree's level offers.
  pairs.pairs.push_back({.index = Value(pairs.next++),
                         .first = first,
                         .second = second,
                         .tree = std::move(tree),
                         .photo = {{.pos = 1, .bg = 1, .name = "初见"},
                                   {.pos = 2, .bg = 1, .name = "午后草坪"},
                                   {.pos = 3, .bg = 1, .name = "树下野餐"},
                                   {.pos = 4},
                                   {.pos = 5},
                                   {.pos = 6}},
                         .buy_photo_count = 3});
  // Only the first player gets a seen time here. DEL_BESTIE doesn't count a bestie without one as
  // long absent, so parting from the second needs her answer or force until she has been seen.
  pairs.seen[first] = now;
  WritePairs(store, pairs);
}

namespace {

// How the other of the pair looks to this one, with her grown children as her record has them.
BestiePartner FaceOf(const Lobby& lobby, const std::string& account) {
  const std::optional<PlayerFace> face = lobby.Face(account);
  BestiePartner partner{.account = account};
  // Without a face the partner still carries her account, so the news can name her even though
  // name, clothes and children stay empty.
  if (!face) return partner;
  partner.name = face->name;
  partner.wearing = face->wearing;
  partner.fame = face->fame;
  for (const BabyAttrib& child : ChildrenOf(lobby, account)) {
    if (child.bGrowup) partner.baby.push_back({.sex = child.nSex, .name = child.sName, .wearing = child.tbWearing});
  }
  return partner;
}

BestieNews NewsFor(const Lobby& lobby, const std::string& account, const BestieRecord& pair, TimeStamp now) {
  // The face is put into a copy because it depends on who reads it: the first player gets the
  // second's face and the second gets the first's. It must not end up in the stored record.
  BestieRecord record = pair;
  record.player_info = FaceOf(lobby, account == pair.first ? pair.second : pair.first);
  return {.bestie_info = std::move(record), .time = now};
}

// The account has to be one of the two; one that isn't the first is taken to be the second, with
// no check.
std::string PartnerOf(const BestieRecord& pair, std::string_view account) {
  return account == pair.first ? pair.second : pair.first;
}

MailRecord Letter(const GameServer& server, MsgType type) { return MailFrom(server.lobby(), Self(server), type); }

}  // namespace

void AnswerBestieMail(GameServer& server, const MailRecord& letter, int reply) {
  SystemReward reward{.name = "bestie_gift", .cur_time = server.Now()};
  if (letter.type == MSG_TYPE_BESTIE_APPLY_REPLY) {
    // A refusal letter carries the application's item too, so the status decides: 1 marks an
    // acceptance and pays out, while a refusal's 0 grants nothing.
    if (reply != MSG_REPLY_BESTIE_APPLY_REPLY_OK || letter.status != 1) return;
    reward.name = "bestie_build";
  } else if (letter.type != MSG_TYPE_BESTIE_GIFT || reply != MSG_REPLY_BESTIE_GIFT_OK) {
    return;
  }
  reward.costume = letter.costume;
  reward.baby_costume = letter.baby_costume;
  // An item needs both an id and a count above zero. A letter with a costume alone leaves the item
  // empty, and one that brings nothing at all sends no reward.
  if (letter.item_id && letter.item_count.value_or(0) > 0) reward.item = ItemStack{*letter.item_id, *letter.item_count};
  if (reward.costume || reward.baby_costume || reward.item) server.Send(message::SYSTEM_REWARD, reward);
}

// Call this after the table is written. A bestie who is offline gets nothing now and reads the
// stored record with her next QUERY_BESTIE_INFO. For an ended pair the caller passes what End
// returned, which still names both players.
void TellPair(GameServer& server, const BestieRecord& pair) {
  Lobby& lobby = server.lobby();
  const std::string me = server.account();
  server.Send(message::QUERY_BESTIE_INFO, NewsFor(lobby, me, pair, server.Now()));
  const std::string partner = PartnerOf(pair, me);
  if (lobby.Online(partner)) {
    server.SendTo(partner, message::QUERY_BESTIE_INFO, NewsFor(lobby, partner, pair, server.Now()));
  }
}

namespace {

void AnswerRelation(GameServer& server) {
  Lobby& lobby = server.lobby();
  server.On(action::QUERY_BESTIE_INFO, [&server, &lobby] {
    BestiePairs pairs = ReadPairs(server);
    // Asking for the pair is what marks a player as seen, whether or not she has a bestie.
    // DEL_BESTIE measures her absence from this time, so it has to be written even though the rest
    // is a plain query.
    pairs.seen[server.account()] = server.Now();
    WritePairs(server, pairs);
    BestieNews news{.time = server.Now()};
    if (const BestieRecord* pair = pairs.Of(server.account())) {
      news = NewsFor(lobby, server.account(), *pair, server.Now());
    }
    server.Send(message::QUERY_BESTIE_INFO, news);
  });
  // The friends, each with the bestie she has.
  server.On(action::QUERY_BESTIE_LIST, [&server, &lobby] {
    BestiePairs pairs = ReadPairs(server);
    BestieCandidates answer;
    for (const std::string& account : lobby.ReadSocial(server.account()).friends) {
      const std::optional<PlayerFace> face = lobby.Face(account);
      // A friend without a face is left out of both the table of faces and the list. Friends below
      // the opening level are still listed; BESTIE_APPLY is what turns them down.
      if (!face) continue;
      answer.player_info[account] = {.name = face->name,
                                     .sex = face->sex,
                                     .level = face->level,
                                     .vip = face->vip,
                                     .fame = face->fame,
                                     .rank = server.core.Get<core::Player>().FameToRank(face->fame).rank,
                                     .active_time = lobby.Online(account) ? std::optional(server.Now()) : std::nullopt,
                                     .portrait = PortraitOf(lobby, account),
                                     .wearing = face->wearing,
                                     .photo_frame = face->photo_frame};
      BestieCandidates::Tie tie{.account = account};
      if (const BestieRecord* pair = pairs.Of(account)) tie.bestie_account = PartnerOf(*pair, account);
      answer.list.push_back(tie);
    }
    server.Send(message::QUERY_BESTIE_LIST, answer);
  });
  // Only a friend can be asked, and each application waits for its answer. One who has black-listed the player is no
  // friend of hers, whatever the friends' table still says.
  server.On(action::BESTIE_APPLY, [&server, &lobby](const BestieApplication& application) {
    BestiePairs pairs = ReadPairs(server);
    const std::optional<PlayerFace> friendFace = lobby.Face(application.account);
    MsgStatus status = MSG_STATUS_SUCCESS;
    // The first check that fails names the status, so a player who already has a bestie hears that
    // before anything about the friend. Nothing is stored or mailed unless all checks pass.
    if (pairs.Of(server.account())) {
      status = MSG_STATUS_EXIST_BESTIE;
    } else if (pairs.Of(application.account)) {
      status = MSG_STATUS_TARGET_EXIST_BESTIE;
    } else if (!lobby.ReadSocial(server.account()).friends.contains(application.account) ||
               BlockedBy(server, application.account)) {
      status = MSG_STATUS_INVALID_PARAM;
    } else if (!friendFace || friendFace->level < BESTIE_OPEN_LEVEL) {
      status = MSG_STATUS_LEVEL_NOT_ENOUGH;
    } else {
      // This entry, not the letter, is what BESTIE_BUILD looks for, so it is written before the
      // mail goes out. The letter names the item, but the item is granted on acceptance and not
      // through AnswerBestieMail, which ignores this type of letter.
      pairs.applications.push_back({.from = server.account(), .to = application.account});
      WritePairs(server, pairs);
      MailRecord mail = Letter(server, MSG_TYPE_BESTIE_APPLY);
      mail.item_id = BESTIE_APPLY_ITEM_ID;
      mail.item_count = BESTIE_APPLY_ITEM_COUNT;
      lobby.Mail(application.account, mail);
    }
    server.Send(message::BESTIE_APPLY, {.nStatus = status, .time = server.Now()});
  });
  // Only an application that waits can be answered, once. A refusal is answered by mail alone; an acceptance of an
  // application that isn't there is refused, and its price comes back. An applicant who has black-listed the player
  // since has withdrawn: she hears nothing of the answer, and an acceptance is refused.
  server.On(action::BESTIE_BUILD, [&server, &lobby](const BestieAcceptance& acceptance) {
    BestiePairs pairs = ReadPairs(server);
    // The application is used up and stored before the other checks. An acceptance that then
    // fails, say because the applicant has found another bestie, can't be tried again without a
    // new application.
    const bool applied = pairs.TakeApplication(acceptance.account, server.account());
    if (applied) WritePairs(server, pairs);
    const bool withdrawn = BlockedBy(server, acceptance.account);
    MailRecord reply = Letter(server, MSG_TYPE_BESTIE_APPLY_REPLY);
    reply.item_id = BESTIE_APPLY_ITEM_ID;
    reply.item_count = BESTIE_APPLY_ITEM_COUNT;
    if (acceptance.refuse) {
      if (!applied || withdrawn) return;
      reply.status = 0;
      lobby.Mail(acceptance.account, reply);
      return;
    }
    const std::optional<PlayerFace> applicant = lobby.Face(acceptance.account);
    BestieBuildAnswer answer{{.time = server.Now()}, applicant ? applicant->name : std::string()};
    if (!applied || withdrawn) {
      answer.nStatus = MSG_STATUS_INVALID_PARAM;
    } else if (pairs.Of(server.account())) {
      answer.nStatus = MSG_STATUS_EXIST_BESTIE;
    } else if (pairs.Of(acceptance.account)) {
      answer.nStatus = MSG_STATUS_TARGET_EXIST_BESTIE;
    } else if (!applicant || applicant->level < BESTIE_OPEN_LEVEL) {
      answer.nStatus = MSG_STATUS_LEVEL_NOT_ENOUGH;
    }
    server.Send(message::BESTIE_BUILD, answer);
    if (answer.nStatus != MSG_STATUS_SUCCESS) return;
    // The applicant becomes the first and the player who accepts the second. The number is taken
    // and moved on in one step, so that no two pairs share one and their photo locks stay apart.
    // The pair has no tree until BESTIE_PLANT.
    pairs.pairs.push_back({.index = Value(pairs.next++), .first = acceptance.account, .second = server.account()});
    WritePairs(server, pairs);
    // The applicant's gift is hers who accepts; the return gift she bought waits in the applicant's letter.
    server.Send(message::SYSTEM_REWARD, {.name = "bestie_build",
                                         .cur_time = server.Now(),
                                         .item = ItemStack{BESTIE_APPLY_ITEM_ID, BESTIE_APPLY_ITEM_COUNT}});
    // The letter was filled with the application's item for a refusal. Here it gets the return
    // gift instead, and status 1, without which AnswerBestieMail would not pay it out.
    reply.status = 1;
    reply.item_id = BESTIE_BUILD_ITEM_ID;
    reply.item_count = BESTIE_BUILD_ITEM_COUNT;
    lobby.Mail(acceptance.account, reply);
    TellPair(server, pairs.pairs.back());
  });
}

// Asking parts at once when the bestie has been away long enough; otherwise the request waits in her mailbox.
void AnswerSeparation(GameServer& server) {
  Lobby& lobby = server.lobby();
  server.On(action::DEL_BESTIE, [&server, &lobby](const BestieSeparation& request) {
    BestiePairs pairs = ReadPairs(server);
    BestieRecord* pair = pairs.Of(server.account());
    BestieSeparationAnswer answer{{.time = server.Now()}, request.force, request.answer};
    const std::string me = server.account();
    if (!pair) {
      answer.nStatus = MSG_STATUS_NO_BESTIE;
    } else if (request.account != PartnerOf(*pair, me)) {
      // The request names the bestie it is about, so one that was made for a former bestie can't
      // end the present pair. The next check relies on this one: by then the named account is
      // known to be the partner.
      answer.nStatus = MSG_STATUS_NOT_BESTIE;
    } else if (request.answer && !pairs.parting.contains(request.account)) {
      // Only a request to part that waits can be answered, once.
      answer.nStatus = MSG_STATUS_INVALID_PARAM;
    }
    if (answer.nStatus != MSG_STATUS_SUCCESS) return server.Send(message::DEL_BESTIE, answer);
    const std::string partner = PartnerOf(*pair, me);
    // The status of this letter tells how it went: 0 for a refused request, 1 for an accepted one,
    // 2 for a forced parting and 3 for one after a long absence.
    MailRecord reply = Letter(server, MSG_TYPE_BESTIE_SEPARATE_REPLY);
    bool ends = true;
    if (request.answer) {
      // Either answer uses up the request. The time in apply_del stays, so after a refusal the one
      // who asked must still let BESTIE_SEPARATE_NEED_TIME pass before she asks again.
      pairs.parting.erase(partner);
      const bool accepted = *request.answer == MSG_REPLY_BESTIE_SEPARATE_ACCEPT;
      answer.answer = accepted ? 1 : 0;
      reply.status = accepted ? 1 : 0;
      ends = accepted;
    } else if (request.force) {
      reply.status = 2;
    } else {
      // The wait runs for each player on her own, from her own last request. A gap of exactly the
      // needed time is enough.
      if (const TimeStamp* asked = Find(pair->apply_del, me);
          asked && Time::CalcTimeStampDiff(server.Now(), *asked) < BESTIE_SEPARATE_NEED_TIME) {
        answer.nStatus = MSG_STATUS_SPACE_TIME_NOT_ENOUGH;
        return server.Send(message::DEL_BESTIE, answer);
      }
      const TimeStamp* seen = Find(pairs.seen, partner);
      // An online bestie is never away, however old her seen time is. The setting is in days and
      // the difference in seconds, hence the 86400; a gap equal to the limit already counts.
      const bool away = !lobby.Online(partner) && seen &&
                        Time::CalcTimeStampDiff(server.Now(), *seen) >= BESTIE_AUTO_SEPARATE_NEED_DAY * 86400.0;
      if (away) {
        answer.apply = Encode(server.Now());
        reply.status = 3;
      } else {
        // The time keeps her from asking again too soon, while the entry in parting lets the
        // bestie answer. Both are needed, and the pair stands until that answer comes.
        pair->apply_del[me] = server.Now();
        pairs.parting.insert(me);
        ends = false;
      }
    }
    // End erases the entry that the pointer refers to, so from here on only this copy may be used.
    // When the pair stands on, the copy is its changed record.
    const BestieRecord told = ends ? pairs.End(*pair) : *pair;
    WritePairs(server, pairs);
    server.Send(message::DEL_BESTIE, answer);
    // Only a new request that has to wait gets the letter asking for an answer. A refusal leaves
    // the pair standing too, but it is itself an answer and goes out as the reply.
    if (!ends && !request.answer) {
      lobby.Mail(partner, Letter(server, MSG_TYPE_BESTIE_SEPARATE));
    } else {
      lobby.Mail(partner, reply);
    }
    TellPair(server, told);
  });
}

// The tree grows by the care's points times the output of its health, and heals up to its highest health.
void AnswerTree(GameServer& server) {
  server.On(action::BESTIE_PLANT, [&server] {
    BestiePairs pairs = ReadPairs(server);
    BestieRecord* pair = pairs.Of(server.account());
    BestieAnswer answer{.time = server.Now()};
    if (!pair) {
      answer.nStatus = MSG_STATUS_NO_BESTIE;
    } else if (pair->tree) {
      answer.nStatus = MSG_STATUS_BESTIE_EXIST_TREE;
    } else {
      pair->tree = BestieTree{.health = 80, .care_time = server.Now()};
      WritePairs(server, pairs);
    }
    server.Send(message::BESTIE_PLANT, answer);
    // A missing pair has set a failing status above, so the pointer is good whenever this
    // succeeds. The handlers below rely on the same rule.
    if (answer.nStatus == MSG_STATUS_SUCCESS) TellPair(server, *pair);
  });
  server.On(action::BESTIE_CARE_TREE, [&server](const BestieCare& care) {
    BestiePairs pairs = ReadPairs(server);
    BestieRecord* pair = pairs.Of(server.account());
    BestieCareAnswer answer{{.time = server.Now()}, care};
    const BestieCareSetting* row = server.core.Get<core::Bestie>().GetCareTreeSetting(care.type, care.item_id);
    // This is the health at this moment, not the stored figure. It decides whether the care fits,
    // how much the tree grows and what the care heals from.
    const Number health = Bestie::GetBestieHealthPoint(pair, server.Now());
    if (!pair) {
      answer.nStatus = MSG_STATUS_NO_BESTIE;
    } else if (!pair->tree) {
      answer.nStatus = MSG_STATUS_BESTIE_NO_TREE;
    } else if (!row || health < row->health_lower || health > row->health_upper) {
      answer.nStatus = MSG_STATUS_BESTIE_CARE_TYPE_ERROR;
    }
    if (answer.nStatus != MSG_STATUS_SUCCESS) return server.Send(message::BESTIE_CARE_TREE, answer);
    // The output follows the health before this care heals it. A health that no level covers gives
    // 0 times: the tree doesn't grow, yet it can still heal.
    const BestieHealthLevel* level = Bestie::GetBestieHealthLevelSetting(health);
    answer.times = level ? level->times : 0;
    // The care heals no further than the highest health: a tree 3 points below it gains 3 from a
    // care worth 4, while one 10 points below gains all 4. The care's own figure must not be
    // negative, as clamp needs its bounds in order.
    answer.add_health = std::clamp<Number>(BESTIE_TREE_MAX_HEALTH - health, 0, row->add_health);
    BestieTree& tree = *pair->tree;
    // Part points are dropped: a care worth 15 at 0.5 times gives 7. The log below keeps this
    // result, not the care's full worth.
    const Number growth = std::floor(row->add_exp * answer.times);
    tree.exp += growth;
    // Health and care time are set together, so the stored health is the tree's health as of that
    // time. Changing one without the other would break this.
    tree.health = health + answer.add_health;
    tree.care_time = server.Now();
    tree.record.push_back({.account = server.account(),
                           .type = care.type,
                           .item_id = care.item_id,
                           .add_exp = growth,
                           .add_health = answer.add_health,
                           .care_time = server.Now()});
    WritePairs(server, pairs);
    server.Send(message::BESTIE_CARE_TREE, answer);
    TellPair(server, *pair);
  });
  // The count is the name's version: of two renames that cross, the later finds it moved on.
  server.On(action::BESTIE_CHANGE_NAME, [&server](const BestieTreeName& request) {
    BestiePairs pairs = ReadPairs(server);
    BestieRecord* pair = pairs.Of(server.account());
    BestieAnswer answer{.time = server.Now()};
    if (!pair || !pair->tree) {
      answer.nStatus = MSG_STATUS_NO_BESTIE;
    } else if (request.count != pair->tree->change_name_count) {
      answer.nStatus = MSG_STATUS_INVALID_PARAM;
    } else {
      pair->tree->name = request.name;
      ++pair->tree->change_name_count;
      WritePairs(server, pairs);
    }
    server.Send(message::BESTIE_CHANGE_NAME, answer);
    if (answer.nStatus == MSG_STATUS_SUCCESS) TellPair(server, *pair);
  });
}

// A gift reaches the bestie by mail. Goods that can't be given, or a bestie whose black list holds the buyer, refuse
// it, and the price comes back.
void AnswerShop(GameServer& server) {
  Lobby& lobby = server.lobby();
  server.On(action::BESTIE_EXCHANGE, [&server, &lobby](const BestiePurchase& order) {
    BestiePairs pairs = ReadPairs(server);
    const BestieRecord* pair = pairs.Of(server.account());
    BestiePurchaseAnswer answer{{.time = server.Now()}, order};
    const BestieGoods* goods = server.core.Get<core::Bestie>().GetExchangeItemSetting(order.type, order.id);
    if (!pair) {
      answer.nStatus = MSG_STATUS_NO_BESTIE;
    } else if (!goods || server.core.Get<core::Bestie>().GetLevelByExp(pair->TreeExp()).level < goods->bestie_level) {
      answer.nStatus = MSG_STATUS_LEVEL_NOT_ENOUGH;
    } else if (order.bestie && (goods->no_send || BlockedBy(server, PartnerOf(*pair, server.account())))) {
      answer.nStatus = MSG_STATUS_INVALID_PARAM;
    } else if (order.bestie) {
      const std::string partner = PartnerOf(*pair, server.account());
      answer.account = partner;
      MailRecord gift = Letter(server, MSG_TYPE_BESTIE_GIFT);
      // The letter has one field for each kind of goods, and AnswerBestieMail grants from the same
      // fields. Only plain items carry a count, and without one above zero they would not be
      // granted.
      if (order.type == ITEM_EXCHANGE_COSTUME) {
        gift.costume = order.id;
      } else if (order.type == ITEM_EXCHANGE_BABY_COSTUME) {
        gift.baby_costume = order.id;
      } else {
        gift.item_id = order.id;
        gift.item_count = order.count;
      }
      lobby.Mail(partner, gift);
    }
    server.Send(message::BESTIE_EXCHANGE, answer);
  });
}

}  // namespace

// The handlers keep references to the server and its lobby, so both must outlive them. They share
// no state in memory: each reads the pairs from the store anew.
void AnswerBestie(const Backend& backend) {
  AnswerRelation(backend.server);
  AnswerSeparation(backend.server);
  AnswerTree(backend.server);
  AnswerShop(backend.server);
}

}  // namespace perlan::standin
