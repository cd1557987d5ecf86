#include "client/baby/windows.h"

#include "support/client/window_rows.h"

namespace perlan::client {
namespace {

Value TwoChildren() {
  Value save = RichSave();
  save.AsRecord()->Set("baby", test::Json(R"({"list": [
    {"base": {"name": "小米", "sex": 1, "level": 30, "growup": true, "sort": 1}},
    {"base": {"name": "小豆", "sex": 2, "level": 25, "growup": true, "sort": 2}}]})"));
  return save;
}

template <class Args>
WindowCase ChildRow(WindowId<Args> id, Args args) {
  return RowOpenedBy(id, [id, args](EveryWindow& test) {
    test.Login(TwoChildren());
    test.game().Get<Ui>().CloseOtherWindow();
    test.game().Get<Ui>().OpenWindow(id, args);
  });
}

// The classroom, which the children's menus open at home, with the changes to her save.
WindowCase LessonRow(std::string state, core::Sex shown, std::string_view base, std::string_view baby) {
  return RowOpenedBy(UI_STARLESSON, std::move(state), [shown, base, baby](EveryWindow& test) {
    test.Login(
        RichSave(Text(R"({"scene": "sh_home", "home": [{"id": 1}], "base": )", base, R"(, "baby": )", baby, "}")));
    test.game().Get<Ui>().CloseOtherWindow();
    test.game().Get<Ui>().OpenWindow(UI_STARLESSON, {.nSex = shown});
  });
}

}  // namespace

WINDOW_ROWS(Baby, ChildRow(UI_CHANGE_BABYNAME, ChangeBabyNameArgs{.nSex = core::PLAYER_MALE}),
            // The free rename used: the next one costs diamonds.
            RowOpenedBy(UI_CHANGE_BABYNAME, "FreeRenameUsed",
                        [](EveryWindow& test) {
                          test.Login(RichSave(R"({"baby": {"list": [
                            {"base": {"name": "小米", "sex": 1, "level": 30, "growup": true, "sort": 1, "rename": true}},
                            {"base": {"name": "小豆", "sex": 2, "level": 25, "growup": true, "sort": 2}}]}})"));
                          test.game().Get<Ui>().CloseOtherWindow();
                          test.game().Get<Ui>().OpenWindow(UI_CHANGE_BABYNAME, {.nSex = core::PLAYER_FEMALE});
                        }),
            LessonRow("", core::PLAYER_FEMALE, "{}", R"({"list": [
                {"base": {"name": "小米", "sex": 1, "level": 30, "growup": true, "sort": 1}},
                {"base": {"name": "小豆", "sex": 2, "level": 25, "growup": true, "sort": 2}}]})"),
            // The free lessons of the day taken: each costs diamonds, and so does its speeding up; no son to change to.
            LessonRow("FreeTaken", core::PLAYER_FEMALE, "{}", R"({"list": [
                {"base": {"name": "小米", "sex": 1, "level": 30, "growup": true, "sort": 1}}],
                "lesson": {"num": 2, "time": {"week": 2922, "msec": 260000000}}})"),
            // Below the top VIP level with every lesson of the day taken: an offer to rise a level.
            LessonRow("AllTakenBelowTopVip", core::PLAYER_FEMALE, "{}", R"({"list": [
                {"base": {"name": "小米", "sex": 1, "level": 30, "growup": true, "sort": 1}}],
                "lesson": {"num": 3, "time": {"week": 2922, "msec": 260000000}}})"),
            // At the top VIP level with every lesson of the day taken, and speeding up free.
            LessonRow("AllTaken", core::PLAYER_FEMALE, R"({"recharge": 100000})", R"({"list": [
                {"base": {"name": "小米", "sex": 1, "level": 30, "growup": true, "sort": 1}}],
                "lesson": {"num": 8, "time": {"week": 2922, "msec": 260000000}}})"),
            // The son's classroom, while the daughter to change to is not grown up.
            LessonRow("YoungDaughter", core::PLAYER_MALE, "{}", R"({"list": [
                {"base": {"name": "小米", "sex": 1, "level": 10, "growup": false, "sort": 1}}]})"),
            ChildRow(UI_BABYAVATAR, BabyAvatarArgs{.nSex = core::PLAYER_MALE}),
            ChildRow(UI_BABYAVATARDIY, BabyAvatarArgs{.nSex = core::PLAYER_FEMALE}));

}  // namespace perlan::client
