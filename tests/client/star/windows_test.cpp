#include "client/star/windows.h"
#include "support/client/window_rows.h"

namespace perlan::client {
namespace {

// A player past the guide who holds these items, and whose celebrity 5 waits for help with its first trouble (three of
// item 1 and one of item 3).
void EnterWithTrouble(EveryWindow& test, std::string_view items) {
  Value save = PastGuideSave(Text(R"({"item": {"inventory": )", items,
                                  R"(}, "date": {"trouble": [{"id": 5, "trouble_no": 1, "status": 1}]}})"));
  save.AsRecord()->Set("star", TestJson("saves/star.json"));
  test.Login(save);
  test.Wait({.seconds = 5});
  test.game().Get<Ui>().CloseOtherWindow();
  test.game().Get<Ui>().SaveGuideRecord("date_trouble");
}

}  // namespace

WINDOW_ROWS(
    Star, Row(UI_STARCONTACT, {.nInvitable = 7, .fnBtnCallback = [](const StarContact&) { return true; }}),
    // The whole contact list, not an invitation.
    RowOpenedBy(UI_STARCONTACT, "Contacts",
                [](EveryWindow& test) {
                  test.Login();
                  test.Open(UI_STARCONTACT);
                }),
    // An invitation that the caller turns down closes the list.
    RowOpenedBy(UI_STARCONTACT, "InviteTurnedDown",
                [](EveryWindow& test) {
                  test.Login();
                  test.Open(UI_STARCONTACT,
                            {.nInvitable = 7, .fnBtnCallback = [](const StarContact&) { return false; }});
                }),
    // The book of a player whom the stars know.
    RowOpenedBy(UI_STARCONTACT, "Befriended",
                [](EveryWindow& test) {
                  EnterWithTrouble(test, "[]");
                  test.Open(UI_STARCONTACT);
                }),
    // Too low a level and too poor to unlock anyone.
    RowOpenedBy(UI_STARCONTACT, "NewPlayer",
                [](EveryWindow& test) {
                  test.Login(NewSave());
                  test.Open(UI_STARCONTACT);
                }),
    Row(UI_STARNOTIFY, {.tbStatus = {.nStarId = 1}}),
    RowOpenedBy(UI_STARNOTIFY, "Celebrity",
                [](EveryWindow& test) {
                  test.Login();
                  test.Open(UI_STARNOTIFY, {.tbStatus = {.nStarId = 5}});
                }),
    Row(UI_MESSAGE, {.tbStar = StarContact{.nStarId = 1, .sName = "顾言舟", .nNpcId = 4001}}),
    Row(UI_MESSAGE_LIST, {.tbStar = {.nStarId = 1, .sName = "顾言舟", .nNpcId = 4001}}),
    // A new player: no favour with the star, no item to unlock a whisper with.
    RowOpenedBy(UI_MESSAGE_LIST, "NewPlayer",
                [](EveryWindow& test) {
                  test.Login(NewSave());
                  test.Open(UI_MESSAGE_LIST, {.tbStar = {.nStarId = 1, .sName = "顾言舟", .nNpcId = 4001}});
                }),
    // A player whose stars have known her a while.
    RowOpenedBy(UI_MESSAGE_LIST, "Befriended",
                [](EveryWindow& test) {
                  EnterWithTrouble(test, "[]");
                  test.Open(UI_MESSAGE_LIST, {.tbStar = {.nStarId = 1, .sName = "顾言舟", .nNpcId = 4001}});
                }),
    Row(UI_STAR_LOVE_RECORD, {.nStarId = 5}),
    RowOpenedBy(UI_STAR_LOVE_RECORD, "Trouble",
                [](EveryWindow& test) {
                  EnterWithTrouble(test, R"([{"id": 1, "count": 1}])");
                  test.Open(UI_STAR_LOVE_RECORD, {.nStarId = 5});
                }),
    Row(UI_STAR_ITEM, {.nStarId = 5}),
    RowOpenedBy(UI_STAR_ITEM, "OneMaterialShort",
                [](EveryWindow& test) {
                  EnterWithTrouble(test, R"([{"id": 1, "count": 3}])");
                  test.Open(UI_STAR_ITEM, {.nStarId = 5});
                }),
    RowOpenedBy(UI_STAR_ITEM, "AllMaterials",
                [](EveryWindow& test) {
                  EnterWithTrouble(test, R"([{"id": 1, "count": 3}, {"id": 3, "count": 1}])");
                  test.Open(UI_STAR_ITEM, {.nStarId = 5});
                }),
    Row(UI_STAR_LOVE_COSTUME, {.nStarId = 5}),
    Row(UI_STARAVATAR,
        {.tbStar = {.nStarId = 1, .sName = "顾言舟", .nNpcId = 4001, .nSex = core::PLAYER_MALE, .nFavorLevel = 6}}),
    // A new player, poor and of level 1, with little favour: the outfits are locked by favour, level and money.
    RowOpenedBy(UI_STARAVATAR, "NewPlayerLittleFavour",
                [](EveryWindow& test) {
                  test.Login(NewSave());
                  test.Open(UI_STARAVATAR, {.tbStar = {.nStarId = 1,
                                                       .sName = "顾言舟",
                                                       .nNpcId = 4001,
                                                       .nSex = core::PLAYER_MALE,
                                                       .nFavorLevel = 1}});
                }),
    Row(UI_STARAVATARDIY,
        {.tbStar = {.nStarId = 1, .sName = "顾言舟", .nNpcId = 4001, .nSex = core::PLAYER_MALE, .nFavorLevel = 6}}));

}  // namespace perlan::client
