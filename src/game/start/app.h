// Starts the managers that last for the whole run, and hands out the shared objects.
#pragma once

class AudioManager;
class EasyPoolMgr;
class GameCtrl;
class GameSave;
class TipManager;
class UIManager;

struct App {
  // The loading screen calls it each time that it starts, so also after a relogin.
  static void Init();
  static void InitGame() {}

  static ::AudioManager& AudioManager();
  static ::GameCtrl& GameCtrl();
  static ::GameSave& GameSave();
  static ::UIManager& UIManager();
  static ::EasyPoolMgr& EasyPoolMgr();
  static ::TipManager& TipManager();
};
