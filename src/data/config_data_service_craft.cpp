// Craft document: one record per skin, ID = CraftSkin value + 1. Every
// operation first checks that the document reaches the skin; getters log and
// return their sentinel, setters do nothing when it does not.
#include "data/config_data_reader_writer.h"
#include "data/document_saves.h"
#include "data/required_record.h"
#include "platform/core/log.h"

namespace ng {
namespace {

// The skin's record, or nullptr when the document holds fewer than skin + 1 records.
CraftConfig* Craft(CraftSkin skin) {
  const int id = static_cast<int>(skin) + 1;
  if (ConfigDataReaderWriter::ConfigCraft->ConfigList.size() < static_cast<size_t>(id)) return nullptr;
  return &RequireByID(*ConfigDataReaderWriter::ConfigCraft, id, "craft document");
}

void SaveCraft() { DocumentSaves::Save(WritableDocument::Craft); }

}  // namespace

bool ConfigDataReaderWriter::GetBelongState(CraftSkin skin) {
  const CraftConfig* record = Craft(skin);
  if (!record) {
    Log::Error("GetBelongState idx 溢出！！！");
    return false;
  }
  return record->isBelong;
}

void ConfigDataReaderWriter::SetBelongState(CraftSkin skin, bool owned) {
  CraftConfig* record = Craft(skin);
  if (!record) return;
  record->isBelong = owned;
  SaveCraft();
}

int ConfigDataReaderWriter::GetSkinPrice(CraftSkin skin) {
  const CraftConfig* record = Craft(skin);
  if (!record) {
    Log::Error("GetSkinPrice idx 溢出！！！");
    return -1;
  }
  return record->price;
}

int ConfigDataReaderWriter::GetSkinLevel(CraftSkin skin) {
  const CraftConfig* record = Craft(skin);
  if (!record) {
    Log::Error("GetSkinLevel idx 溢出！！！");
    return -1;
  }
  return record->level;
}

void ConfigDataReaderWriter::SetSkinLevel(CraftSkin skin, int level) {
  CraftConfig* record = Craft(skin);
  if (!record) return;
  record->level = level;
  SaveCraft();
}

int ConfigDataReaderWriter::GetSkinCave(CraftSkin skin) {
  const CraftConfig* record = Craft(skin);
  if (!record) {
    Log::Error("GetSkinCave idx 溢出！！！");
    return -1;
  }
  return record->curWeaponCave;
}

void ConfigDataReaderWriter::SetSkinCave(CraftSkin skin, int slots) {
  CraftConfig* record = Craft(skin);
  if (!record) return;
  record->curWeaponCave = slots;
  SaveCraft();
}

}  // namespace ng
