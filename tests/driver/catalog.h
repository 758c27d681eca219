// Every window that the driver can open, each with sample arguments.
#pragma once

#include <map>
#include <string>

#include "ui/windows/ui_manager.h"

// 99,999.99 yuan.
inline constexpr int kHugeFen = 9'999'999, kHugeCoins = kHugeFen * 100;
// Just short of where the suffixes give way to powers of ten.
inline constexpr double kHugeGameCoins = 888.88e12;

class WindowCatalog {
 public:
  enum class Amounts { kUsual, kHuge };

  // The windows of all areas.
  explicit WindowCatalog(Amounts amounts = Amounts::kUsual);

  // A sample argument, or the one that takes the most room.
  template <class T>
  T Sample(T usual, T huge) const {
    return amounts_ == Amounts::kHuge ? huge : usual;
  }

  // Gets the window from the window root and calls `open` on it, a member or any callable:
  //   catalog.Add<UIUnlock>(&UIUnlock::Init, 5);
  template <class Window, class Opener, class... Args>
  void Add(Opener open, Args... arguments) {
    openers_[TypeName(typeid(Window))] = [=] {
      std::invoke(open, static_cast<Window&>(Fetch(typeid(Window))), arguments...);
    };
  }
  // For a window that needs no call.
  template <class Window>
  void Add() {
    Add<Window>([](Window&) {});
  }
  // For a window that does not come from the window root.
  void Add(std::string name, Action open) { openers_[std::move(name)] = std::move(open); }

  std::vector<std::string> Names() const;
  void Open(const std::string& name) const;

 private:
  static Component& Fetch(const std::type_info& type);

  Amounts amounts_;
  std::map<std::string, Action> openers_;
};

void AddCommonWindows(WindowCatalog& catalog);
void AddGameWindows(WindowCatalog& catalog);
void AddCashWindows(WindowCatalog& catalog);
void AddCashServiceWindows(WindowCatalog& catalog);
void AddWithdrawWindows(WindowCatalog& catalog);
void AddPageWindows(WindowCatalog& catalog);
void AddLegacyWindows(WindowCatalog& catalog);
