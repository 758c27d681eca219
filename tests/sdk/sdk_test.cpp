#include "sdk/sdk_test.h"

#include "ui/windows/ui_pop_animate.h"

void SdkTest::Connect(simulator::Answers answers) {
  simulator::Install(answers);
  java::ObserveCalls([this](const java::Instance& target, std::string_view method,
                            const std::vector<java::Value>& arguments) {
    if (method == "getInstance") return;
    std::string list;
    for (const java::Value& argument : arguments)
      list += (list.empty() ? "" : ", ") + Describe(argument);
    const bool isAnalytics = target.ClassName() == "com.quarmo.ga.GameAnalyticsWrapper";
    calls_.push_back(fmt::format("{}{}({})", isAnalytics ? "GA." : "", method, list));
  });
}

std::string SdkTest::Describe(const java::Value& argument) {
  if (const auto* flag = std::get_if<bool>(&argument)) return *flag ? "true" : "false";
  if (const auto* number = std::get_if<int>(&argument)) return std::to_string(*number);
  if (const auto* real = std::get_if<float>(&argument)) return fmt::format("{}f", *real);
  if (const auto* text = std::get_if<std::string>(&argument)) return "'" + *text + "'";
  const java::Ref& listener = std::get<java::Ref>(argument);
  const std::string& interface = listener->ClassName();
  listeners_[interface.substr(interface.rfind('.') + 1)] = listener;
  return interface;
}

void SdkTest::RestartWithSimulator() {
  Restart();
  Connect(simulator::Answers::kInFrames);
}

UIManager& SdkTest::MakeWindowRoot(WindowTemplate window) {
  window.build = [build = window.build](Object& object) {
    UIPopAnimate& pop = object.Add<UIPopAnimate>();
    pop.content = object.AddChild("content");
    pop.isAutoStartAnimate = pop.isAutoEndAnimate = false;
    pop.isFadeOutDisable = true;
    build(object);
  };
  return Make<UIManager>([&](UIManager& root) { root.mTemplateList = {window}; });
}
