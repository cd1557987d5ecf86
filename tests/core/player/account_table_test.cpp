#include "core/player/account_table.h"

#include <gtest/gtest.h>

#include "base/text.h"
#include "core/player/player_info.h"

namespace perlan::core {
namespace {

// Many accounts, some gone again and some back: each finds its own record, and only while it is in the table.
TEST(AccountTable, FindsEachRecordByItsAccountWhileItIsThere) {
  AccountTable table;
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

}  // namespace
}  // namespace perlan::core
