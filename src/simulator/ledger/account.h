// The ledger in its store file. Each change is one write, so a kill never leaves half of one.
#pragma once

#include <type_traits>

#include "engine/platform/random.h"
#include "engine/platform/store.h"
#include "simulator/ledger/ledger.h"
#include "simulator/ledger/rules.h"

namespace simulator {

class Account {
 public:
  // A ledger that cannot be read is kept aside in the store, and a new one is opened.
  Account(const std::string& folder, const Rules& rules);

  // Turns the day first if midnight has passed.
  const Ledger& Read();

  // Runs `change` on the ledger, saves it, and returns what `change` did.
  template <class Changer>
  auto Change(Changer change) {
    Read();
    if constexpr (std::is_void_v<std::invoke_result_t<Changer, Ledger&>>) {
      change(ledger_);
      Save();
    } else {
      auto result = change(ledger_);
      Save();
      return result;
    }
  }

  // True for the run that opened the ledger.
  bool IsNew() const { return isNew_; }
  // Gives the welcome packet if there was none, or takes it back if it was given in this run.
  void SetNew(bool isNew);
  void OpenAfresh();

  Random& Dice() { return random_; }

 private:
  bool Load();
  void Save();

  const Rules& rules_;
  Store store_;
  Random random_;
  Ledger ledger_;
  bool isNew_ = false;
  bool wasWelcomedBefore_ = false;
};

}  // namespace simulator
