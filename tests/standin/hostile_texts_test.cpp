// What a lying client can't make the stand-in game server keep or hand on of what one player writes for others: a text
// that no phone can show (a terminal's escape, BEL and BS, a NUL, a right-to-left override) is refused and leaves every
// file as it was; a banned word of the server's own list is kept and passed on as the phone sends it: masked in a
// private line, as it was typed elsewhere, where every phone masks it as it shows it. And a birthday that no date
// picker gives is refused, while another phone shown one from an old save gives no age.
#include "base/text.h"
#include "client/bee/party_support.h"
#include "client/lbs/windows.h"
#include "core/garden/constants.h"
#include "core/guild/record.h"
#include "core/me/me.h"
#include "core/player/profile_protocol.h"
#include "core/red_envelope/settings.h"
#include "standin/server/answers.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

constexpr const char* ME = "001001";
constexpr const char* HER = "001002";
// A word that the server itself sends the phones to mask.
constexpr const char* BANNED = "卖外挂";
constexpr const char* MASKED = "卖**";

const std::string UNSHOWABLE[] = {"\x1b[2J", "小\a\b星", std::string("小\0星", 5), "小\u202e星星"};

std::string Printed(std::string_view bytes) {
  std::string printed;
  for (const char c : bytes) printed += Format("%d ", static_cast<unsigned char>(c));
  return printed;
}

// One free text: the action that carries it, with the text in its place; whether the phone that types it masks it
// before it sends it (where it doesn't, every phone that shows it masks it); what makes the action possible each time.
struct Field {
  std::string what;
  std::string action;
  std::function<Value(const std::string&)> data;
  bool masked = false;
  std::function<void()> ready = [] {};
};

class HostileTexts : public Journey {
 protected:
  HostileTexts() : Journey({.now = party::WEDNESDAY}) {
    EndsUncompared("the test speaks for the client, which holds no save");
    Tolerate("the server refused");
    server.Connect([this](const ProtocolMessage& message) { heard.push_back(message); });
    server.AddPlayer(
        ME, Patched(party::HostSave("小星"), test::Json(Text(R"({"base": {"money1": 100000, "money2": 5000,
        "money3": 5000}, "item": {"inventory": [{"id": )",
                                                             core::ITEM_ID_GARDEN_WHISPER, R"(, "count": 9}]}})"))));
    server.AddPlayer(HER, test::PastGuideSave(R"({"base": {"level": 35}})"));
    server.Receive({"login", Encode(core::LoginRequest{*server.FindAccount(ME)})});
    Act("create_guild", Record{{"name", "小星学院"}, {"photo", 1}});
    EXPECT_TRUE(server.core.Get<core::Me>().GetPlayerGuildInfo()->sGuildId) << "an academy of her own";
  }

  void Act(std::string name, Value data) {
    heard.clear();
    server.Receive({"sync", Encode(std::vector{SyncRecord{std::move(name), std::move(data), server.Now()}})});
    server.core.Get<core::Me>().PickAllAsyncDrop();
    // Past every pace of chat.
    Wait({.seconds = 60});
  }

  // Every file of the server but the player's own save, and the public chat's recent lines, which newcomers get.
  std::string Kept() {
    server.KeepSave();
    std::string kept = host.world.services.codecs.WriteJson(Encode(host.lobby().RecentLines()));
    for (const std::string& path : host.world.disk.List("server")) {
      if (path != Text("server/saves/", ME, ".json")) kept += Text(path, ":", *host.world.disk.Read(path), "\n");
    }
    return kept;
  }
  // All that the player was sent since her last action.
  std::string Told() const {
    std::string told;
    for (const ProtocolMessage& message : heard)
      told += Text(message.name, ":", host.world.services.codecs.WriteJson(message.data), "\n");
    return told;
  }

  // Each text that no phone could show is refused and changes nothing; the banned word is kept or passed on as the
  // phone sends it.
  void Check(const Field& field) {
    SCOPED_TRACE(field.what);
    for (const std::string& text : UNSHOWABLE) {
      SCOPED_TRACE(Printed(text));
      field.ready();
      const std::string before = Kept();
      Act(field.action, field.data(text));
      EXPECT_EQ(Kept(), before);
      EXPECT_EQ(Told().find(text), std::string::npos) << Told();
    }
    field.ready();
    const std::string before = Kept();
    Act(field.action, field.data(BANNED));
    const std::string after = Kept();
    const auto grew = [&](std::string_view text) { return Count(after, text) > Count(before, text); };
    EXPECT_EQ(grew(MASKED), field.masked) << "the text goes through, masked where its phone masks it";
    EXPECT_EQ(grew(BANNED), !field.masked) << "and elsewhere as it was typed";
  }

  static size_t Count(std::string_view kept, std::string_view text) {
    size_t count = 0;
    for (size_t at = kept.find(text); at != std::string_view::npos; at = kept.find(text, at + 1)) ++count;
    return count;
  }

  std::vector<ProtocolMessage> heard;
};

TEST_F(HostileTexts, NoTextThatAPhoneCantShowIsKeptOrHandedOnAndBannedWordsGoAsThePhoneSendsThem) {
  const auto record = [](std::string field, Record more = {}) {
    return [field, more](const std::string& text) {
      Record data = more;
      data.Set(field, text);
      return Value(data);
    };
  };
  const Field fields[] = {
      {"her signature", "update_profile", record("signature")},
      {"her address", "update_profile", record("address")},
      {"her academy's notice", "change_guild_info", record("notice")},
      {"her academy's announcement", "change_guild_info", record("announcement")},
      {"a line in her academy's chat", "send_guild_msg", [](const std::string& text) { return Value(text); }},
      {"a line in public chat", "send_channel_msg", record("msg")},
      {"a private line, which waits for her", "send_chat", record("msg", {{"account", HER}}), true},
      {"a post on her garden's board", "send_garden_chat", record("msg", {{"account", HER}})},
      {"a whisper on her garden's board", "send_garden_chat",
       record("msg", {{"account", HER}, {"whisper", true}, {"use_item", true}})},
      {"a red envelope's blessing", "create_red_envelope",
       record("msg", {{"id", 1}, {"type", core::RED_ENVELOPE_CHANNEL_TYPE_ALL}, {"number", 2}})},
      {"the blessing of one in her academy", "create_red_envelope",
       record("msg", {{"id", 1}, {"type", core::RED_ENVELOPE_CHANNEL_TYPE_GUILD}, {"number", 2}})},
      {"a party's theme", "create_bee", record("theme", {{"scene", party::HOME}, {"type", 1}, {"notice", "欢迎"}})},
  };
  for (const Field& field : fields) Check(field);
  const std::string party = party::Parties(host).at(0).id;
  Check({"a party's notice", "bee_change_info", record("notice", {{"bee_id", party}})});
}

TEST_F(HostileTexts, APartysNoticeAtItsMakingIsHeldSo) {
  Check({"a party's notice", "create_bee", [](const std::string& text) {
           return Value(Record{{"scene", party::HOME}, {"type", 1}, {"theme", "生日派对"}, {"notice", text}});
         }});
}

// What the members of her party are shown: a chat line, a remark on one of them, an answer typed in a game.
TEST_F(HostileTexts, NoPartyLineThatAPhoneCantShowIsKeptOrHandedOn) {
  const std::string id = "BEE900100";
  core::BeeRecord held = party::Held(id, ME, server.Now(), {HER});
  held.holder.num = 2;
  party::PutParties(host, {held});
  Act("bee_send_chat", Record{{"msg", "大家好\U0001F44B"}, {"bee_id", id}});
  ASSERT_EQ(party::Parties(host).at(0).msg_list.size(), 1u) << "an honest line is kept";
  const auto record = [](std::string field, Record more = {}) {
    return [field, more](const std::string& text) {
      Record data = more;
      data.Set(field, text);
      return Value(data);
    };
  };
  // Each answer comes in a game that has just begun.
  const auto begins = [&] {
    std::vector<core::BeeRecord> parties = party::Parties(host);
    parties.at(0).game.at(core::BEE_GAME_TYPE_QUICKSPOT).begin_time = server.Now();
    party::PutParties(host, parties);
  };
  const Field fields[] = {
      {"a line in her party's chat", "bee_send_chat", record("msg", {{"bee_id", id}})},
      {"a remark on a guest", "bee_remark", record("msg", {{"account", HER}})},
      {"an answer typed in a game", "bee_answer", record("msg", {{"type", core::BEE_GAME_TYPE_QUICKSPOT}}), false,
       begins},
  };
  for (const Field& field : fields) Check(field);
}

// The honest forms still go through as they were typed: Chinese and emoji, a joined emoji, several lines where the
// field shows several.
TEST_F(HostileTexts, WhatAPhoneCanShowGoesAsItIs) {
  const std::string signature = "今天也要开心哦\U0001F338\U0001F469\u200D\U0001F4BB";
  Act("update_profile", Record{{"signature", signature}, {"address", "上海"}});
  EXPECT_EQ(host.lobby().ReadSocial(ME).signature, signature);
  EXPECT_EQ(host.lobby().ReadSocial(ME).address, "上海");
  Act("change_guild_info", Record{{"announcement", "周五练舞\n周六上课"}});
  EXPECT_NE(Kept().find("周五练舞\\n周六上课"), std::string::npos);
  Act("change_guild_info", Record{{"notice", "一起追星\U0001F31F"}});
  EXPECT_NE(Kept().find("一起追星\U0001F31F"), std::string::npos);
  Act("create_bee", Record{{"scene", party::HOME}, {"type", 1}, {"theme", "生日派对\U0001F382"}, {"notice", "欢迎"}});
  ASSERT_EQ(party::Parties(host).size(), 1u);
  EXPECT_EQ(party::Parties(host)[0].holder.theme, "生日派对\U0001F382");
}

TEST_F(HostileTexts, ABirthdayThatNoPickerGivesIsRefused) {
  for (const core::Birthday& birthday : std::vector<core::Birthday>{
           {INT_MIN, 1, 1}, {1995, 13, 1}, {1995, 1, 40}, {2001, 2, 30}, {1899, 12, 31}, {2101, 1, 1}, {1995, 0, 1}}) {
    SCOPED_TRACE(Format("%d-%d-%d", birthday[0], birthday[1], birthday[2]));
    const std::string before = Kept();
    Act("update_profile", Record{{"birthday", Encode(birthday)}});
    EXPECT_EQ(Kept(), before);
    EXPECT_FALSE(host.lobby().ReadSocial(ME).birthday);
  }
  for (const core::Birthday& birthday :
       std::vector<core::Birthday>{{1900, 1, 1}, {2000, 2, 29}, {1995, 3, 8}, {2100, 12, 31}}) {
    Act("update_profile", Record{{"birthday", Encode(birthday)}});
    EXPECT_EQ(host.lobby().ReadSocial(ME).birthday, birthday);
  }
}

}  // namespace
}  // namespace perlan::client
