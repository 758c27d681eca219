/*
 * Sets up the simulated phone with its Java classes and lets code outside the game steer and
 * inspect it. The objects sit in one global Installation, which Install fills and the functions
 * that touch the phone reach through Installed, so Install has to come first. From then on the
 * timeline is run before each frame, and what falls due there produces the answers.
 */
#include "simulator/simulator.h"

#include "engine/core/application.h"
#include "engine/core/error.h"
#include "simulator/phone/java_classes.h"
#include "simulator/phone/phone.h"
#include "simulator/service/money_service.h"

namespace simulator {
namespace {

// Members are destroyed from last to first, so the phone has to stay at the top: the service works
// on it by reference.
struct Installation {
  std::unique_ptr<Phone> phone;
  std::shared_ptr<MoneyService> service;
  std::shared_ptr<AntiAddictionKit> kit;
};

Installation& Installed() {
  Installation& installation = Global<Installation>();
  // An empty phone pointer is the sign that Install has not run.
  if (!installation.phone) throw Error("the simulator is not installed");
  return installation;
}

}  // namespace

void Install(Answers answers) {
  Application& application = Application::Current();
  Installation& installation = Global<Installation>();
  if (installation.phone) throw Error("the simulator is already installed");
  installation.phone = std::make_unique<Phone>(application.Options().dataDir);
  Phone& phone = *installation.phone;
  installation.service = std::make_shared<MoneyService>(phone);
  installation.kit = std::make_shared<AntiAddictionKit>(phone);

  java::RegisterClass(MoneyService::StaticSide(installation.service));
  java::RegisterClass(installation.kit);
  java::RegisterClass(MakeAnalytics(phone));
  java::RegisterClass(std::make_shared<Mediation>(phone));
  java::SetActivity(MakeActivity(phone));

  application.BeforeEachFrame([&phone] { phone.timeline.RunDue(); });
  if (answers == Answers::kOnThread) {
    // Started only in this mode; kInFrames goes without the thread. The stop is registered along
    // with the start, so the thread does not run on past shutdown.
    phone.courier.StartThread();
    application.AtShutdown([&phone] { phone.courier.StopThread(); });
  }
}

void Set(std::string_view key, std::string_view value) {
  // Parsed before anything else, so a bad key or value raises its error with nothing changed.
  const Assignment assign = ParseAssignment(key, value);
  Phone& phone = *Installed().phone;
  assign(phone.settings, phone.account);
  // The game keeps copies of these two, and reads them again only when it is told.
  if (key == "redPackets") Installed().service->AnnouncePackets(0);
  if (key == "level") Installed().service->AnnounceLevel();
}

void Validate(std::string_view key, std::string_view value) { ParseAssignment(key, value); }

bool IsKeptInLedger(std::string_view key) {
  return key == "coins" || key == "redPackets" || key == "level";
}

// Replaces an earlier observer, and needs no installed phone.
void ObserveVideos(std::function<void(const VideoNews&)> observer) {
  Global<VideoObserver>().observer = std::move(observer);
}

void SendRelogin() { Installed().service->AskForRelogin(); }
void SendLogout() { Installed().service->LogOut(); }
void SendKitMessage(int code) { Installed().kit->Send(code); }
void SendKitError(std::string message) { Installed().kit->SendError(std::move(message)); }

Ledger ReadLedger() { return Installed().phone->account.Read(); }

bool IsQuiet() { return Installed().phone->timeline.IsEmpty(); }

std::vector<std::string> Journal() {
  const std::deque<std::string>& journal = Installed().phone->journal;
  return {journal.begin(), journal.end()};
}

}  // namespace simulator
