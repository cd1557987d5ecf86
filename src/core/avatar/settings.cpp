#include "core/avatar/settings.h"

#include "base/lists.h"
#include "base/sort.h"
#include "base/text.h"
#include "common/settings.h"
#include "core/shared/columns.h"

namespace perlan::core {
namespace {

constexpr std::string_view MATCHING_FILE = "/common/avatar/matching.csv";

struct DiyRow {
  DiySetting setting;
  int costume1 = 0;

  void Describe(Fields& io) {
    io.Required("id", setting.id);
    io.Required("costume1", costume1);
    DescribeSwitch(io, "non_buyable", setting.non_buyable);
    setting.toned = io.Has("costume2");
    if (setting.toned) {
      io.Split("costume2", setting.costume);
    } else {
      setting.costume = {costume1};
    }
  }
};

// What the list of costumes on sale asks of each: kept beside the ids as the rows are read, since thousands of rows
// scattered over the heap would each cost a cache miss or two.
struct OnSale {
  bool female = false;
  bool audit = false;
};

// The indexes are made from the rows as they are read, not by walking the table's nodes again, and sorted by id
// together, once; the table itself takes its nodes in that order, each at its end, where putting thousands of them in
// as they were read walked the tree for each. Gives what the list of costumes on sale asks of them.
SortedIndex<int, OnSale> LoadCostumes(const SettingsReader& files, AvatarSettings& all) {
  // Bodies are few among many thousand costumes, so only their rows are looked at again, each as the last row with its
  // id left it.
  std::set<int> bodies;
  using Costumes = std::map<int, CostumeSetting>;
  std::vector<Costumes::node_type> nodes;
  struct Read {
    int id = 0;
    int classid = 0;
    OnSale onSale;
    size_t node = 0;
  };
  std::vector<Read> read;
  const auto readRow = [&](Costumes::node_type node, const TableRow&, const Place& place) {
    CostumeSetting& row = node.mapped();
    const CostumeClass* costumeClass = Nth(all.ClassList, FindOr(all.SortTable, row.classid));
    if (!costumeClass) place.Member("classid").Fail("no such class");
    constexpr std::string_view FOLDER = "image/avatar/";
    std::string picture;
    picture.reserve(FOLDER.size() + costumeClass->name.size() + row.picture.size() + 2);
    picture.append(FOLDER).append(costumeClass->name).append(1, '/').append(row.picture).append(1, '/');
    row.picture = std::move(picture);
    const int id = row.id;
    if (row.classid == CLASS_BODY) bodies.insert(id);
    read.push_back({id, row.classid, {row.sex == PLAYER_FEMALE, row.audit}, nodes.size()});
    node.key() = id;
    nodes.push_back(std::move(node));
  };
  files.ForEachRowNode<Costumes>("/common/avatar/costume.csv", readRow);
  // Of rows with one id the last holds, so the sort keeps their order; the indexes, given pairs in order, sort nothing.
  if (!std::ranges::is_sorted(read, {}, &Read::id)) StableSortByKey(read, &Read::id);
  std::vector<std::pair<int, const CostumeSetting*>> rows;
  std::vector<std::pair<int, int>> classes;
  std::vector<std::pair<int, OnSale>> onSale;
  rows.reserve(read.size());
  classes.reserve(read.size());
  onSale.reserve(read.size());
  for (const Read& costume : read) {
    Costumes::node_type& node = nodes[costume.node];
    const auto placed = all.CostumeTable.insert(all.CostumeTable.end(), std::move(node));
    // A node that is left is a later row of the id just put in, which takes its place.
    if (node) placed->second = std::move(node.mapped());
    rows.emplace_back(costume.id, &placed->second);
    classes.emplace_back(costume.id, costume.classid);
    onSale.emplace_back(costume.id, costume.onSale);
  }
  all.costumeRows = SortedIndex(std::move(rows));
  all.costumeClasses = CostumeClassTable(classes);
  for (const int id : bodies) {
    const CostumeSetting& row = all.CostumeTable.at(id);
    if (row.classid == CLASS_BODY && row.body_style) all.bodiesByStyle[*row.body_style].push_back(id);
  }
  return SortedIndex(std::move(onSale));
}

void LoadBuyable(const SettingsReader& files, const SortedIndex<int, OnSale>& costumes, AvatarSettings& all) {
  files.ForEachPlainRow("/common/avatar/buyable.csv", [&](const Value& cells, const Place& place) {
    const int id = FirstCell(cells, place);
    const OnSale* costume = costumes.Find(id);
    if (!costume) place.Fail("no such costume");
    if (!costume->female) place.Fail("not a female costume");
    all.BuyableList.push_back(id);
    if (!costume->audit) all.auditedBuyableList.push_back(id);
  });
  // Thousands of ids, looked up one at a time: a sorted array instead of a tree of as many nodes.
  all.BuyableTable = all.BuyableList;
  if (!std::ranges::is_sorted(all.BuyableTable)) StableSortByKey(all.BuyableTable);
  all.BuyableTable.erase(std::unique(all.BuyableTable.begin(), all.BuyableTable.end()), all.BuyableTable.end());
}

// Only the cells below the diagonal count; a filled one parts its two classes.
void LoadMatching(const SettingsReader& files, AvatarSettings& all) {
  const size_t count = all.ClassList.size();
  all.MatchingTable.assign(count, std::vector<bool>(count, true));
  const auto part = [&](int a, int b) {
    const int rankA = FindOr(all.SortTable, a);
    const int rankB = FindOr(all.SortTable, b);
    if (rankA == 0 || rankB == 0) return;
    all.MatchingTable[rankA - 1][rankB - 1] = false;
    all.MatchingTable[rankB - 1][rankA - 1] = false;
  };

  std::optional<List> header;
  std::set<int> listed;
  files.ForEachPlainRow(MATCHING_FILE, [&](const Value& row, const Place& place) {
    const List& cells = *row.AsList();
    if (!header) {
      header = cells;
      return;
    }
    const int rowClass = FirstCell(row, place);
    listed.insert(rowClass);
    part(rowClass, rowClass);
    for (size_t i = 1; i < std::min(cells.size(), header->size()); ++i) {
      const std::optional<int> columnClass = TryDecode<int>((*header)[i]);
      if (!cells[i].IsNull() && columnClass && *columnClass < rowClass) part(rowClass, *columnClass);
    }
  });
  for (const CostumeClass& row : all.ClassList) {
    if (!listed.contains(row.classid)) Place::InSettings(MATCHING_FILE).Fail(Text("no row for class ", row.classid));
  }
}

void LoadDiy(const SettingsReader& files, AvatarSettings& all) {
  files.ForEachRow<DiyRow>("/common/avatar/diy.csv", [&](const DiyRow& row, const Place& place) {
    const std::optional<int> classId = all.costumeClasses.Find(row.costume1);
    if (!classId) place.Member("costume1").Fail("no such costume");
    all.DiyList[row.setting.id] = row.setting;
    all.DiyClassList[*classId][row.setting.id] = row.setting;
  });
}

void LoadSpecialSuits(const SettingsReader& files, AvatarSettings& all) {
  files.ForEachRecord("/common/avatar/special_suit.csv", [&](const Value& cells, const Place& place) {
    SpecialSuitSetting& suit = all.specialSuits.emplace_back();
    Fields io(cells, place);
    io.Required("id", suit.id);
    io.Optional("name", suit.name);
    for (const auto& [column, cell] : *cells.AsRecord()) {
      const bool ownPiece = column.starts_with("suit_");
      if (ownPiece || column.starts_with("extra_")) suit.list.push_back(Decode<int>(cell, place.Member(column)));
      if (ownPiece) all.SpecialAvatar2Suit[suit.list.back()] = suit.id;
      if (column.starts_with("can_dress_class_") && cell.AsNumber()) {
        suit.can_dress_class.insert(Decode<int>(cell, place.Member(column)));
      }
    }
    if (suit.name.empty()) place.Fail(Text("id为 ", suit.id, " 的套装没有名字"));
    if (suit.list.empty()) place.Fail(Text("id为 ", suit.id, " 的套装至少要有一件服饰"));
  });
}

}  // namespace

void CostumeSetting::Describe(Fields& io) {
  io.Required("id", id);
  io.Required("classid", classid);
  io.Optional("sex", sex);
  io.Optional("name", name);
  io.Optional("desc", desc);
  io.Required("picture", picture);
  DescribeAmount(io, "price1", price1);
  DescribeAmount(io, "price2", price2);
  DescribeAmount(io, "sell1", sell1);
  DescribeAmount(io, "sell2", sell2);
  DescribeAmount(io, "fame", fame);
  io.Optional("level", level);
  io.Optional("req_lv", req_lv);
  io.Optional("req_rank", req_rank);
  io.Optional("req_vip", req_vip);
  DescribeSwitch(io, "no_news", no_news);
  DescribeSwitch(io, "outline", outline);
  DescribeSwitch(io, "audit", audit);
  DescribeSwitch(io, "start", start);
  io.Optional("body_style", body_style);
  io.Flag("gift_body", gift_body);
  io.Optional("own_body_price", own_body_price);
  io.Optional("perlan_style", perlan_style);
  io.Optional("news_title", news_title);
  io.Optional("news_content", news_content);

  if (io.Has("spec_x") && io.Has("spec_y") && io.Has("spec_width") && io.Has("spec_height")) {
    spec = SpecRect{};
    io.Required("spec_x", spec->x);
    io.Required("spec_y", spec->y);
    io.Required("spec_width", spec->width);
    io.Required("spec_height", spec->height);
  }
}

AvatarSettings AvatarSettings::Load(const SettingsReader& files) {
  AvatarSettings all;
  all.ClassList = files.Rows<CostumeClass>("/common/avatar/class.csv");
  for (int rank = 1; const CostumeClass& row : all.ClassList) all.SortTable[row.classid] = rank++;
  LoadBuyable(files, LoadCostumes(files, all), all);
  LoadMatching(files, all);
  LoadDiy(files, all);
  LoadSpecialSuits(files, all);
  return all;
}

}  // namespace perlan::core
