#include "core/player/account_table.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "base/text.h"
#include "core/player/player_info.h"

namespace perlan::core {
namespace {

// Many accounts, some gone again and some back: each finds its own record, and only while it is in the table.
TEST(AccountTable, FindsEachRecordByItsAccountWhileItIsThere) {
  AccountTable table;
  EXPECT_FALSE(table.Remove("001001")) << "an empty table";
  EXPECT_EQ(table.Find("001001"), nullptr);
  std::vector<std::string> accounts;
  for (int n = 0; n < 300; ++n) accounts.push_back(Text(n % 3 ? "00" : "crowd_", n));
  std::vector<PlayerInfo*> records;
  for (const std::string& account : accounts) records.push_back(&table.Add(account));
  EXPECT_THROW(table.Add(accounts.front()), Error);

  for (size_t n = 0; n < accounts.size(); ++n) EXPECT_EQ(records[n]->sAccount, accounts[n]);
  for (PlayerInfo* record : records) record->tbBaseAttrib.nLevel = 9;
  for (size_t n = 0; n < accounts.size(); n += 2) EXPECT_TRUE(table.Remove(accounts[n])) << accounts[n];
  EXPECT_FALSE(table.Remove(accounts.front()));
  for (size_t n = 0; n < accounts.size(); ++n) {
    EXPECT_EQ(table.Find(accounts[n]), n % 2 ? records[n] : nullptr) << accounts[n];
  }
  EXPECT_FALSE(table.Contains("crowd_1"));  // a prefix of "crowd_12"
  EXPECT_FALSE(table.Contains(""));

  PlayerInfo& back = table.Add(accounts.front());
  EXPECT_EQ(table.Find(accounts.front()), &back);
  EXPECT_EQ(back.sAccount, accounts.front());
  EXPECT_EQ(back.tbBaseAttrib.nLevel, 1) << "a freed place holds a new record";
  EXPECT_EQ(table.Find(accounts[1]), records[1]);
}

// Thousands of logins and logouts in a random order: every account in the table finds the record that it was given,
// with what was written to it, and no account that left is found. Each removal closes the run of places that searches
// pass through, also where a run wraps around the end of the table.
TEST(AccountTable, KeepsEveryRecordFoundThroughLoginsAndLogoutsInAnyOrder) {
  AccountTable table;
  std::map<std::string, PlayerInfo*> present;
  std::mt19937 chance(7);
  const auto check = [&] {
    for (int n = 0; n < 3000; ++n) {
      const std::string account = Text("p", n);
      const auto found = present.find(account);
      const PlayerInfo* record = table.Find(account);
      ASSERT_EQ(record, found == present.end() ? nullptr : found->second) << account;
      if (record) ASSERT_EQ(record->tbBaseAttrib.nLevel, n % 90 + 1) << account;
    }
  };
  for (int round = 0; round < 4; ++round) {
    // By turns over all the accounts and over a part of them: the table fills, thins out and fills again.
    const unsigned range = round % 2 ? 1000 : 3000;
    for (int step = 0; step < 4000; ++step) {
      const int n = static_cast<int>(chance() % range);
      const std::string account = Text("p", n);
      if (const auto found = present.find(account); found != present.end()) {
        ASSERT_TRUE(table.Remove(account)) << account;
        present.erase(found);
      } else {
        PlayerInfo& record = table.Add(account);
        record.tbBaseAttrib.nLevel = n % 90 + 1;
        present.emplace(account, &record);
      }
    }
    check();
  }
  for (const auto& [account, record] : present) ASSERT_TRUE(table.Remove(record->sAccount)) << account;
  present.clear();
  check();
}

}  // namespace
}  // namespace perlan::core
