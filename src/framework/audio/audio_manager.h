// Plays every sound by name: effects, which overlap, and one looping piece of music.
#pragma once

#include <map>
#include <string>

#include "engine/audio/audio.h"
#include "engine/tween/tween.h"
#include "framework/audio/audio_type.h"
#include "framework/singletons/component_singleton.h"

// A name without a clip sounds nothing and warns.
class AudioManager : public DorvUtils::PersistentSingleton<AudioManager> {
 public:
  static constexpr const char* PATH_SE = "audio/se/";
  static constexpr const char* PATH_BGM = "audio/bgm/";

  Handle<AudioSource> curAudioSE, curAudioBGM;
  AudioClip audioClip;  // The one loaded last.
  std::string curMusicName;
  float volumeSE = 1, volumeBGM = 1;
  // Read from the store at creation. Only the three Set operations store them.
  bool canPlaySound = true, canPlayMusic = true, canPlayerShake = true;

  // With `onlyOnceStay` the effect is dropped while an earlier such request is still sounding.
  void Play(const std::string& fileName, float volume = 1, bool onlyOnceStay = false);
  void PlayAtPoint(const std::string& fileName, Vec3 position);
  void DelayPlay(float delayTime, const std::string& fileName, float volume = 1);
  void DelayPlayAtPoint(float delayTime, const std::string& fileName, Vec3 position);
  bool IsPlayingSE() const { return curAudioSE->IsPlaying(); }
  // Stops the effects, and lets the next PlayBGM start afresh.
  void Stop();

  // Does not restart the piece that is playing.
  void PlayBGM(const std::string& fileName, float volume = 1, bool fade = false,
               float fadeTime = 0.5f);
  void StopBGM(bool fade = false, float fadeTime = 0.5f);
  // Paused music goes on in silence.
  void PauseBGM();
  void RemuseBGM();

  void SetSoundOpen(bool open);
  void SetMusicOpen(bool open, bool canResume = true);
  void SetShakeOpen(bool open, bool canResume = true);

 private:
  void OnCreate() override;
  void OnUpdate() override;

  bool MayPlayEffects() const { return canPlaySound && volumeSE > 0; }
  bool LoadClip(const std::string& path);
  Tween& FadeMusic(float volume, float seconds);

  // The seconds for which each effect is still held back.
  std::map<std::string, float> _cacheTags;
  Transient<Tween> fade_;
};
