// The phone's smaller Java classes. The money and ads service has a folder of its own.
#pragma once

#include <map>

#include "engine/platform/java.h"

namespace simulator {

class Phone;

java::Ref MakeActivity(Phone& phone);
java::Ref MakeAnalytics(Phone& phone);

// Takes every player for an adult. Its other messages come from Send.
class AntiAddictionKit : public java::Instance {
 public:
  explicit AntiAddictionKit(Phone& phone);

  void Send(int code);
  void SendError(std::string message);

 private:
  Phone& phone_;
  java::Ref listener_;
};

// Rewarded videos by placement. They pay nothing into the ledger.
class Mediation : public java::Instance {
 public:
  explicit Mediation(Phone& phone);

 private:
  struct Placement {
    java::Ref listener;
    bool isStarted = false;
    bool isLoaded = false;
  };

  void Load(Placement& placement);
  void Show(Placement& placement);

  Phone& phone_;
  std::map<int, Placement> placements_;
};

}  // namespace simulator
