/*
 * Plays effects through one source and music through another, both added to its own object at
 * creation. Each request loads its clip into audioClip first and does nothing more when that
 * fails. Switched-off effects are not started at all, while switched-off music plays on muted. The
 * fades share one tween, and curMusicName decides whether a piece counts as already playing.
 */
#include "framework/audio/audio_manager.h"

#include "engine/core/time.h"
#include "engine/platform/store.h"

namespace {

constexpr const char* kSoundKey = "_can_play_sound";
constexpr const char* kMusicKey = "_can_play_music";
constexpr const char* kShakeKey = "_can_play_shake";

// Set as it is by RemuseBGM, in place of the volume that PlayBGM was given.
constexpr float kResumedVolume = 0.6f;

}  // namespace

void AudioManager::OnCreate() {
  // Every run starts at full volume, whatever "_audio_bgm_volume" and "_audio_se_volume" hold.
  volumeSE = volumeBGM = 1;
  const Store& store = Store::Game();
  canPlaySound = store.GetFlag(kSoundKey, true);
  canPlayMusic = store.GetFlag(kMusicKey, true);
  canPlayerShake = store.GetFlag(kShakeKey, true);

  curAudioSE = object().Add<AudioSource>();
  curAudioBGM = object().Add<AudioSource>();
  curAudioBGM->loop = true;
}

// Counts the held-back effects down. A tag that reaches 0 is erased, and only then does
// try_emplace in Play succeed for that name again.
void AudioManager::OnUpdate() {
  for (auto& [name, secondsLeft] : _cacheTags) secondsLeft -= FrameTime();
  std::erase_if(_cacheTags, [](const auto& tag) { return tag.second <= 0; });
}

// A clip of 1.5 seconds played with `onlyOnceStay` leaves a tag of 1.5, and further such requests
// are dropped until it has run out. Requests without the flag neither look at the tag nor leave
// one.
void AudioManager::Play(const std::string& fileName, float volume, bool onlyOnceStay) {
  if (!MayPlayEffects() || !LoadClip(PATH_SE + fileName)) return;
  if (onlyOnceStay && !_cacheTags.try_emplace(fileName, audioClip.Length()).second) return;
  curAudioSE->PlayOneShot(audioClip, volume);
}

void AudioManager::PlayAtPoint(const std::string& fileName, Vec3 position) {
  if (MayPlayEffects() && LoadClip(PATH_SE + fileName)) audio::PlayAtPoint(audioClip, position);
}

// The switch is tested now and again by Play when the delay is over, so turning sound off in
// between silences the effect. The name is captured as a copy because the caller's string may be
// gone by then.
void AudioManager::DelayPlay(float delayTime, const std::string& fileName, float volume) {
  if (canPlaySound) After(delayTime, [=, this] { Play(fileName, volume); });
}

void AudioManager::DelayPlayAtPoint(float delayTime, const std::string& fileName, Vec3 position) {
  if (canPlaySound) After(delayTime, [=, this] { PlayAtPoint(fileName, position); });
}

void AudioManager::Stop() {
  curAudioSE->Stop();
  curMusicName.clear();
}

// A clip that fails to load leaves the current piece and its name untouched, since both change
// only after this test.
void AudioManager::PlayBGM(const std::string& fileName, float volume, bool fade, float fadeTime) {
  if (fileName == curMusicName || !LoadClip(PATH_BGM + fileName)) return;
  // The last piece's fade-out would stop this one.
  fade_.Kill();
  curMusicName = fileName;
  curAudioBGM->clip = audioClip;
  curAudioBGM->volume = fade ? 0 : volumeBGM * volume;
  // Muted music still runs, so SetMusicOpen(true) can bring it in at once. The mute is never
  // lifted here: after PauseBGM a new piece stays silent too.
  if (!canPlayMusic) curAudioBGM->mute = true;
  curAudioBGM->Play();
  if (fade) FadeMusic(volumeBGM * volume, fadeTime);
}

void AudioManager::StopBGM(bool fade, float fadeTime) {
  if (fade) {
    // The name is kept until the fade ends. Then the call without a fade stops the source and
    // clears it.
    FadeMusic(0, fadeTime).OnComplete(*this, [this] { StopBGM(); });
  } else {
    curAudioBGM->Stop();
    curMusicName.clear();
  }
}

void AudioManager::PauseBGM() {
  volumeBGM = 1;
  curAudioBGM->mute = true;
}

void AudioManager::RemuseBGM() {
  volumeBGM = 1;
  curAudioBGM->mute = !canPlayMusic;
  if (canPlayMusic) curAudioBGM->volume = kResumedVolume;
}

void AudioManager::SetSoundOpen(bool open) {
  canPlaySound = open;
  Store::Game().SetFlag(kSoundKey, open);
}

void AudioManager::SetMusicOpen(bool open, bool /*canResume*/) {
  canPlayMusic = open;
  Store::Game().SetFlag(kMusicKey, open);
  // Before the first piece there is nothing to mute, and PlayBGM looks at canPlayMusic itself.
  if (curAudioBGM->clip) curAudioBGM->mute = !open;
}

void AudioManager::SetShakeOpen(bool open, bool /*canResume*/) {
  canPlayerShake = open;
  Store::Game().SetFlag(kShakeKey, open);
}

bool AudioManager::LoadClip(const std::string& path) {
  audioClip = AudioClip::Load(path);
  return static_cast<bool>(audioClip);
}

// Starts from the volume of the moment, so stopping at 0.4 fades from 0.4 to 0. The earlier fade
// is ended first, or two tweens would write the same volume.
Tween& AudioManager::FadeMusic(float volume, float seconds) {
  fade_.Kill();
  return fade_ = tween::Value(*curAudioBGM, curAudioBGM->volume, volume, seconds);
}
