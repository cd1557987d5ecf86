/*
 * Lists the red envelope windows that the shared window rows open, each with the argument it is
 * opened with. Where an argument alone is enough, a plain row gives it; the other rows carry an
 * opener that logs in, closes the other windows, puts the data in place and opens the window last.
 * The order matters, since the window is opened on what the steps before it have set up.
 */
#include "client/red_envelope/windows.h"
#include "client/red_envelope/red_envelope.h"
#include "support/client/window_rows.h"

namespace perlan::client {

WINDOW_ROWS(
    RedEnvelope, Row(UI_RED_PACKET, 3), Row(UI_RED_SEND, {.id = 1, .type = core::RED_ENVELOPE_CHANNEL_TYPE_ALL}),
    RowOpenedBy(UI_RED_INFO,
                [](EveryWindow& test) {
                  test.Login();
                  test.game().Get<Ui>().CloseOtherWindow();
                  test.game().Get<RedEnvelope>().QueryRedEnvelope(core::RED_ENVELOPE_CHANNEL_TYPE_ALL, true);
                  test.Wait({.seconds = 1});
                  // Added after the query and the one-second wait, so the entry goes in on top of
                  // whatever the query brought. Its number, RE1, is the key that the window is
                  // opened with below.
                  test.game().Get<RedEnvelope>().UpdateRedList(
                      {.sRedEnvelopeNo = "RE1", .sAccount = "200001", .nId = 1, .sMsg = "快抢", .nNumber = 3});
                  test.Open(UI_RED_INFO, {.sRedEnvelopeNo = "RE1"});
                }),
    RowOpenedBy(UI_FIXED_TIME_WELFARE,
                [](EveryWindow& test) {
                  // The row goes into the settings before the login, and its first field, 2, is
                  // the id that the window is opened with.
                  test.host.world.services.settings.AppendTo(
                      "/common/red_envelope/fixed_time_welfare.csv",
                      "2,2026-01-05 09:00:00,2026-01-05 09:30:00,2026-01-05 11:00:00,20,20,2,福利到了！\n");
                  test.Login();
                  test.game().Get<Ui>().CloseOtherWindow();
                  test.Open(UI_FIXED_TIME_WELFARE, 2);
                }),

    RowOpenedBy(UI_RED_PACKET, "ChannelOfEveryKind",
                [](EveryWindow& test) {
                  test.Login();
                  test.game().Get<Ui>().CloseOtherWindow();
                  test.game().Get<RedEnvelope>().QueryRedEnvelope(core::RED_ENVELOPE_CHANNEL_TYPE_ALL, true);
                  test.Wait({.seconds = 1});
                  RedEnvelope& envelopes = test.game().Get<RedEnvelope>();
                  // Three kinds of envelope: RE1 is a system one with no sender, RE2 comes from
                  // another player.
                  envelopes.UpdateRedList({.sRedEnvelopeNo = "RE1", .bSystem = true, .nMoney2 = 50, .nNumber = 5});
                  envelopes.UpdateRedList({.sRedEnvelopeNo = "RE2",
                                           .sAccount = "200001",
                                           .nId = 2,
                                           .sMsg = "快抢",
                                           .nNumber = 3,
                                           .tbSender = core::RedEnvelopeSender{{.sName = "小雨", .nRank = 3}, 2},
                                           .bCanGrab = true});
                  // RE3 is the player's own, so its account is read from the logged-in role; with
                  // nGrab 2 of nNumber 2, its count is full.
                  envelopes.UpdateRedList({.sRedEnvelopeNo = "RE3",
                                           .sAccount = test.game().core.Get<core::Me>().GetAccount(),
                                           .nId = 1,
                                           .sMsg = "大家好",
                                           .nNumber = 2,
                                           .nGrab = 2,
                                           .tbSender = core::RedEnvelopeSender{{.sName = "小星", .nRank = 4}},
                                           .bCanGrab = true});
                  test.Open(UI_RED_PACKET, 1);
                }),
    StateRow(UI_FIXED_TIME_WELFARE, "NotYetDue", 1));

}  // namespace perlan::client
