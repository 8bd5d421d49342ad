#pragma once

#include "engine/scene/bound_action.h"
#include "framework/ui/external_links_manager.h"
#include "framework/ui/pointer_click.h"

namespace Zuv {

// A control that opens an address outside the game: `URL`, or on iOS `overrideForIOS` when that is set. It is hidden
// where there is nothing to open.
class OpenURL : public PointerClickBase {
 public:
  static void Describe(Schema<OpenURL>& schema);
  void OnCreated() override;
  void Click(const PointerEvent& eventData = {}) override;
  std::string GetURL() const;

  std::string URL;
  std::string overrideForIOS;
};

// A control that opens the privacy policy, or the terms of use, from the project settings. Hidden when that page is
// not set.
class OpenPolicyURL : public PointerClickBase {
 public:
  static void Describe(Schema<OpenPolicyURL>& schema);
  void OnCreated() override;
  void Click(const PointerEvent& eventData = {}) override;
  std::string GetURL() const;

  bool openTermsOfUse = false;
};

// Something that leads out of the game and hides under any dialogue, by the actions wired to its two events.
class ExternalLinkComponent : public Component, public IExternalLinkView {
 public:
  static void Describe(Schema<ExternalLinkComponent>& schema);
  void OnEnabled() override { CreateLink(); }
  void OnDisabled() override { DestroyLink(); }
  bool IsStatic() const override { return is_static; }
  void Show(bool param) override;
  void CreateLink() { ExternalLinksManager::AddLink(this); }
  void DestroyLink() { ExternalLinksManager::DeleteLink(this); }

  bool is_static = false;
  BoundActions OnExternalLinkHide, OnExternalLinkShow;
};

}  // namespace Zuv
