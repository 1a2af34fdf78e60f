// Crash-wave and dance-wave documents: one record per gate, lists indexed by
// wave from 0. The forms without a gate read the current gate.
#include "data/config_data_reader_writer.h"
#include "data/required_record.h"
#include "platform/core/log.h"

namespace ng {
namespace {

// The gate number is the record ID itself, with no offset: gate 3 reads the record with ID 3.
// Weapon and craft records, by contrast, add 1 to an enumeration value.
EnemyCrashConfig& Crash(int gate) {
  return RequireByID(*ConfigDataReaderWriter::ConfigEnmc, gate, "crash-wave document");
}

EnemyDanceConfig& Dance(int gate) {
  return RequireByID(*ConfigDataReaderWriter::ConfigDance, gate, "dance-wave document");
}

// The current gate comes from the game data document, so the forms without a gate need that
// document loaded as well as the wave document.
int CurrentGate() { return ConfigDataReaderWriter::ReadCurLevelGate(); }

// Tells whether a wave index falls inside a list, for the getters that return -1 instead of
// throwing. With three entries, indexes 0 to 2 pass, while 3 and -1 do not.
template <class T>
bool HasEntry(const std::vector<T>& list, int index) {
  return index >= 0 && static_cast<size_t>(index) < list.size();
}

}  // namespace

// --- Crash waves -------------------------------------------------------------

int ConfigDataReaderWriter::GetEnemyCrashWeaves() { return GetEnemyCrashWeavesByLevelGate(CurrentGate()); }

// Returns the declared wave count only when it equals the length of the amounts list; a declared 4
// with three amounts logs and gives -1. The other per-wave lists are not compared, so a matching
// count says nothing about their lengths.
int ConfigDataReaderWriter::GetEnemyCrashWeavesByLevelGate(int levelGate) {
  const EnemyCrashConfig& record = Crash(levelGate);
  // A negative declared count turns into a huge size_t here, so it can't match the list and ends
  // in the -1 branch.
  if (static_cast<size_t>(record.enemyCrashWaveNum) != record.enemyCrashAmountsPerWeave.size()) {
    Log::Error("设置波数 与 实际波数组长度 不一致 请检查配置表！！！");
    return -1;
  }
  return record.enemyCrashWaveNum;
}

// With one argument the number is the wave and the gate is the current one; with two, the gate
// comes first.
int ConfigDataReaderWriter::GetEnemyCrashAmountsPerWave(int waveNum) {
  return GetEnemyCrashAmountsPerWave(CurrentGate(), waveNum);
}
// The at() call throws std::out_of_range for a wave outside the list, including a negative one,
// which converts to a huge index. No sentinel is returned, so callers keep waveNum below the wave
// count.
int ConfigDataReaderWriter::GetEnemyCrashAmountsPerWave(int levelGate, int waveNum) {
  return Crash(levelGate).enemyCrashAmountsPerWeave.at(waveNum);
}

float ConfigDataReaderWriter::GetEnemyCrashSpawnWait(int waveNum) {
  return GetEnemyCrashSpawnWait(CurrentGate(), waveNum);
}
// Checked against the spawn-wait list's own length, which may differ from that of the amounts
// list.
float ConfigDataReaderWriter::GetEnemyCrashSpawnWait(int levelGate, int waveNum) {
  return Crash(levelGate).enemyCrashSpawnWait.at(waveNum);
}

float ConfigDataReaderWriter::GetEnemyCrashWaveWait() { return GetEnemyCrashWaveWait(CurrentGate()); }
// The single argument is a gate here, not a wave as in the neighbouring getters, because one wave
// wait serves the whole gate.
float ConfigDataReaderWriter::GetEnemyCrashWaveWait(int levelGate) { return Crash(levelGate).enemyCrashWaveWait; }

int ConfigDataReaderWriter::GetEnemyHealth(int waveNum) { return GetEnemyHealth(CurrentGate(), waveNum); }
// Health, speed and colour each sit in their own list under the same wave index, and a list too
// short for that wave throws.
int ConfigDataReaderWriter::GetEnemyHealth(int levelGate, int waveNum) { return Crash(levelGate).health.at(waveNum); }

float ConfigDataReaderWriter::GetEnemySpeed(int waveNum) { return GetEnemySpeed(CurrentGate(), waveNum); }
float ConfigDataReaderWriter::GetEnemySpeed(int levelGate, int waveNum) { return Crash(levelGate).speed.at(waveNum); }

Color ConfigDataReaderWriter::GetEnemyColor(int waveNum) { return GetEnemyColor(CurrentGate(), waveNum); }
Color ConfigDataReaderWriter::GetEnemyColor(int levelGate, int waveNum) {
  return Crash(levelGate).colorList.at(waveNum);
}

// --- Dance waves -------------------------------------------------------------

int ConfigDataReaderWriter::GetEnemyDanceWaves() { return GetEnemyDanceWaves(CurrentGate()); }

// Follows the same rule as the crash-wave count: the declared number must equal the length of
// enemyDancePerWave, otherwise the result is -1. Loops that start at 0 and run while below this
// count then do nothing.
int ConfigDataReaderWriter::GetEnemyDanceWaves(int levelGate) {
  const EnemyDanceConfig& record = Dance(levelGate);
  if (static_cast<size_t>(record.enemyDanceWaves) != record.enemyDancePerWave.size()) {
    Log::Error("ConfigDance 设置波数 与 实际波数组长度 不一致 请检查配置表！！！");
    return -1;
  }
  return record.enemyDanceWaves;
}

int ConfigDataReaderWriter::GetEnemyDancePerWave(int waveNum) { return GetEnemyDancePerWave(CurrentGate(), waveNum); }

// Unlike the crash-wave counterpart, a wave outside the list gives -1 without a log line or an
// exception, so a caller adding up amounts must stay within the wave count.
int ConfigDataReaderWriter::GetEnemyDancePerWave(int levelGate, int waveNum) {
  const std::vector<int32_t>& perWave = Dance(levelGate).enemyDancePerWave;
  return HasEntry(perWave, waveNum) ? perWave[static_cast<size_t>(waveNum)] : -1;
}

float ConfigDataReaderWriter::GetEnemyDanceTimeToStart(int waveNum) {
  return GetEnemyDanceTimeToStart(CurrentGate(), waveNum);
}
// Start time, path, health, damage and speed are read with at(), so a wave that these lists do not
// cover throws, even if GetEnemyDancePerWave has an entry for it.
float ConfigDataReaderWriter::GetEnemyDanceTimeToStart(int levelGate, int waveNum) {
  return Dance(levelGate).timeToStart.at(waveNum);
}

WavePathType ConfigDataReaderWriter::GetWavePathType(int waveNum) { return GetWavePathType(CurrentGate(), waveNum); }
WavePathType ConfigDataReaderWriter::GetWavePathType(int levelGate, int waveNum) {
  return Dance(levelGate).wavePathType.at(waveNum);
}

int ConfigDataReaderWriter::GetEnemyDanceHealth(int waveNum) { return GetEnemyDanceHealth(CurrentGate(), waveNum); }
int ConfigDataReaderWriter::GetEnemyDanceHealth(int levelGate, int waveNum) {
  return Dance(levelGate).health.at(waveNum);
}

int ConfigDataReaderWriter::GetEnemyDanceDamage(int waveNum) { return GetEnemyDanceDamage(CurrentGate(), waveNum); }
int ConfigDataReaderWriter::GetEnemyDanceDamage(int levelGate, int waveNum) {
  return Dance(levelGate).damage.at(waveNum);
}

float ConfigDataReaderWriter::GetEnemyDanceWaveSpeed(int waveNum) {
  return GetEnemyDanceWaveSpeed(CurrentGate(), waveNum);
}
float ConfigDataReaderWriter::GetEnemyDanceWaveSpeed(int levelGate, int waveNum) {
  return Dance(levelGate).enemyDanceWaveSpeed.at(waveNum);
}

int ConfigDataReaderWriter::GetEnemyDanceType(int waveNum) { return GetEnemyDanceType(CurrentGate(), waveNum); }

// Returns the enumeration's number rather than the enumeration, which leaves room for -1 when the
// wave has no entry. Callers test for -1 before converting back.
int ConfigDataReaderWriter::GetEnemyDanceType(int levelGate, int waveNum) {
  const std::vector<EnemyDanceType>& types = Dance(levelGate).enemyDanceType;
  if (!HasEntry(types, waveNum)) {
    Log::Error("GetEnemyDanceType 链表溢出！！！");
    return -1;
  }
  return static_cast<int>(types[static_cast<size_t>(waveNum)]);
}

// Adds up the enemies of all dance waves at the current gate: waves of 5, 8 and 6 give 19.
int ConfigDataReaderWriter::GetEnemyDanceCurLevelGate() {
  int waves = GetEnemyDanceWaves();
  int total = 0;
  // When the count check fails, waves is -1, the loop never runs and the total is 0. When it
  // passes, each index lies inside the list, so the -1 for a missing wave is not added in.
  for (int wave = 0; wave < waves; ++wave) total += GetEnemyDancePerWave(wave);
  return total;
}

}  // namespace ng
