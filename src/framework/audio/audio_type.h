// The framework's names of sound effects.
#pragma once

// Names to hand to AudioManager, which puts a folder in front and loads the result. Through Play,
// Click becomes "audio/se/click"; through PlayBGM, BGM becomes "audio/bgm/bg". The text goes into
// the path unchanged, so a value must match its clip's name, whereas a constant can be renamed
// freely along with its uses.
struct E_AudioType {
  static constexpr const char* Click = "click";
  static constexpr const char* BombCross = "bombCross";
  static constexpr const char* BombLine = "bombLine";
  static constexpr const char* FruitDie = "fruitDie";
  static constexpr const char* FruitDie1 = "fruitDie1";
  static constexpr const char* JuiceUp = "juiceUp";
  static constexpr const char* OverHeart = "overHeart";
  static constexpr const char* OverLight = "overLight";
  static constexpr const char* LightFly = "lightFly";
  static constexpr const char* PassLv = "passLv";
  static constexpr const char* PopUp = "popUp";
  static constexpr const char* PropBombCircle = "propBombCircle";
  static constexpr const char* PropBombCircleBomb = "propBombCircleBomb";
  static constexpr const char* PropKnife = "propKnife";
  static constexpr const char* PropPosition = "propPosition";
  static constexpr const char* PropRainbow = "propRainbow";
  static constexpr const char* StarOk = "starOk";
  static constexpr const char* SynthesisBomb = "synthesisBomb";
  // This value and that of Drop begin with a capital, unlike the others. Changing the case changes
  // the path that is loaded.
  static constexpr const char* CoinFly = "CoinFly";
  static constexpr const char* Fragmenttation = "fragmenttation";
  static constexpr const char* IceBroken = "iceBroken";
  static constexpr const char* JuicerBroken = "juicerBroken";
  static constexpr const char* BoxOpen = "boxOpen";
  static constexpr const char* Drop = "Drop";
  static constexpr const char* BGM = "bg";
};
