// The scene's pools by name. They are the children that its object has when it is created.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/object.h"

class BhvEasyPool;

struct E_EasyPollType {
  static constexpr const char* BoxOpen = "BoxOpen";
  static constexpr const char* LightFishPos = "LightFishPos";
  static constexpr const char* CoinBomb = "CoinBomb";
  static constexpr const char* UICoinIcon = "UICoinIcon";
  static constexpr const char* UIMsgTip = "UIMsgTip";
};

class EasyPoolMgr : public Component {
 public:
  // Raises an error when the scene has none.
  static EasyPoolMgr& I();

  // Empty when no pool has that name.
  Handle<Object> GetTarget(std::string_view type);
  // These two destroy what they are given when no pool has that name.
  void PutTarget(std::string_view type, Object& target);
  void PutAll(std::string_view type, Object& target);  // Its children.

 private:
  void OnCreate() override;
  BhvEasyPool* Find(std::string_view type) const;

  std::map<std::string, Handle<BhvEasyPool>, std::less<>> ht;
};
