/*
 * Checks that tests share, each reporting through the running test instead of returning a verdict.
 * A save is sent through JSON, a load and a save, and compared with what went in; the logs are
 * searched for faults and for events outside a fixed table. The header names of a settings file
 * are gathered here too, for the column check in the header to hold against the members that a row
 * type writes.
 */
#include "support/rules/checks.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/text.h"
#include "common/time.h"
#include "core/core.h"
#include "core/player/player.h"
#include "standin/rules/settled.h"

namespace perlan::test {
namespace {

// The events of the operation log, by the names that its readers know them by.
// clang-format off
constexpr std::string_view LOG_EVENTS[] = {
    "achievement", "add_scene_effect", "adopt_baby", "adviser_item_use", "back_reward", "bee_buy_game", "bee_create",
    "bee_send_gift", "begin_interview", "bestie_build", "bestie_care_tree", "bestie_change_name", "bestie_del",
    "bestie_exchange", "butler_care_pet", "butler_feed_pet", "buy_bestie_photo_bg", "buy_bestie_photo_pos",
    "buy_costume", "buy_diy", "buy_estimate", "buy_furniture", "buy_garden_item", "buy_home", "buy_ibgoods",
    "buy_item", "buy_message", "buy_pet", "buy_photo_frame", "buy_scene", "buy_share_bg", "buy_task_prompt",
    "cancel_interview_cd", "cancel_task_cd", "change_baby_sex", "change_dress", "circle_draw", "cost_lucky",
    "create_guild", "create_red_packet", "daily_active_reward", "daily_recharge_reward", "daily_share_reward",
    "date_trouble", "direct_grow_up", "divorce_star", "do_interview", "dress_vote", "enter_disney", "enter_stage",
    "estimate_reward", "exchange_exp", "exchange_item", "extend_album", "extend_costume_set", "feed_baby",
    "feed_flower", "feed_pet", "festival_pop", "finish_date", "finish_garden_order", "finish_interview", "finish_job",
    "finish_message", "fixed_time_welfare", "fund_reward", "garden_chat", "garden_star_exchange",
    "get_starter_reward", "grab_redenvelope", "guide_next", "guild_buy_item", "guild_rename", "harvest_flower",
    "help_water_flower", "invest", "jigsaw", "leave_stage", "levelup", "login", "login_reward", "lottery",
    "lucky_cat", "manufacture", "marry_star", "money1_change", "open_gift", "plant_flower", "pray", "quick_lesson",
    "quick_stage", "quit_guild", "random_buy", "random_present", "random_shop", "rankup", "ranliao", "ranse",
    "recharge", "recharge_daily_return", "recruit_remove", "recruit_reward", "refresh_garden_order", "register",
    "rename", "rename_baby", "report", "sell_item", "send_flower", "send_gift", "send_present", "share_event_reward",
    "signin", "split_costune_item", "star_greet", "star_kiss", "start_lesson", "surprise_flower", "system_reward",
    "task_cost", "task_reward", "task_start", "time_limited_reward", "unlock_baby_costume", "unlock_special_star",
    "unlock_star_costume", "use_item", "vip_pack", "vip_welfare", "water_flower"};
// clang-format on

}  // namespace

// A difference is added as a failure that does not stop the caller, so the clean-up after a
// comparison still runs.
void ExpectSameSave(const Value& a, const Value& b, std::string_view what) {
  if (const std::optional<std::string> difference = FirstDifference(a, b))
    ADD_FAILURE() << what << " at " << *difference;
}

void ExpectSaveSettled(core::Core& core, const Value& save, TimeStamp now) {
  // A lesson left running is meant to be refunded by the load.
  if (!save["stage"]["cur_stage"].IsNull()) return;
  // Written out and parsed again, so that the load gets what a stored text would give it, and a
  // value that JSON does not carry over shows as a difference as well.
  const std::optional<Value> stored = core.codecs.ParseJson(core.codecs.WriteJson(save));
  // Not ten characters long, which would make it a merged zone's account and the save's accounts those of its zone.
  ASSERT_TRUE(core.Get<core::Player>().Load("a round trip", now, *stored));
  // What a load drops on purpose is taken out of the expected side first. Both sides use the same
  // time, so that no passing of time counts as a change.
  ExpectSameSave(standin::WithoutWhatALoadDrops(core, save, now), *core.GetSaveData(now),
                 "loading and saving changed the save");
  // Leaves nobody current in the core, which the next call needs.
  core.Get<core::Player>().Unload();
}

void ExpectAllUnderstood(const standin::MemoryLog& log) {
  for (const auto& [kind, line] : log.faults) ADD_FAILURE() << standin::KindName(kind) << ": " << line;
}

// The whole name must match, case included: "login" is known, "Login" is not.
bool IsLogEvent(std::string_view event) { return std::ranges::find(LOG_EVENTS, event) != std::end(LOG_EVENTS); }

// Reports every entry with an unknown name, so one that was logged three times gives three
// failures.
void ExpectKnownLogEvents(const standin::MemoryLog& log) {
  for (const auto& entry : log.entries) {
    if (!IsLogEvent(entry.event)) ADD_FAILURE() << "an operation log entry of an unknown event: " << entry.event;
  }
}

}  // namespace perlan::test

namespace perlan::test {

std::vector<std::string> SettingsColumns(const SettingsReader& files, std::string_view path) {
  std::vector<std::string> columns;
  bool header = true;
  files.ForEachPlainRow(path, [&](const Value& cells, const Place&) {
    // The exchange gives true for the first row alone, which is the header; later rows are still
    // visited, but leave here.
    if (!std::exchange(header, false)) return;
    for (const Value& cell : *cells.AsList()) {
      // Cells that hold no text are left out, so a place in the result need not be the place in
      // the row: "id", an empty cell and "name" give two names. A file without rows gives none.
      if (const std::string* name = cell.AsText()) columns.push_back(*name);
    }
  });
  return columns;
}

}  // namespace perlan::test
