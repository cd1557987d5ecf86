/*
 * Works out vim from a stored amount and a clock when it is asked for, so spending and granting
 * both read GetVim first and then adjust the stored amount.
 */
#include "core/me/dye.h"

#include <cmath>

#include "core/rules.h"
#include "core/shop/shop.h"

namespace perlan::core {

int MeDye::GetVim(TimeStamp now) const {
  const DyeWorkshopRecord& workshop = player().shop->tbRanseCailiao;
  if (workshop.nVim >= VIM_MAX || !workshop.tbVimTime) return VIM_MAX;
  const Number seconds = Time::CalcTimeStampDiff(now, *workshop.tbVimTime);
  const Number regained = std::floor(seconds / core().Get<Shop>().GetRanseCailiaoSetting().addVimTime);
  return std::min(FloorToInt(workshop.nVim + regained), VIM_MAX);
}

bool MeDye::UseVim(TimeStamp now, int amount) {
  const int vim = GetVim(now);
  if (vim < amount) return false;

  DyeWorkshopRecord& workshop = player().shop->tbRanseCailiao;
  // At the cap the clock starts afresh. Below it the clock runs on: 50 stored and 20 regained,
  // less 60, leaves -10 stored, which reads as 10.
  if (vim == VIM_MAX) {
    workshop.tbVimTime = now;
    workshop.nVim = VIM_MAX;
  }
  workshop.nVim -= amount;
  return true;
}

void MeDye::AddVim(TimeStamp now, int amount, bool forced) {
  DyeWorkshopRecord& workshop = player().shop->tbRanseCailiao;
  const int sum = GetVim(now) + amount;
  if (sum < VIM_MAX) {
    workshop.nVim += amount;
    return;
  }
  // The sum already holds the regained points, so an old clock would count them twice.
  workshop.tbVimTime = now;
  workshop.nVim = forced ? sum : VIM_MAX;
}

bool MeDye::IsDyeUsedCostume(int costumeId) const { return player().shop->tbRanSe.tbCostCostume.contains(costumeId); }

}  // namespace perlan::core
