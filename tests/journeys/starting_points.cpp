#include "journeys/starting_points.h"

#include <array>

namespace perlan::client {

namespace {

// Each block is one place, with the windows that begin there named in its comment.
constexpr std::array STARTING_POINTS{
    // The social veteran on a Monday morning, when no party runs and the academy's and the events' daytime offers
    // stand: her main screen, after the calls that the login brings.
    StartingPoint{.name = "the social veteran on a Monday morning",
                  .role = "social",
                  .now = "2026-01-05 10:00:00",
                  .commands = "tap BtnOk\n"
                              "tap BtnEnterGame\n"
                              "wait 3s\n"},

    // The social veteran in the venue of her party on a Saturday night, early in its two hours: the party's menu, the
    // game menu with its purchase log, and the three games that she as the host may start (UI_BEE_ANSWER,
    // UI_BEE_QUICKSPOT, UI_BEE_FASHION, UI_BEE_BUY_GAME_LOG).
    StartingPoint{.name = "the social veteran in her party's venue on Saturday night",
                  .role = "social",
                  .now = "2026-01-10 19:01:00",
                  .commands = "tap BtnOk\n"
                              "tap BtnEnterGame\n"
                              "wait 2s\n"
                              "tap UI_DAILY_SIGNIN.BtnClose\n"
                              "wait 2s\n"
                              "tap UI_DAILYREWARD.BtnClose\n"
                              "wait 2s\n"
                              "tap UI_RECVREWARD.BtnOk\n"
                              "wait 2s\n"
                              "tap UI_ACTIVITY.BtnClose\n"
                              "wait 2s\n"
                              "tap UI_MSGNOTIFY.BtnBee\n"
                              "tap UI_MSGBOX.BtnButton2\n"
                              "wait 4s\n"},
};

}  // namespace

std::span<const StartingPoint> StartingPoints() { return STARTING_POINTS; }

}  // namespace perlan::client
