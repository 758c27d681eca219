#include "cash/common/rb_audio_type.h"

#include "framework/audio/audio_manager.h"

void PlayCashSound(const std::string& name) { AudioManager::Instance().Play(name); }
