/*
 * Starts the music library, decides whether a sound code may play now and hands it on as a
 * position in the effects module. StartSound has to come first: SoundAvailable is false by default
 * and holds back each sound until it is set. PlaySFX asks the gates, then applies the tick rule
 * kept in SoundThisTick. A failed start or play ends in a message box through BassError.
 */
#include "sound/sound_effects.h"

#include "state/game.h"

namespace tessaly {

namespace {

ModuleMusic& Library(Game& game) {
  return *game.seams.music;
}

bool IsOrdinaryEffect(int code) {
  return code >= kFirstOrdinaryEffect && code <= kLastOrdinaryEffect;
}

// The gates that keep a sound from playing now, in their order. Silence passes all but the
// first: else a tone held when the option goes off, the player dies or the game ends would
// sound for ever.
bool SoundRefused(Game& game, std::uint8_t code) {
  if (!game.sound.SoundAvailable) return true;
  if (code == kSoundSilence) return false;
  if (!game.options.Sound) return true;
  // While notes wait in the music string, codes 82 to 111 are dropped; a drum such as 73 still
  // passes this gate.
  if (!game.music.MusicString.empty() && IsOrdinaryEffect(code)) return true;
  if (game.header.EnergizerTime > 0) return true;
  if (game.state.GameOver) return true;
  return false;
}

}  // namespace

void StartSound(Game& game) {
  SoundState& sound = game.sound;
  sound.SoundAvailable = true;
  // The version test comes first, so Init is not called under another version. The module load is
  // tried either way, and its success does not set SoundAvailable back to true.
  if (BassVersionText(game) != "1.6" || !Library(game).Init()) {
    BassError(game, "Init");
    sound.SoundAvailable = false;
  }
  const std::string module = game.seams.folders->DataFolder() + "/soundfx.it";
  sound.EffectsLoaded = Library(game).LoadModule(module) ? 1 : 0;
  if (sound.EffectsLoaded == 0) sound.SoundAvailable = false;
}

void PlaySFX(Game& game, std::uint8_t code) {
  if (SoundRefused(game, code)) return;
  SoundState& sound = game.sound;
  // Silence clears the mark, so an ordinary effect later in the same tick can still play.
  if (code == kSoundSilence) sound.SoundThisTick = false;
  // Other codes set the mark without heeding it: 73 after 85 plays, but 85 after 73 does not.
  if (IsOrdinaryEffect(code) && sound.SoundThisTick) return;
  if (code != kSoundSilence) sound.SoundThisTick = true;
  if (!Library(game).PlayPosition(code)) BassError(game, "PlaySFX");
}

void PlayEnergizerWarning(Game& game) {
  // Straight to the library, past the gates; but a game without sound shows no box for it.
  if (!game.sound.SoundAvailable) return;
  if (!Library(game).PlayPosition(kSoundEnergizerEnds)) BassError(game, "PlaySFX");
}

void StopSound(Game& game) {
  Library(game).Free();
}

void BassError(Game& game, std::string_view place) {
  const int code = Library(game).ErrorCode();
  game.seams.dialogs->MessageBox("Bass error", std::string(place) + ": " + BassErrorText(code));
}

std::string BassErrorText(int code) {
  switch (code) {
    case -1:
      return "Some Other Mystery Error";
    case 0:
      return "All is OK";
    case 1:
      return "Memory Error";
    case 2:
      return "Can't Open the File";
    case 3:
      return "Can't Find a Free Sound Driver";
    case 5:
      return "Invalid Handle";
    case 6:
      return "Unsupported Format";
    case 7:
      return "Invalid Playback Position";
    case 8:
      return "BASS_Init Has Not Been Successfully Called";
    case 14:
      return "Already Initialized";
    case 16:
      return "Not Paused";
    case 19:
      return "An Illegal Type Was Specified";
    case 20:
      return "An Illegal Parameter Was Specified";
    case 23:
      return "Illegal Device Number";
    case 24:
      return "Not Playing";
    default:
      return {};
  }
}

std::string BassVersionText(Game& game) {
  const std::uint32_t version = Library(game).Version();
  // The major number sits in the low 16 bits, the minor in the high ones: 0x00060001 gives "1.6".
  return std::to_string(version & 0xFFFF) + "." + std::to_string(version >> 16);
}

void ToggleSound(Game& game) {
  if (game.options.Sound) PlaySFX(game, kSoundSilence);
  game.options.Sound = !game.options.Sound;
  game.seams.menu->SetChecked(MenuItem::Sound, game.options.Sound);
}

}  // namespace tessaly
