#include "client/bestie/windows.h"

#include "core/bestie/protocol.h"
#include "support/client/window_rows.h"

namespace perlan::client {
namespace {

// Friends on both sides of each bar of an application: one who has a bestie, one short of 2000 friendship points by
// one, one at the points but short of level 20 by one, and one at both bars.
void OpenWithFriends(EveryWindow& test) {
  struct Friend {
    std::string account;
    std::string name;
    int points;
    int level;
    int vip;
    std::optional<std::string> bestie;
  };
  const std::vector<Friend> friends{{"002001", "小红", 3000, 30, 3, "009009"},
                                    {"002002", "小兰", 1999, 30, 0, {}},
                                    {"002003", "小青", 2000, 19, 0, {}},
                                    {"002004", "小紫", 2000, 20, 1, {}}};
  std::string points;
  for (const Friend& one : friends) {
    points += Text(points.empty() ? "" : ", ", R"({"account": ")", one.account, R"(", "point": )", one.points, "}");
  }
  test.Login(PastGuideSave(Text(R"({"relation": {"friendship": [)", points, "]}}")));
  test.host.server.On(core::action::QUERY_BESTIE_LIST, [&test, friends] {
    core::BestieCandidates answer;
    for (const Friend& one : friends) {
      answer.player_info[one.account] = {.name = one.name, .level = one.level, .vip = one.vip};
      answer.list.push_back({.account = one.account, .bestie_account = one.bestie});
    }
    test.host.server.Send(core::message::QUERY_BESTIE_LIST, answer);
  });
  test.game().Get<Ui>().CloseOtherWindow();
  test.Open(UI_BESTIE);
}

}  // namespace

WINDOW_ROWS(
    Bestie, Row(UI_BESTIE), RowOpenedBy(UI_BESTIE, "Friends", OpenWithFriends), Row(UI_BESTIE_LOG), Row(UI_BESTIE_SHOP),
    // With bestie coins to count, and one of the costumes already hers.
    RowOpenedBy(UI_BESTIE_SHOP, "CoinsAndACostumeOwned",
                [](EveryWindow& test) {
                  test.Login(RichSave(R"({"costume": {"list": [{"id": 190020}]},
                                                  "item": {"inventory": [{"id": 6101, "count": 100}]}})"));
                  test.game().Get<Ui>().CloseOtherWindow();
                  test.Open(UI_BESTIE_SHOP);
                }),
    Row(UI_BESTIE_PHOTO),
    Row(UI_BESTIE_PREVIEW, {.photo = std::make_shared<core::BestiePhoto>(core::BestiePhoto{.pos = 1})}),
    Row(UI_BESTIE_VIEW, {.photo = std::make_shared<core::BestiePhoto>(core::BestiePhoto{.pos = 2, .bg = 1})}),
    Row(UI_BESTIE_MEMBER, {.person_list = std::make_shared<std::vector<core::PhotoPerson>>(
                               std::vector<core::PhotoPerson>{{.account = "001001", .name = "小星", .show = true}})}),
    // Both families out of order, one child hidden and one that doesn't exist: hers come first, her bestie's
    // after, and the absent child nowhere; her daughter, listed before her, comes after her.
    RowOpenedBy(UI_BESTIE_MEMBER, "BothFamilies",
                [](EveryWindow& test) {
                  test.Login();
                  test.game().Get<Ui>().CloseOtherWindow();
                  test.game().Get<Ui>().OpenWindow(
                      UI_BESTIE_MEMBER,
                      {.person_list = std::make_shared<std::vector<core::PhotoPerson>>(std::vector<core::PhotoPerson>{
                           {.account = "002001", .name = "小红", .show = true},
                           {.account = "001001", .childsex = core::PLAYER_MALE, .name = "小豆"},
                           {.account = "002001", .childsex = core::PLAYER_FEMALE},
                           {.account = "001001", .childsex = core::PLAYER_FEMALE, .name = "小米", .show = true},
                           {.account = "001001", .name = "小星", .show = true}})});
                }),
    Row(UI_BESTIE_PHOTO_EDIT, {.person = std::make_shared<core::PhotoPerson>()}), Row(UI_BESTIE_PHOTO_BG));

}  // namespace perlan::client
