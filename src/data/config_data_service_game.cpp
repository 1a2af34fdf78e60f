// Game data document (record 1). Setting the current gate, which refreshes
// the level objects, lives with the game in flow/config_distribution.cpp.
#include "data/config_data_reader_writer.h"
#include "data/document_records.h"
#include "data/document_saves.h"
#include "data/required_record.h"

namespace ng {

// Hands out a mutable reference to the record with ID 1 of the loaded document, so a value
// assigned through it is what the next getter returns. Nothing reaches storage until SaveGameData
// runs.
EnemyConfig& GameDataRecord() { return RequireByID(*ConfigDataReaderWriter::ConfigMgr, 1, "game data document"); }

void SaveGameData() { DocumentSaves::Save(WritableDocument::GameData); }

int ConfigDataReaderWriter::ReadCurLevelGate() { return GameDataRecord().curLevelGate; }

int ConfigDataReaderWriter::ReadLevelGateLimt() { return GameDataRecord().levelGateLimt; }

int ConfigDataReaderWriter::GetLevelGatePassed() { return GameDataRecord().levelGatePassed; }

// The assignment has to come before the save: SaveGameData passes on only the document's kind, so
// the new value must already be in the loaded record. The gate is stored as given, without
// comparison to levelGateLimt.
void ConfigDataReaderWriter::SetLevelGatePassed(int gate) {
  GameDataRecord().levelGatePassed = gate;
  SaveGameData();
}

int ConfigDataReaderWriter::GetCurCoin() { return GameDataRecord().curCoin; }

// Takes the new total, not an amount to add; a caller awarding coins reads GetCurCoin first and
// adds to it.
void ConfigDataReaderWriter::SetCurCoin(int coins) {
  GameDataRecord().curCoin = coins;
  SaveGameData();
}

int ConfigDataReaderWriter::GetCoinValue() { return GameDataRecord().coinValue; }

int ConfigDataReaderWriter::GetWeaponLeveLimt() { return GameDataRecord().leveLimt; }

int ConfigDataReaderWriter::GetWeaponCaveLimt() { return GameDataRecord().weaponLimt; }

// Overwrites the same weaponLimt field that GetWeaponCaveLimt reads; leveLimt, behind
// GetWeaponLeveLimt, is a separate limit.
void ConfigDataReaderWriter::SetWeaponCaveLimt(int slots) {
  GameDataRecord().weaponLimt = slots;
  SaveGameData();
}

CraftSkin ConfigDataReaderWriter::GetEquipSkin() { return GameDataRecord().curCraftSkin; }

void ConfigDataReaderWriter::SetEquipSkin(CraftSkin skin) {
  GameDataRecord().curCraftSkin = skin;
  SaveGameData();
}

}  // namespace ng
