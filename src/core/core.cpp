#include "core/core.h"

#include "core/achievement/achievement.h"
#include "core/activity/activity.h"
#include "core/avatar/avatar.h"
#include "core/baby/baby.h"
#include "core/bee/bee.h"
#include "core/bestie/bestie.h"
#include "core/chat_pop/chat_pop.h"
#include "core/daily_reward/daily_reward.h"
#include "core/date/date.h"
#include "core/draw/draw.h"
#include "core/dress/dress.h"
#include "core/estimate/estimate.h"
#include "core/garden/garden.h"
#include "core/gift/gift.h"
#include "core/guide/guide.h"
#include "core/guild/guild.h"
#include "core/home/home.h"
#include "core/ibshop/ibshop.h"
#include "core/item/item.h"
#include "core/jigsaw/jigsaw.h"
#include "core/job/job.h"
#include "core/lottery/lottery.h"
#include "core/me/me.h"
#include "core/money_history/money_history.h"
#include "core/news/news.h"
#include "core/npc/npc.h"
#include "core/party/party.h"
#include "core/pet/pet.h"
#include "core/player/player.h"
#include "core/pray/pray.h"
#include "core/present/present.h"
#include "core/recharge_bonus/recharge_bonus.h"
#include "core/recruit/recruit.h"
#include "core/red_envelope/red_envelope.h"
#include "core/relation/relation.h"
#include "core/return_back/return_back.h"
#include "core/scene_effect/scene_effect.h"
#include "core/share/share.h"
#include "core/shop/shop.h"
#include "core/stage/stage.h"
#include "core/star/star.h"
#include "core/task/task.h"
#include "core/view.h"
#include "core/vip/vip.h"
#include "core/whisper/whisper.h"

namespace perlan::core {

struct Core::Groups {
  explicit Groups(Core& owner) : core(owner) {}

  Core& core;
  Sync sync{core};
  Player player{core};
  Me me{core};
  Npc npc{core};
  Avatar avatar{core};
  Task task{core};
  Home home{core};
  Relation relation{core};
  Shop shop{core};
  Job job{core};
  Party party{core};
  IbShop ibshop{core};
  Guide guide{core};
  Gift gift{core};
  News news{core};
  Pet pet{core};
  Star star{core};
  Date date{core};
  Achievement achievement{core};
  Estimate estimate{core};
  Activity activity{core};
  Vip vip{core};
  DailyReward daily_reward{core};
  MoneyHistory money_history{core};
  RechargeBonus recharge_bonus{core};
  Draw draw{core};
  Jigsaw jigsaw{core};
  SceneEffect scene_effect{core};
  ChatPop chat_pop{core};
  Stage stage{core};
  Share share{core};
  Item item{core};
  Lottery lottery{core};
  Pray pray{core};
  Baby baby{core};
  Guild guild{core};
  RedEnvelope red_envelope{core};
  Garden garden{core};
  Recruit recruit{core};
  Bee bee{core};
  Present present{core};
  Whisper whisper{core};
  Dress dress{core};
  Bestie bestie{core};
  Return return_back{core};
};

Core::Core(const host::RuleHost& host)
    : settings(host.settings, host.codecs),
      codecs(host.codecs),
      calendar(host.calendar),
      random(host.random),
      log(host.log),
      CURRENT_PLATFORM(host.platform),
      groups_(std::make_unique<Groups>(*this)),
      sync(groups_->sync),
      player(groups_->player),
      me(groups_->me),
      npc(groups_->npc),
      avatar(groups_->avatar),
      task(groups_->task),
      home(groups_->home),
      relation(groups_->relation),
      shop(groups_->shop),
      job(groups_->job),
      party(groups_->party),
      ibshop(groups_->ibshop),
      guide(groups_->guide),
      gift(groups_->gift),
      news(groups_->news),
      pet(groups_->pet),
      star(groups_->star),
      date(groups_->date),
      achievement(groups_->achievement),
      estimate(groups_->estimate),
      activity(groups_->activity),
      vip(groups_->vip),
      daily_reward(groups_->daily_reward),
      money_history(groups_->money_history),
      recharge_bonus(groups_->recharge_bonus),
      draw(groups_->draw),
      jigsaw(groups_->jigsaw),
      scene_effect(groups_->scene_effect),
      chat_pop(groups_->chat_pop),
      stage(groups_->stage),
      share(groups_->share),
      item(groups_->item),
      lottery(groups_->lottery),
      pray(groups_->pray),
      baby(groups_->baby),
      guild(groups_->guild),
      red_envelope(groups_->red_envelope),
      garden(groups_->garden),
      recruit(groups_->recruit),
      bee(groups_->bee),
      present(groups_->present),
      whisper(groups_->whisper),
      dress(groups_->dress),
      bestie(groups_->bestie),
      return_back(groups_->return_back),
      view_(std::make_unique<View>(*this)) {}

Core::~Core() = default;

void Core::Init() {
  // A group starts after those whose settings it reads.
  const std::initializer_list<Group*> startOrder{
      &sync,    &player,      &npc,          &avatar,       &task,   &home,         &relation,      &shop,
      &job,     &party,       &ibshop,       &guide,        &gift,   &news,         &pet,           &star,
      &date,    &achievement, &estimate,     &activity,     &vip,    &daily_reward, &money_history, &recharge_bonus,
      &draw,    &jigsaw,      &scene_effect, &chat_pop,     &stage,  &share,        &item,          &lottery,
      &pray,    &baby,        &guild,        &red_envelope, &garden, &recruit,      &bee,           &present,
      &whisper, &dress,       &bestie,       &return_back};

  player.InitTransformation();
  for (Group* group : startOrder) group->Register(sync);
  for (Group* group : startOrder) group->Init();
}

bool Core::Login(const std::string& account, TimeStamp now, const Value& save, const Value& backReward) {
  return player.Login(account, now, save, backReward);
}

std::optional<Value> Core::Logout(TimeStamp now) { return player.Logout(now); }

std::optional<Value> Core::GetSaveData(std::optional<TimeStamp> now) const { return player.GetSaveData(now); }

bool Core::SetCurrentPlayer(std::optional<std::string_view> account) { return player.SetCurrent(account); }

Verdict Core::Sync2Server(TimeStamp now, std::string_view name, const Value& data, TimeStamp clock) {
  return sync.Sync2Server(now, name, data, clock);
}

Verdict Core::Sync2Server(TimeStamp now, std::string_view name, const Value& data) {
  if (!watch) return sync.Sync2Server(now, name, data);
  return watch(now, name, data, [&] { return sync.Sync2Server(now, name, data); });
}

Delivery Core::Sync2Client(std::string_view name, const Value& data) { return sync.Sync2Client(name, data); }

void Core::RecordLog(std::string_view event, Record fields) const { log.RecordLog(event, MakeLog(std::move(fields))); }

Record Core::MakeLog(Record fields) const {
  const BaseAttrib& base = me.GetBaseAttrib();
  Record record{{"account", me.GetAccount()},
                {"level", base.nLevel},
                {"rank", base.nRank},
                {"sex", me.GetPlayerSex()},
                {"vip", base.nVipLevel}};
  record.Merge(std::move(fields));
  return record;
}

}  // namespace perlan::core
