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
};

}  // namespace

std::span<const StartingPoint> StartingPoints() { return STARTING_POINTS; }

}  // namespace perlan::client
