/*
 * Checks when the audio manager starts, refuses, mutes and fades sounds. An observer counts the
 * plays that are started, and TakePlays returns the count since the last call and resets it, so
 * each expectation covers only the steps just before it. Switches such as canPlaySound are set
 * directly where their storage does not matter.
 */
#include "framework/audio/audio_manager.h"

#include "engine/platform/store.h"
#include "support/engine_test.h"

namespace {

class AudioManagerTest : public EngineTest {
 protected:
  AudioManagerTest() { CountPlays(); }
  void CountPlays() {
    audio::ObservePlays([this](const std::string&) { ++plays_; });
  }
  int TakePlays() { return std::exchange(plays_, 0); }
  static AudioManager& Audio() { return AudioManager::Instance(); }
  static AudioSource& Music() { return *Audio().curAudioBGM; }

 private:
  int plays_ = 0;
};

TEST_F(AudioManagerTest, TheOnceGuardHoldsForTheClipsLengthAndOnlyAgainstItsOwnKind) {
  Audio().Play(E_AudioType::CoinFly, 1, true);
  const float length = Audio().audioClip.Length();
  Wait(length / 2);
  Audio().Play(E_AudioType::CoinFly, 1, true);
  EXPECT_EQ(TakePlays(), 1);
  // A play without the guard is not held back by the one still sounding. It does not renew the
  // guard either: the guarded play below comes one clip length after the first, while this one is
  // only halfway through.
  Audio().Play(E_AudioType::CoinFly);
  EXPECT_EQ(TakePlays(), 1);
  Wait(length / 2 + 2 * kFrame);
  Audio().Play(E_AudioType::CoinFly, 1, true);
  EXPECT_EQ(TakePlays(), 1);
  EXPECT_TRUE(Audio().IsPlayingSE());
  Audio().Stop();
  EXPECT_FALSE(Audio().IsPlayingSE());
}

TEST_F(AudioManagerTest, TheSwitchesAreStoredAndTheVolumesAreNot) {
  Audio().SetSoundOpen(false);
  Audio().SetMusicOpen(false);
  Audio().SetShakeOpen(false);
  EXPECT_EQ(Store::Game().GetInt("_can_play_sound", -1), 0);
  Store::Game().SetFloat("_audio_se_volume", 0);
  Restart();
  // The observer has to be registered again after a restart, or no play would be counted.
  CountPlays();

  Audio().Play("click");
  Audio().PlayAtPoint("click", Vec3(0));
  EXPECT_EQ(TakePlays(), 0);
  Audio().SetSoundOpen(true);
  // The 0 stored as effect volume does not keep this play from being counted.
  Audio().Play("click");
  EXPECT_EQ(TakePlays(), 1);
  Audio().PlayBGM("bgm0");
  EXPECT_TRUE(Music().mute);
  EXPECT_FALSE(Audio().canPlayerShake);
}

TEST_F(AudioManagerTest, ADelayedEffectNeedsTheSoundOnAtBothEnds) {
  Audio().DelayPlay(0.5f, "click");
  Audio().DelayPlayAtPoint(0.5f, "click", Vec3(0));
  // Two effects fall due at 0.5 s and sound. This one is accepted but falls due at 1 s, when the
  // sound is off again. The next one is asked for with the sound off and never plays, although the
  // sound is on when it would be due.
  Audio().DelayPlay(1, "click");
  Audio().canPlaySound = false;
  Audio().DelayPlay(0.5f, "click");
  Audio().canPlaySound = true;
  Wait(0.4f);
  EXPECT_EQ(TakePlays(), 0);
  Wait(0.2f);
  Audio().canPlaySound = false;
  Wait(0.5f);
  EXPECT_EQ(TakePlays(), 2);
}

TEST_F(AudioManagerTest, MusicIsNotRestartedAndPausesByMuting) {
  Audio().PlayBGM("bgm0");
  Audio().PlayBGM("bgm0");
  Audio().PauseBGM();
  EXPECT_TRUE(Music().mute && Music().IsPlaying());
  Audio().RemuseBGM();
  EXPECT_FALSE(Music().mute);
  EXPECT_EQ(Music().volume, 0.6f);
  EXPECT_EQ(TakePlays(), 1);

  // With the music off, resuming leaves it muted, yet new music is still started and counted.
  Audio().canPlayMusic = false;
  Audio().RemuseBGM();
  EXPECT_TRUE(Music().mute);
  Audio().StopBGM();
  Audio().PlayBGM("bgm0");
  EXPECT_EQ(TakePlays(), 1);
}

TEST_F(AudioManagerTest, MusicFadesAndAnOldFadeOutLeavesNewMusicAlone) {
  Audio().PlayBGM("bgm0", 0.8f, true);
  Wait(0.2f);
  EXPECT_TRUE(Music().volume > 0 && Music().volume < 0.8f);
  Audio().StopBGM(true);
  Wait(0.4f);
  EXPECT_TRUE(Music().IsPlaying());
  Wait(0.2f);
  EXPECT_FALSE(Music().IsPlaying());

  // The music has already stopped, so this asks for a fade-out with nothing to fade. It must
  // neither stop nor quieten the music started right after it.
  Audio().StopBGM(true);
  Audio().PlayBGM("bgm0", 0.8f);
  Wait(1);
  EXPECT_TRUE(Music().IsPlaying());
  EXPECT_EQ(Music().volume, 0.8f);
}

TEST_F(AudioManagerTest, AMissingClipSoundsNothingAndWarns) {
  Audio().Play("nothing", 1, true);
  Audio().PlayBGM("nothing");
  EXPECT_EQ(TakePlays(), 0);
  EXPECT_THAT(logged, testing::ElementsAre(testing::HasSubstr("audio/se/nothing"),
                                           testing::HasSubstr("audio/bgm/nothing")));
}

}  // namespace
