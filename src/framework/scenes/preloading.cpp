// The scene loader's list of preloadables, and how a transition waits for them.
#include "framework/localization/languages.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/ui/service_message.h"

namespace Zuv::SceneManagement {
namespace {

using Loadable = std::shared_ptr<ILoadable>;

// Entries stay here after they finish, until the list is cleared as a whole, because their places
// count in the progress.
Slot<std::vector<Loadable>> loadable_list;

// One run through the list: the smoothed progress, and the message that shows a download's size.
class LoadResources {
 public:
  // Searches the list afresh after each loadable, so that one added meanwhile still gets its turn
  // in this run.
  Steps Run() {
    loading_message_ = Localization::Languages::GetLanguage() == Localization::Language::Russian
                           ? " Пожалуйста, подождите, скачивается обновление."
                           : " Please wait, the update is downloading.";
    SceneLoaderBase::LogMessage(fmt::format("Load resources for scene count: {}", loadable_list->size()));
    // Each gets one turn, so that one which never finishes cannot hold the transition.
    std::vector<Loadable> handled;
    const auto waits = [&](const Loadable& each) { return !each->isDone() && std::ranges::count(handled, each) == 0; };
    for (;;) {
      const auto next = std::ranges::find_if(*loadable_list, waits);
      if (next == loadable_list->end()) break;
      // Worked out anew each time, as the list may have changed. With four entries and the third
      // one next, the share is 0.25 and the part done 0.5, so a progress of 0.4 aims at 0.6.
      share_ = 1.f / loadable_list->size();
      done_percent_ = share_ * (next - loadable_list->begin());
      handled.push_back(*next);
      // The coroutine takes its own copy of the pointer, since `next` may become invalid if the
      // list changes while this waits.
      co_await HandleLoadable(*next);
    }
    HandleMessage({});
    // Also drops entries that had their turn without getting done, so they do not hold up the next
    // transition.
    loadable_list->clear();
    SceneLoaderBase::LogMessage("Load resources for scene done!");
  }

 private:
  Steps HandleLoadable(Loadable loadable) {
    SceneLoaderBase::LogMessage("Load resources for scene: " + loadable->identifier());
    Steps steps;
    // Runs one piece of the loadable's work. On failure the steps are emptied, which ends the
    // loops below, and the loadable is disposed in a Try of its own, because Dispose may throw as
    // well.
    const auto attempt = [&](const std::function<void()>& work) {
      if (SceneLoaderBase::Try("Loadable", work)) return;
      steps = {};
      SceneLoaderBase::Try("Loadable", [&] { loadable->Dispose(); });
    };

    attempt([&] { steps = loadable->GetEnumerator(); });
    while (!steps.done()) {
      attempt([&] { steps.Step(); });
      // A condition is polled here, so that progress shows meanwhile and its failure is the loadable's own.
      for (bool waiting = !steps.done(); waiting;) {
        // Read before the attempts, since a failing one empties the steps and there is then no
        // wait to ask about.
        const bool polled = steps.wait().kind == Wait::Kind::Condition;
        attempt([&] { UpdateLoadPercent(loadable->progress()); });
        // A condition is checked again every frame, while another kind of wait is handed on whole,
        // so progress then stands still until it ends.
        co_await (polled || steps.done() ? NextFrame() : steps.wait());
        // Cleared first, so that an exception in the attempt below leaves the loop instead of
        // repeating it.
        waiting = false;
        attempt([&] {
          HandleMessage(loadable->GetProgressBytesString());
          waiting = polled && !steps.done() && steps.wait().holds();
        });
      }
    }
    co_await EndOfFrame();
  }

  void UpdateLoadPercent(float progress) {
    // Moves by no more than the frame's time: a frame of 0.02 s adds at most 0.02, so the way from
    // 0 to 1 takes at least a second. Quick loads can therefore finish before the bar is full.
    load_percent_ = MoveTowards(load_percent_, done_percent_ + progress * share_, Time::delta());
    SceneLoaderBase::ChangeLoadProgress(load_percent_);
  }

  // A download's size, with a plea to wait, at the foot of the screen.
  void HandleMessage(const std::string& progress_bytes) {
    if (progress_bytes.empty()) {
      // Hides the message only if this run has shown it, leaving one from elsewhere alone.
      if (std::exchange(message_shown_, false)) ServiceMessage::Hide();
      return;
    }
    if (!std::exchange(message_shown_, true)) {
      ServiceMessage::Show(loading_message_).SetPosition(TextAlign::Bottom).SetAlligment(TextAlign::TopRight);
    }
    if (const auto& service = ServiceMessage::agent()) service->SetMessage(progress_bytes + loading_message_);
  }

  float load_percent_ = 0, done_percent_ = 0, share_ = 1;
  std::string loading_message_;
  bool message_shown_ = false;
};

}  // namespace

std::vector<Loadable>& SceneLoaderBase::loadables() { return *loadable_list; }

void SceneLoaderBase::AddLoadable(Loadable loadable) {
  // Duplicates are not filtered. An object listed twice is loaded once, because Run remembers what
  // it has handled, but it takes two shares of the progress.
  if (loadable && !loadable->isDone()) loadable_list->push_back(std::move(loadable));
}

void SceneLoaderBase::RemoveLoadable(const Loadable& loadable) {
  // Removal goes by identifier, so other loadables with the same one are dropped and disposed too.
  if (loadable && !loadable->isDone()) RemoveLoadable(loadable->identifier());
}

// Taken by value, since the string may belong to a loadable that is destroyed on removal.
void SceneLoaderBase::RemoveLoadable(std::string identifier) {
  if (identifier.empty()) return;
  // Loops over a copy, which stays valid while entries are erased and keeps each one alive for its
  // Dispose.
  for (const Loadable& each : std::vector(*loadable_list)) {
    if (each->identifier() != identifier) continue;
    std::erase(*loadable_list, each);
    Try("Loadable", [&] { each->Dispose(); });
  }
}

bool SceneLoaderBase::IsResourcesAreWaiting() {
  // Clears only when nothing is pending; otherwise the finished entries stay and count as progress
  // already made.
  if (std::ranges::all_of(*loadable_list, &ILoadable::isDone)) loadable_list->clear();
  return !loadable_list->empty();
}

Steps SceneLoaderBase::LoadResourcesAction() {
  if (IsResourcesAreWaiting()) {
    // Lives in this coroutine's frame, because Run uses its members across every wait.
    LoadResources loader;
    co_await loader.Run();
  } else {
    LogMessage("Not found waiting respurces for target scene");
    co_await NextFrame();
  }
}

}  // namespace Zuv::SceneManagement
