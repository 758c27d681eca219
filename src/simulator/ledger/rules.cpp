#include "simulator/ledger/rules.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/resources.h"
#include "engine/platform/json.h"

namespace simulator {
namespace {

constexpr std::string_view kFile = "config/service.json";

void Require(bool holds, std::string_view otherwise) {
  if (!holds) throw Error(fmt::format("{}: {}", kFile, otherwise));
}

}  // namespace

Rules Rules::Load() {
  const std::optional<std::string> text = resources::Read(kFile);
  Require(text.has_value(), "the file is missing");
  return Parse(*text);
}

Rules Rules::Parse(std::string_view text) {
  std::string why;
  const std::optional<Rules> rules = json::Read<Rules>(text, &why);
  Require(rules.has_value(), why);

  const VideoRules& video = rules->video;
  Require(video.seconds > 0 && video.perLevel > 0 && video.perAppOffer > 0,
          "a video's seconds, perLevel and perAppOffer must be above 0");
  for (const Span& span : {rules->packet, video.coins, video.packet}) {
    Require(span.min > 0 && span.min <= span.max, "a reward needs 0 < min <= max");
  }
  Require(rules->leastWithdrawalFen > 0, "leastWithdrawalFen must be above 0");
  for (const auto* tiers : {&rules->coinTiers, &rules->starterTiers, &rules->packetTiers}) {
    Require(
        !tiers->empty() && tiers->front().fen > 0 && std::ranges::is_sorted(*tiers, {}, &Tier::fen),
        "a list of tiers must rise from an amount above 0");
  }
  Require(!rules->apps.empty(), "the adverts need at least one app");
  return *rules;
}

const App* Rules::FindApp(std::string_view package) const {
  const auto found = std::ranges::find(apps, package, &App::package);
  return found == apps.end() ? nullptr : &*found;
}

}  // namespace simulator
