// The screens of the party club.
#pragma once

namespace perlan::client {

// Only references to it are passed here, so the declaration is enough.
class Ui;

void RegisterBeeList(Ui& ui);
void RegisterBeeCreate(Ui& ui);
void RegisterBeeScene(Ui& ui);
void RegisterBeeMember(Ui& ui);
void RegisterBeeChat(Ui& ui);
void RegisterBeeQuestion(Ui& ui);
void RegisterBeeBuyGameLog(Ui& ui);
void RegisterBeeAnswer(Ui& ui);
void RegisterBeeFashion(Ui& ui);
void RegisterBeeQuickSpot(Ui& ui);
void RegisterBeeRank(Ui& ui);
void RegisterBeeRecord(Ui& ui);

// Calls each function declared above once. A window added to the list must be added here too, or
// this call leaves its class unregistered. Being inline, it can stand in a header that several
// sources include.
inline void RegisterBeeScreens(Ui& ui) {
  RegisterBeeList(ui);
  RegisterBeeCreate(ui);
  RegisterBeeScene(ui);
  RegisterBeeMember(ui);
  RegisterBeeChat(ui);
  RegisterBeeQuestion(ui);
  RegisterBeeBuyGameLog(ui);
  RegisterBeeAnswer(ui);
  RegisterBeeFashion(ui);
  RegisterBeeQuickSpot(ui);
  RegisterBeeRank(ui);
  RegisterBeeRecord(ui);
}

}  // namespace perlan::client
