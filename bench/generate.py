#!/usr/bin/env python3
"""Makes the settings and saves of a live game's size from the sample tree.

  generate.py OUT SCALE

OUT/data is the sample settings tree with, at SCALE 1, 20,000 more costumes, 5,000 more items, 5,000 more tasks
and 20,000 banned names. OUT/veteran.json owns 5,000 costumes and 1,000 items and has done 2,000 tasks (fewer at a
smaller scale); OUT/new.json is a new player, OUT/new_past_guide.json the same past the guide; OUT/batch.json is a
mixed "sync" batch that either accepts.

The social veteran is the veteran with 500 friends, who also live on the server, an academy of 100 members that she
belongs to, a party, a bestie, a garden of 30 pots and two children: the sample role SOCIAL_ROLE of OUT/data, also
written as OUT/social.json. 50 events are running. Her 1,000 mails and 200 chats with friends are the server's to
send, and the benchmarks give them to it.
"""
import json
import shutil
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
START = {"week": 2922, "msec": 266400000}  # Monday, 5 January 2026, 02:00 UTC

# Costume classes that the sample tree has, each with room for ids of its own: (class, first id).
COSTUME_RANGES = [(15, 150100), (19, 190100), (20, 200100), (13, 130100)]
FIRST_ITEM = 10000
FIRST_TASK = 200000
SOCIAL_ROLE = "social"
FIRST_FRIEND = 300000
GARDEN_POTS = 30
RUNNING_EVENTS = 50


def scaled(count, scale):
    return max(1, int(count * scale))


def append(path, lines):
    with path.open("a", encoding="utf-8") as out:
        for line in lines:
            out.write(line + "\n")


def costumes(count):
    header = (ROOT / "data/common/avatar/costume.csv").read_text(encoding="utf-8").splitlines()[0].split(",")
    ids = []
    for n in range(count):
        classid, first = COSTUME_RANGES[n % len(COSTUME_RANGES)]
        ids.append((first + n // len(COSTUME_RANGES), classid))
    rows = []
    for costume, classid in ids:
        cells = dict.fromkeys(header, "")
        cells.update(id=costume, classid=classid, sex=1, name=f"服装{costume}", picture=f"gen_{costume}",
                     price1=100 + costume % 900, fame=costume % 7, level=1 + costume % 30)
        rows.append(",".join(str(cells[column]) for column in header))
    return [costume for costume, _ in ids], rows


def items(count):
    header = (ROOT / "data/common/item/stuff_item.csv").read_text(encoding="utf-8").splitlines()[0].split(",")
    rows = []
    for item in range(FIRST_ITEM, FIRST_ITEM + count):
        cells = dict.fromkeys(header, "")
        cells.update(id=item, type=1, name=f"物品{item}", desc="", pic=f"item_{item}", sell1=10, buy1=50,
                     sellable=1, buyable=1)
        rows.append(",".join(str(cells[column]) for column in header))
    return list(range(FIRST_ITEM, FIRST_ITEM + count)), rows


def tasks(out, count):
    conditions_path = out / "common/task/task_condition.json"
    conditions = json.loads(conditions_path.read_text(encoding="utf-8"))
    buckets = {}
    ids = list(range(FIRST_TASK, FIRST_TASK + count))
    for task in ids:
        conditions.append({"id": task, "tasktype": 3, "condition": {"dependtask": 7, "levelrange": {"levelbegin": 1, "levelend": 99}}})
        content = {"name": f"任务{task}", "getmethod": 1,
                   "subtask": [{"type": "gotoscene", "cond": "sh_nanjing_road"}]}
        buckets.setdefault(task % 100 + 1, []).append({"id": task, "content": content})
    conditions_path.write_text(json.dumps(conditions, ensure_ascii=False), encoding="utf-8")
    for bucket, elements in buckets.items():
        path = out / f"common/task/task_content/{bucket}.json"
        existing = json.loads(path.read_text(encoding="utf-8")) if path.exists() else []
        path.write_text(json.dumps(existing + elements, ensure_ascii=False), encoding="utf-8")
    return ids


def social(out, data, veteran, scale):
    """The sample's social role at live size: her friends, academy, party and bestie as the sample has them, and
    friends, academy members, costumes, items, done tasks, pots and a child more; what the server holds for her."""
    population_path = data / "server/population.json"
    population = json.loads(population_path.read_text(encoding="utf-8"))
    sample = population["members"][0]
    known = [member["account"] for member in population["members"] if SOCIAL_ROLE in member.get("friends_of", [])]
    friends = [f"{FIRST_FRIEND + n:06d}" for n in range(max(1, scaled(500, scale) - len(known)))]
    for n, account in enumerate(friends):
        population["members"].append({
            "account": account, "name": f"朋友{n}", "sex": 1 + n % 2, "level": 10 + n % 40, "vip": n % 5,
            "fame": 1000 + 37 * n, "wearing": sample["wearing"], "signature": f"第{n}号朋友", "photos": n % 3,
            "friends_of": [SOCIAL_ROLE], "accepts": 1})
    population_path.write_text(json.dumps(population, ensure_ascii=False), encoding="utf-8")

    # Her academy, which she heads, grows to 100 with her.
    academies_path = data / "server/academies.json"
    academies = json.loads(academies_path.read_text(encoding="utf-8"))
    academy = next(a for a in academies["academies"] if a["guild_id"] == academies["roles"][SOCIAL_ROLE])
    joining = friends[:max(0, scaled(99, scale) - len(academy["members"]))]
    academy["members"] += [{"account": account, "type": 3, "days_active": 30 + n, "total_active": 100 * n,
                            "today_active": n % 7, "welfare_point": n % 50} for n, account in enumerate(joining)]
    academy["chat"] = academy.get("chat", []) + [{"account": account, "name": f"朋友{n}", "msg": f"第{n}句学院聊天"}
                                                 for n, account in enumerate(friends[:40])]
    academies_path.write_text(json.dumps(academies, ensure_ascii=False), encoding="utf-8")

    parties_path = data / "server/parties.json"
    parties = json.loads(parties_path.read_text(encoding="utf-8"))
    parties["stay"] = parties.get("stay", []) + friends[1:21]
    parties_path.write_text(json.dumps(parties, ensure_ascii=False), encoding="utf-8")

    # Pots past the sample's six, each dearer and for a higher garden level.
    pots = data / "common/garden/flowerpot.csv"
    existing = len(pots.read_text(encoding="utf-8").splitlines()) - 1
    append(pots, [f"{pos},{pos}号花盆,,{50 * pos},,{pos},{50 * pos}" for pos in range(existing + 1, GARDEN_POTS + 1)])

    # Events of the sample's kinds, until 50 are running.
    events_path = data / "server/events.json"
    events = json.loads(events_path.read_text(encoding="utf-8"))
    running = sum(len(lists) for lists in events.values())
    special = events["special_event"]
    for n in range(RUNNING_EVENTS - running):
        special.append(dict(special[-1], id=special[-1]["id"] + 1, label=f"限时活动{n}"))
    events_path.write_text(json.dumps(events, ensure_ascii=False), encoding="utf-8")

    role = json.loads((ROOT / f"data/server/saves/{SOCIAL_ROLE}.json").read_text(encoding="utf-8"))
    owned = {costume["id"] for costume in role["costume"]["list"]}
    role["costume"]["list"] += [costume for costume in veteran["costume"]["list"] if costume["id"] not in owned]
    # The veteran's fame, jigsaw with its pieces and free recharge too, as a player as long in the game has them.
    sample_veteran = json.loads((ROOT / "data/server/saves/veteran.json").read_text(encoding="utf-8"))
    held = {item["id"] for item in role["item"]["inventory"]}
    role["item"]["inventory"] += [item for item in sample_veteran["item"]["inventory"] + veteran["item"]["inventory"]
                                  if item["id"] not in held and not held.add(item["id"])]
    role["base"].setdefault("fame", veteran["base"]["fame"])
    role["activity"] = dict(veteran["activity"], login=role["activity"]["login"])
    done = {task["id"] for task in role["task"]["list"]}
    role["task"]["list"] += [task for task in veteran["task"]["list"] if task["id"] >= FIRST_TASK and task["id"] not in done]
    role["relation"] = {"friendship": [{"account": account, "point": 10 * n} for n, account in enumerate(friends)]}
    plant_time = {"week": START["week"], "msec": START["msec"] - 3600000}
    role["garden"] = {"exp": 100000, "tubs": list(range(1, GARDEN_POTS + 1)),
                      "plants": [{"tub": tub, "plant_time": plant_time, "garden_seed": 6201}
                                 for tub in range(1, GARDEN_POTS + 1)]}
    # The news of last night's party at the Waldorf, which airs as she comes home: elsewhere, as on the main screen
    # where the other figures are taken, it waits.
    role["news"] = role.get("news", []) + [{"type": 2, "partyid": 1, "fame": 10, "scene": "sh_waldorf",
                                            "require_scene": "sh_home"}]
    child = role["baby"]["list"][0]
    second = json.loads(json.dumps(child))
    second["base"].update(name="豆豆", sex=2, sort=2)
    role["baby"]["list"].append(second)
    (data / f"server/saves/{SOCIAL_ROLE}.json").write_text(json.dumps(role, ensure_ascii=False), encoding="utf-8")
    (out / "social.json").write_text(json.dumps(role, ensure_ascii=False), encoding="utf-8")


def main(out, scale):
    out = Path(out)
    data = out / "data"
    shutil.rmtree(out, ignore_errors=True)
    shutil.copytree(ROOT / "data", data)

    costume_ids, rows = costumes(scaled(20000, scale))
    append(data / "common/avatar/costume.csv", rows)
    append(data / "common/avatar/buyable.csv", [str(costume) for costume in costume_ids])
    item_ids, rows = items(scaled(5000, scale))
    append(data / "common/item/stuff_item.csv", rows)
    task_ids = tasks(data, scaled(5000, scale))
    append(data / "common/player/namefilter.csv", [f"禁词{n}," for n in range(scaled(20000, scale))])

    veteran = json.loads((ROOT / "data/server/saves/veteran.json").read_text(encoding="utf-8"))
    veteran["costume"]["list"] += [{"id": costume} for costume in costume_ids[:scaled(5000, scale)]]
    veteran.setdefault("item", {})["inventory"] = [{"id": item, "count": 3} for item in item_ids[:scaled(1000, scale)]]
    veteran["task"]["list"] += [{"id": task, "count": 1, "last_time": START} for task in task_ids[:scaled(2000, scale)]]
    (out / "veteran.json").write_text(json.dumps(veteran, ensure_ascii=False), encoding="utf-8")
    social(out, data, veteran, scale)
    costume = json.loads((ROOT / "data/server/new_costume.json").read_text(encoding="utf-8"))
    newcomer = {"name": "新人", "sex": 1, "create_time": START, "costume": costume.get("costume", costume),
                "base": {"level": 30, "reward_lv": 30, "money1": 100000, "money2": 5000, "money3": 5000}}
    (out / "new.json").write_text(json.dumps(newcomer, ensure_ascii=False), encoding="utf-8")
    # The same newcomer past the guide, on the main screen with nothing to lead it.
    sample = json.loads((ROOT / "data/server/saves/veteran.json").read_text(encoding="utf-8"))
    finished = [{"id": task, "count": 1} for task in (100001, 100002, 100003, 100004, 100005, 1, 100057, 2, 3, 5)]
    past_guide = dict(newcomer, guide=sample["guide"], home=sample["home"], task={"list": finished})
    (out / "new_past_guide.json").write_text(json.dumps(past_guide, ensure_ascii=False), encoding="utf-8")

    batch = []
    msec = START["msec"]
    for round_ in range(20):
        for name, action in [("goto_scene", "sh_nanjing_road"), ("goto_scene", "bj_wangfujing"),
                             ("set_config", {"disable_location": round_ % 2 == 0}),
                             ("costume_buy", {"id": costume_ids[-1 - round_]})]:
            msec += 1000
            batch.append({"name": name, "data": action, "timestamp": {"week": START["week"], "msec": msec}})
    (out / "batch.json").write_text(json.dumps(batch, ensure_ascii=False), encoding="utf-8")


if __name__ == "__main__":
    main(sys.argv[1], float(sys.argv[2]))
