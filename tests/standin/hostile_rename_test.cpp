// A bestie tree's renames run out at the last price row. A lying client that sends a count of its own, to be priced
// as the first, free rename, renames nothing and pays nothing: the server refuses a count that is not the tree's own,
// as it refuses the later of two renames that cross, and gives back what the rule took.
#include "client/bestie/bestie.h"
#include "client/guild/windows.h"
#include "core/bestie/constants.h"
#include "core/bestie/protocol.h"
#include "core/me/me.h"
#include "standin/server/answers/bestie_pairs.h"
#include "support/client/journey.h"
#include "support/standin/sessions.h"

namespace perlan::client {
namespace {

using test::Session;

class HostileTreeRename : public Journey {
 protected:
  HostileTreeRename() { EndsUncompared("the test speaks for the client, which holds no save"); }

  void SetUp() override {
    self = server.AddPlayer(PastGuideSave(R"({"base": {"level": 35, "money2": 500}})"));
    const core::GameAccount her = server.AddPlayer(PastGuideSave());
    standin::PairUp(host.world, self.account, her.account);
    client.emplace(server, self.account);
    client->Act("sync_flower");
    server.problems.clear();
  }

  // The tree's renames, as the server keeps them.
  void SetRenames(int count) {
    standin::BestiePairs pairs = standin::ReadPairs(host.world);
    pairs.Of(self.account)->tree->change_name_count = count;
    standin::WritePairs(host.world, pairs);
  }
  core::BestieTree Tree() const { return *standin::ReadPairs(host.world).Of(self.account)->tree; }

  core::GameAccount self;
  std::optional<Session> client;
};

TEST_F(HostileTreeRename, ACountThatIsNotTheTreesBuysNoRename) {
  const int usedUp = core::BESTIE_TREE_CHANGE_NAME_COST_MONEY2.back().count - 1;
  // The renames used up, a free one asked; and a paid one (the fifth, 50 diamonds) asked at the free one's count.
  for (const int renames : {usedUp, 4}) {
    SCOPED_TRACE(renames);
    SetRenames(renames);
    const std::optional<std::string> name = Tree().name;
    const auto before = test::Untouched::Of(host.world, server, self.account);
    client->Act("bestie_change_name", Record{{"name", "白嫖"}, {"count", 0}});
    server.core.Get<core::Me>().PickAllAsyncDrop();
    EXPECT_EQ(Tree().name, name);
    EXPECT_EQ(Tree().change_name_count, renames);
    EXPECT_EQ(test::Untouched::Of(host.world, server, self.account), before);
    EXPECT_EQ(client->Heard("bestie_change_name")["nStatus"], Value(core::MSG_STATUS_INVALID_PARAM));
  }
  client->Act("bestie_change_name", Record{{"name", "小树"}, {"count", 4}});
  server.core.Get<core::Me>().PickAllAsyncDrop();
  EXPECT_EQ(Tree().name, "小树") << "the tree's own count is priced and taken";
  EXPECT_EQ(server.StoredSave(self.account)["base"]["money2"], Value(450));
}

// The rename box sends the tree's own count, so a tree whose renames are used up is refused before anything is sent.
using TreeRenameBox = Journey;

TEST_F(TreeRenameBox, ATreeWhoseRenamesAreUsedUpIsNotRenamedForFree) {
  const core::GameAccount her = server.AddPlayer(PastGuideSave());
  standin::PairUp(host.world, ACCOUNT, her.account);
  standin::BestiePairs pairs = standin::ReadPairs(host.world);
  const int usedUp = core::BESTIE_TREE_CHANGE_NAME_COST_MONEY2.back().count - 1;
  pairs.Of(ACCOUNT)->tree->change_name_count = usedUp;
  standin::WritePairs(host.world, pairs);
  Login(PastGuideSave(R"({"base": {"level": 35, "money2": 500}})"));
  Settle();
  ASSERT_EQ(game().Get<Bestie>().GetChangeNameCount(), usedUp);

  Open(UI_GUILD_CHANGENAME, {.nType = TYPE_BESTIE, .fnCallback = [this](const std::string& name, int count) {
                               game().Get<Bestie>().ChangeName(name, count);
                             }});
  Tap("BtnInputName");
  Type("白嫖");
  Tap("BtnSure");
  Tap("确定");
  Settle();
  EXPECT_TRUE(Sent("bestie_change_name").empty());
  EXPECT_NE(standin::ReadPairs(host.world).Of(ACCOUNT)->tree->name, "白嫖");
}

}  // namespace
}  // namespace perlan::client
