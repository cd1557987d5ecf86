// The rule core as client code holds it: every group under its own name, each const. Only rules write the record, so
// client code reads through const operations and changes the record by an action, a message or a named entry
// operation of the runtime.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/core.h"

namespace perlan::core {

class View {
 public:
  explicit View(const Core& core)
      : settings(core.settings),
        codecs(core.codecs),
        calendar(core.calendar),
        log(core.log),
        CURRENT_PLATFORM(core.CURRENT_PLATFORM),
        sync(core.sync),
        player(core.player),
        me(core.me),
        npc(core.npc),
        avatar(core.avatar),
        task(core.task),
        home(core.home),
        relation(core.relation),
        shop(core.shop),
        job(core.job),
        party(core.party),
        ibshop(core.ibshop),
        guide(core.guide),
        gift(core.gift),
        news(core.news),
        pet(core.pet),
        star(core.star),
        date(core.date),
        achievement(core.achievement),
        estimate(core.estimate),
        activity(core.activity),
        vip(core.vip),
        daily_reward(core.daily_reward),
        money_history(core.money_history),
        recharge_bonus(core.recharge_bonus),
        draw(core.draw),
        jigsaw(core.jigsaw),
        scene_effect(core.scene_effect),
        chat_pop(core.chat_pop),
        stage(core.stage),
        share(core.share),
        item(core.item),
        lottery(core.lottery),
        pray(core.pray),
        baby(core.baby),
        guild(core.guild),
        red_envelope(core.red_envelope),
        garden(core.garden),
        recruit(core.recruit),
        bee(core.bee),
        present(core.present),
        whisper(core.whisper),
        dress(core.dress),
        bestie(core.bestie),
        return_back(core.return_back),
        core_(core) {}
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  std::optional<Value> GetSaveData(std::optional<TimeStamp> now = {}) const { return core_.GetSaveData(now); }
  void RecordLog(std::string_view event, Record fields) const { core_.RecordLog(event, std::move(fields)); }
  Record MakeLog(Record fields) const { return core_.MakeLog(std::move(fields)); }

  const SettingsReader& settings;
  const host::Codecs& codecs;
  const host::Calendar& calendar;
  host::Log& log;
  const std::string& CURRENT_PLATFORM;

  const Sync& sync;
  const Player& player;
  const Me& me;
  const Npc& npc;
  const Avatar& avatar;
  const Task& task;
  const Home& home;
  const Relation& relation;
  const Shop& shop;
  const Job& job;
  const Party& party;
  const IbShop& ibshop;
  const Guide& guide;
  const Gift& gift;
  const News& news;
  const Pet& pet;
  const Star& star;
  const Date& date;
  const Achievement& achievement;
  const Estimate& estimate;
  const Activity& activity;
  const Vip& vip;
  const DailyReward& daily_reward;
  const MoneyHistory& money_history;
  const RechargeBonus& recharge_bonus;
  const Draw& draw;
  const Jigsaw& jigsaw;
  const SceneEffect& scene_effect;
  const ChatPop& chat_pop;
  const Stage& stage;
  const Share& share;
  const Item& item;
  const Lottery& lottery;
  const Pray& pray;
  const Baby& baby;
  const Guild& guild;
  const RedEnvelope& red_envelope;
  const Garden& garden;
  const Recruit& recruit;
  const Bee& bee;
  const Present& present;
  const Whisper& whisper;
  const Dress& dress;
  const Bestie& bestie;
  const Return& return_back;

 private:
  const Core& core_;
};

}  // namespace perlan::core
