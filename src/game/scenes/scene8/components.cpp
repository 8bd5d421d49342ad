/*
 * Registers the buffet's component types with the catalog in one call, so the scene loader can
 * create them by type.
 */
#include "game/scenes/scene8/components.h"

#include "game/scenes/scene8/buffet.h"
#include "game/scenes/scene8/buffet_tray.h"
#include "game/scenes/scene8/difficulty_panel.h"
#include "game/scenes/scene8/roadside_table.h"
#include "game/scenes/scene8/table_view.h"

void RegisterScene8(Catalog& catalog) {
  catalog.Add<Scene8, Scene8_Podnos, Scene8_FoodTable, Scene8_Table, Scene8_Food, Scene8_DifficultyPanel>();
}
