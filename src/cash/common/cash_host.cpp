#include "cash/common/cash_host.h"

#include "engine/core/error.h"
#include "engine/core/global.h"

namespace {

struct Installed {
  Handle<Tracked> host;
};

}  // namespace

ICashHost& ICashHost::I() {
  auto* host = dynamic_cast<ICashHost*>(Global<Installed>().host.get());
  if (!host) throw Error("the scene has no game manager");
  return *host;
}

void ICashHost::Install(Tracked& host) { Global<Installed>().host = host; }
