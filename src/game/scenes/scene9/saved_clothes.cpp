#include "game/scenes/scene9/saved_clothes.h"

#include "engine/storage/preferences.h"

namespace {

// A garment is saved under the wearer's type and the part, as "zUnaBody".
std::string SavedGarment(PlayerType wearer, std::string_view part) {
  return Preferences::GetString(fmt::format("{}{}", EnumName(wearer), part));
}

}  // namespace

void WearSavedClothes(const Ref<PlayerController>& member, SavedGarments garments) {
  // The dress-up room's clothing component fits garments onto its slots. Until a member carries one, it wears its
  // own outfit; what was saved stays saved for the scenes that can fit it.
  const std::array<std::pair<bool, std::string_view>, 4> parts{
      {{garments.body, "Body"}, {garments.head, "Head"}, {garments.hands, "Hand"}, {garments.legs, "Leg"}}};
  for (const auto& [wanted, part] : parts) {
    if (wanted && !SavedGarment(member->playerType, part).empty()) {
      Log::Info("{} keeps its own outfit for the {}: nothing here can fit a garment yet", member->name(), part);
    }
  }
}
