// The scene's own windows, each registered from its own file.
#pragma once

namespace perlan::client {

class Ui;

void RegisterChatWindow(Ui& ui);
void RegisterLoadingWindows(Ui& ui);

// All of them.
void RegisterSceneScreens(Ui& ui);

}  // namespace perlan::client
