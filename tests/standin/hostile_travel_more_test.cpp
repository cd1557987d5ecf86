// What a lying client can't make the stand-in game server do with the children: a star lesson and a park outing,
// quick or not, start only in a home of hers, where the children's menus offer them. From a street, a home she never
// bought or the classroom itself, each is refused: no answer comes, nothing is paid and her save stays as it was.
#include "core/baby/constants.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class HostileOutings : public Journey {
 protected:
  HostileOutings() {
    EndsUncompared("the test speaks for the client, which holds no save");
    Tolerate("the server refused");  // a refusal is what each form must meet
  }

  // A top VIP with a grown daughter and son, who owns the Shanghai flat and stands in `scene`.
  void LoginIn(std::string_view scene) {
    if (!server.account().empty()) server.Disconnect();
    server.Connect([this](const ProtocolMessage& message) { heard.push_back(message.name); });
    server.AddPlayer(ACCOUNT, Patched(RichSave(R"({"base": {"recharge": 100000}, "home": [{"id": 1}], "baby": {"list": [
        {"base": {"name": "小米", "sex": 1, "level": 30, "growup": true, "sort": 1}},
        {"base": {"name": "小豆", "sex": 2, "level": 30, "growup": true, "sort": 2}}]}})"),
                                      Record{{"scene", scene}}));
    server.Receive({"login", Encode(core::LoginRequest{*server.FindAccount(ACCOUNT)})});
    ASSERT_EQ(server.core.Get<core::Me>().GetCurrentScene(), scene);
    heard.clear();
  }

  // Her children as the server's record of her has them.
  Value Children() { return server.core.GetSaveData(server.Now()).value()["baby"]; }

  void Run(std::string_view name, const Value& data) {
    server.Receive({"sync", Encode(std::vector<SyncRecord>{{std::string(name), data, server.Now()}})});
  }

  bool Heard(std::string_view name) const { return std::ranges::find(heard, name) != heard.end(); }

  std::vector<std::string> heard;
};

TEST_F(HostileOutings, NoLessonOrOutingStartsAwayFromHome) {
  const struct {
    const char* what;
    const char* action;
    Value data;
    const char* answer;  // that the server sends when it takes the action
  } forms[] = {
      {"a lesson", "start_lesson", core::ART_SKILL_DANCE, "start_lesson"},
      {"a quick lesson", "quick_lesson", core::ART_SKILL_MUSIC, nullptr},
      {"an outing with both children", "enter_disney", Value(), "enter_disney"},
      {"a quick outing with the girl", "quick_disney", core::PLAYER_FEMALE, nullptr},
  };
  for (const auto& form : forms) {
    SCOPED_TRACE(form.what);
    for (const char* scene : {"sh_new_world", "la_home", "child_study"}) {
      LoginIn(scene);
      const Value children = Children();
      const core::BaseAttrib before = server.core.Get<core::Me>().GetBaseAttrib();
      Run(form.action, form.data);
      EXPECT_EQ(Children(), children) << scene;
      EXPECT_EQ(server.core.Get<core::Me>().GetBaseAttrib().nMoney1, before.nMoney1) << scene;
      EXPECT_EQ(server.core.Get<core::Me>().GetBaseAttrib().nMoney2, before.nMoney2) << scene;
      if (form.answer) EXPECT_FALSE(Heard(form.answer)) << scene;
    }
    LoginIn("sh_home");
    const Value children = Children();
    Run(form.action, form.data);
    EXPECT_NE(Children(), children) << "at home it starts";
    if (form.answer) EXPECT_TRUE(Heard(form.answer));
  }
}

}  // namespace
}  // namespace perlan::client
