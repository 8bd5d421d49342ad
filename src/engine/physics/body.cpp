/*
 * Moves objects by way of a Box2D world. StepAll builds the bodies that are missing, takes over
 * moves made to their objects, adds the lift of water and then steps the world once for all.
 * OnFrame writes the result back to dynamic objects. Both rely on shown_, the position last agreed
 * with the object: if the object is elsewhere, something else has moved it.
 */
#include "engine/physics/body.h"

#include <box2d/box2d.h>

#include <glm/common.hpp>

#include "engine/core/clock.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/water.h"
#include "engine/scene/roster.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8, kPositionIterations = 3;
// The least width and height of a shape, so that a flat collider still has an area.
constexpr float kThinnest = 0.02f;
// Scripts and cameras see where a body is in this frame.
constexpr int kBeforeScripts = -100;

// Shared with the bodies, so that it outlasts them.
struct World {
  std::shared_ptr<b2World> box2d = std::make_shared<b2World>(b2Vec2(0, -Body::kGravity));
};
Slot<World> world;

Vec2 ToVec2(b2Vec2 v) { return {v.x, v.y}; }

b2BodyType TypeOfKind(Body::Kind kind) {
  if (kind == Body::Kind::Dynamic) return b2_dynamicBody;
  return kind == Body::Kind::Kinematic ? b2_kinematicBody : b2_staticBody;
}

b2Filter FilterOfKind(Body::Kind kind) {
  constexpr uint16 kMoving = 1, kFixed = 2;
  b2Filter filter;
  // Two shapes collide only if the mask of each holds the category of the other. Moving ones have
  // category 1 and mask 2, so two of them give 1 & 2 = 0 and pass through each other. Kinematic
  // bodies count as moving.
  filter.categoryBits = kind == Body::Kind::Fixed ? kFixed : kMoving;
  filter.maskBits = kind == Body::Kind::Fixed ? kMoving : kFixed;
  return filter;
}

}  // namespace

void Body::Describe(Schema<Body>& schema) {
  schema.Field("kind", &Body::kind_);
  schema.Field("density", &Body::density_);
  schema.ExecutionOrder(kBeforeScripts);
}

void Body::set_kind(Kind kind) {
  // A body of another kind is dropped here, and the next step builds it anew, with its velocity at
  // zero.
  if (std::exchange(kind_, kind) != kind) body_.reset();
}

Vec2 Body::velocity() const { return body_ ? ToVec2(body_->GetLinearVelocity()) : Vec2(0); }

void Body::OnEnabled() { Roster<Body>::Join(*this); }

void Body::OnDisabled() {
  Roster<Body>::Leave(*this);
  body_.reset();
}

// Steps and frames do not come at the same rate, so the object is shown between the last two steps.
void Body::OnFrame() {
  if (!body_ || kind_ != Kind::Dynamic) return;
  // Must come before the object is placed, which would overwrite a move made by a script.
  FollowObject();
  // With steps at x = 2 and x = 3 and a fraction of 0.25, the object is shown at 2.25.
  object().set_xy(Lerp(previous_, ToVec2(body_->GetPosition()), Time::fixed_fraction()));
  shown_ = object().xy();
}

void Body::StepAll() {
  bool any = false;
  Roster<Body>::ForEach([&](Body& body) {
    any = true;
    if (!body.body_) body.Build();
    body.FollowObject();
    // Taken after a move of the object and before the step, so that it is where this step starts.
    body.previous_ = ToVec2(body.body_->GetPosition());
    if (body.kind_ == Kind::Dynamic) body.Float();
  });
  if (any) world->box2d->Step(Time::kFixedStep, kVelocityIterations, kPositionIterations);
}

void Body::Build() {
  previous_ = shown_ = object().xy();
  const Ref<BoxCollider> collider = Get<BoxCollider>();
  const Rect bounds = collider ? object().placement().Bounds(collider->box()) : Rect::Around(shown_, Vec2(1));
  // Kept relative to the object's position, as the fixture and Float need it.
  shape_ = Rect::Around(bounds.center() - shown_, glm::max(bounds.size(), Vec2(kThinnest)));

  b2BodyDef definition;
  definition.type = TypeOfKind(kind_);
  definition.position.Set(shown_.x, shown_.y);
  definition.fixedRotation = true;
  definition.allowSleep = false;
  body_ = {world->box2d->CreateBody(&definition), [home = world->box2d](b2Body* body) { home->DestroyBody(body); }};

  b2PolygonShape polygon;
  polygon.SetAsBox(shape_.width / 2, shape_.height / 2, {shape_.center().x, shape_.center().y}, 0);
  b2FixtureDef fixture;
  fixture.shape = &polygon;
  fixture.density = density_;
  fixture.filter = FilterOfKind(kind_);
  body_->CreateFixture(&fixture);
}

void Body::FollowObject() {
  if (object().xy() == shown_) return;
  // Resetting previous_ as well makes the object jump to its new place instead of sliding there.
  // The body keeps its velocity.
  previous_ = shown_ = object().xy();
  body_->SetTransform({shown_.x, shown_.y}, 0);
}

void Body::Float() {
  const Rect bounds = Rect::Around(ToVec2(body_->GetPosition()) + shape_.center(), shape_.size());
  Ref<Water> around;
  float sunk = 0;
  Roster<Water>::ForEach([&](Water& water) {
    // Where waters overlap, only the one that covers the largest share of the body counts.
    if (const float share = water.SunkShare(bounds); share > sunk) {
      around = water;
      sunk = share;
    }
  });
  const bool was_wet = std::exchange(wet_, sunk > 0);
  // Set at every step, since the damping would otherwise stay on after the body has left the
  // water.
  body_->SetLinearDamping(around ? around->drag() * sunk : 0);
  if (!around) return;
  // A unit square half sunk in water of density 2 displaces a mass of 1, just enough to carry a
  // body of density 1.
  const float displaced_mass = around->density() * sunk * bounds.width * bounds.height;
  body_->ApplyForceToCenter({0, displaced_mass * kGravity}, true);
  // Only the step that takes the body from dry to wet makes a splash. Falling gives a positive
  // speed.
  if (!was_wet) around->Splash(bounds.center().x, -velocity().y);
}

}  // namespace engine
