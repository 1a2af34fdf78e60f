#include "flow/game_statics.h"

#include "combat/combat_statics.h"
#include "data/config_data_reader_writer.h"
#include "flow/flow_statics.h"
#include "frontend/frontend_statics.h"
#include "hangar/hangar_statics.h"
#include "levels/levels_statics.h"
#include "online/online_statics.h"

namespace ng {

// From the top of the game down: the subsystems reach the data service, never
// the other way round.
void ResetGameStatics() {
  flow::ResetStatics();
  hangar::ResetStatics();
  levels::ResetStatics();
  combat::ResetStatics();
  frontend::ResetStatics();
  online::ResetStatics();
  ConfigDataReaderWriter::ResetForTests();
}

}  // namespace ng
