// The editions that the app ships in, as the stand-in plays them: the platform it is built for, the device's maker
// mark, and what the services know of it. ./play --edition and the random player choose among them by name.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace perlan::standin {

class Host;

struct Edition {
  std::string_view name;
  std::string_view platform = "pelio";
  std::string_view oem;        // the device's maker mark; none on the plain channel edition
  bool review = false;         // the store's reviewers play it before its release
  bool starter = false;        // the small first download, upgraded once outgrown
  bool developer = false;      // logs in with the developers' own accounts
  bool ownAccounts = false;    // logs in with accounts of the game's own, registered by phone
  bool makerAccounts = false;  // logs in, after the maker's package list, with the maker's accounts
  std::string_view about;
};

inline constexpr std::array<Edition, 7> EDITIONS{{
    {.name = "channel", .about = "the channel's login"},
    {.name = "review",
     .platform = "nixa",
     .review = true,
     .about = "the store-review edition of the social app's branch"},
    {.name = "starter", .starter = true, .about = "the starter download"},
    {.name = "store", .oem = "pelio.store", .about = "the channel's store package, with its branch notice"},
    {.name = "developer", .developer = true, .about = "the developers' edition, with its own accounts"},
    {.name = "own",
     .platform = "nixa",
     .oem = "makerinner",
     .ownAccounts = true,
     .about = "the own-account edition, registered by phone"},
    {.name = "maker",
     .oem = "nixa",
     .makerAccounts = true,
     .about = "the social app's edition, whose roles log in through the maker's accounts"},
}};

// Any other name is an error that lists the editions.
const Edition& FindEdition(std::string_view name);
std::vector<std::string> EditionNames();
// Gives a host made for the edition's platform the edition's marks.
void UseEdition(Host& host, const Edition& edition);

}  // namespace perlan::standin
