// The scene loader's list of offers, and how it asks them.
#include "framework/scenes/scene_loader_base.h"

namespace Zuv::SceneManagement {
namespace {

using Offer = std::shared_ptr<ISceneOffer>;

// The offers stay sorted by rising priority. suspended_scene is the target that an offer has
// displaced, and previous_scene the last scene left that belongs to no listed offer.
struct State {
  std::vector<Offer> offers;
  bool initialized = false;
  std::string suspended_scene;
  std::string previous_scene{SceneLoaderBase::none_scene};
};

Slot<State> state;

void LogOffer(const ISceneOffer& offer, std::string_view message) {
  SceneLoaderBase::LogMessage(fmt::format("{}{}:{}", message, ClassName(typeid(offer)), offer.OfferScene()));
}

void InsertByPriority(Offer offer) {
  // A new offer goes behind those of equal priority. As AskOffers starts from the back, the one
  // added last is asked first among equals.
  const auto place = std::ranges::upper_bound(state->offers, offer->priority(), {}, &ISceneOffer::priority);
  state->offers.insert(place, std::move(offer));
}

// The first answer that matters, from the highest priority down.
OfferReply AskOffers(const std::string& current_scene, const std::string& target_scene) {
  // Works on a copy, since an offer may change the list from within TryShow, and invalid ones are
  // erased during the loop. The copy also keeps an erased offer alive until the loop is over.
  const std::vector<Offer> offers = state->offers;
  for (auto each = offers.rbegin(); each != offers.rend(); ++each) {
    ISceneOffer& offer = **each;
    // Stays Skipped when the offer throws, so the next one gets its turn.
    OfferReply reply = OfferReply::Skipped;
    SceneLoaderBase::Try("offer", [&] {
      if (offer.IsValid()) {
        reply = offer.TryShow(current_scene, target_scene);
      } else {
        LogOffer(offer, "Check Scene Offers removed invalid: ");
        std::erase(state->offers, *each);
      }
    });
    if (reply == OfferReply::ShownNoAds) {
      LogOffer(offer, fmt::format("Scene Offer redirect to {}: ", SceneLoaderBase::GetTargetSceneName()));
      return reply;
    }
    if (reply == OfferReply::ShowWithAds) {
      LogOffer(offer, "Scene Offer Shown with Ads: ");
      return reply;
    }
  }
  SceneLoaderBase::LogMessage("All Offers are checked and skipped");
  return OfferReply::Skipped;
}

}  // namespace

std::vector<Offer>& SceneLoaderBase::offers() {
  // The flag is set before the offers are made, so a maker that comes back here gets the list as
  // it stands instead of starting the creation again.
  if (std::exchange(state->initialized, true)) return state->offers;
  for (const auto make : *automatic_offers_) {
    Try("create offer", [&] {
      // Each maker has its own Try, so one that throws costs only its own offer.
      if (Offer offer = make(); !offer->IsEmpty()) InsertByPriority(std::move(offer));
    });
  }
  if (!state->offers.empty()) LogMessage(fmt::format("Initialize Scene Offers count: {}", state->offers.size()));
  return state->offers;
}

void SceneLoaderBase::AddOffer(Offer offer) {
  // Going through offers() creates the automatic offers first, so the duplicate check covers them
  // too.
  if (offer->IsEmpty() || std::ranges::count(offers(), offer) > 0) return;
  LogOffer(*offer, "Add Scene Offer: ");
  InsertByPriority(std::move(offer));
}

void SceneLoaderBase::RemoveOffer(Offer offer) {
  // Until offers() has run, the list is empty, and there is no need to create the automatic offers
  // just to remove one.
  if (!offer || !state->initialized) return;
  LogOffer(*offer, "Remove Scene Offer: ");
  std::erase(state->offers, offer);
}

OfferReply SceneLoaderBase::CheckAllOffers(const std::string& current_scene, std::string target_scene) {
  LogMessage(offers().empty() ? "Check Scene Offers skipped, offers not found"
                              : fmt::format("Check Scene Offers found: {}", offers().size()));
  const OfferReply reply = AskOffers(current_scene, target_scene);
  // Any reply other than ShownNoAds clears the name, so an old redirect does not linger.
  state->suspended_scene = reply == OfferReply::ShownNoAds ? target_scene : "";
  // An offer's own scene is passed over: going from a menu through an offer scene to a game, the
  // previous scene remains the menu.
  if (std::ranges::count(offers(), current_scene, &ISceneOffer::OfferScene) == 0) state->previous_scene = current_scene;
  return reply;
}

std::string SceneLoaderBase::GetSuspendedSceneName() { return state->suspended_scene; }

std::string SceneLoaderBase::GetPreviousSceneName() { return state->previous_scene; }

}  // namespace Zuv::SceneManagement
