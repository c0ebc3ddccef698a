/*
 * Keeps a Bullet body in step with a RigidBody and its object. Changes are only noted, and Update
 * works them off: it takes over a pose written to the object, then rebuilds shape and mass if
 * needed. BeforeStep applies forces, gravity and drag, AfterStep reads the result back, and
 * ShowPose hands it to the object. Of the four poses, previous and current belong to the last two
 * steps, written is what ShowPose last set, and shown is what the object then reported.
 */
#include "engine/physics/bullet/BodyProxy.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr float restingSpeed = 0.15f;
constexpr float restingSpin = 0.2f;

// Stands in while a body has no collider; it touches nothing.
btSphereShape& Placeholder() {
    // Never deleted, so it outlives any body that is destroyed while the program shuts down.
    static btSphereShape& sphere = *new btSphereShape(0.5f);
    return sphere;
}

Vector3 Freedom(AxisLocks aLocks) {
    return {aLocks.x ? 0.0f : 1.0f, aLocks.y ? 0.0f : 1.0f, aLocks.z ? 0.0f : 1.0f};
}

}  // namespace

BodyProxy::BodyProxy(RigidBody& anOwner) : owner(anOwner), rigid(1.0f, nullptr, &Placeholder()) {
    rigid.setUserPointer(&solid);
    rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);  // also leaves out the gyroscopic force
    rigid.setSleepingThresholds(restingSpeed, restingSpin);
}

void BodyProxy::Enter() {
    // Has to come before NoteChanged, since Note passes over a body that has not entered.
    entered = true;
    previous = current = written = shown = {owner.Object().Position(), owner.Object().Rotation()};
    PhysicsWorld::Get().bodies.push_back(this);
    NoteChanged();
}

void BodyProxy::Leave() {
    Withdraw();
    entered = false;
    acceleration = spinAcceleration = Vector3::zero;
    solid.colliders.clear();
    std::erase(PhysicsWorld::Get().bodies, this);
}

void BodyProxy::Adopt(ColliderProxy& aCollider) {
    solid.colliders.push_back(&aCollider);
    NoteChanged();
}

void BodyProxy::Release(ColliderProxy& aCollider) {
    if (std::erase(solid.colliders, &aCollider)) NoteChanged();
}

void BodyProxy::Note() {
    // A body is listed once until Update clears the mark. While it is out, the mark is not
    // touched.
    if (entered && !std::exchange(noted, true)) PhysicsWorld::Get().notedBodies.emplace_back(owner);
}

void BodyProxy::NoteMoved() {
    // ShowPose's own write comes back through here and must not count as a teleport.
    if (!writing) Note();
}

void BodyProxy::NoteChanged() {
    changed = true;
    Note();
}

void BodyProxy::Update() {
    // Cleared even when the body has left, or Note would refuse to list it after its return.
    noted = false;
    if (!entered) return;
    FollowObject();
    if (std::exchange(changed, false)) Rebuild();
}

// Only what was written counts: turning an interpolated body must not drag it back to the position shown.
void BodyProxy::FollowObject() {
    const Pose pose{owner.Object().Position(), owner.Object().Rotation()};
    if (pose == shown) return;
    // Position and rotation are compared apart. If 1.5 is shown between 1 and 2 and only the
    // rotation is written, current stays at 2. Setting previous as well keeps interpolation from
    // sweeping across the jump.
    if (pose.position != shown.position)
        previous.position = current.position = written.position = pose.position;
    if (pose.rotation != shown.rotation)
        previous.rotation = current.rotation = written.rotation = pose.rotation;
    shown = pose;
    Teleport();
    // Without a broadphase handle the body is not in Bullet's world, and there is no box to
    // refresh.
    if (!rigid.getBroadphaseHandle()) return;
    PhysicsWorld::Get().simulation.updateSingleAabb(&rigid);
    free ? Wake() : PhysicsWorld::Get().WakeAround(rigid);
}

void BodyProxy::Teleport() {
    // Bullet places a body by its centre of mass, not by the object's origin.
    rigid.setCenterOfMassTransform(ToBullet(WorldCenter(), current.rotation));
}

void BodyProxy::Withdraw() {
    free = false;
    if (!rigid.getBroadphaseHandle()) return;
    // Comes before the removal, or a sleeper resting on this body could stay hanging in the air.
    PhysicsWorld::Get().WakeAround(rigid);
    PhysicsWorld::Get().simulation.removeRigidBody(&rigid);
}

void BodyProxy::Rebuild() {
    // The body is taken out first because Bullet sorts it by shape, group and mask when it is
    // added.
    Withdraw();
    BuildShape();

    // Bullet's solver gives way to a heavy body even where an axis is locked, so a body that cannot move at
    // all is made immovable in earnest.
    const Vector3 moves = Freedom(owner.positionLocks);
    const Vector3 turns = Freedom(owner.rotationLocks);
    free = !owner.isKinematic && moves + turns != Vector3::zero;

    btVector3 inertia(0.0f, 0.0f, 0.0f);
    // Bullet takes a compound's inertia from its bounding box: a sphere of mass 10 and radius 1
    // would get about 6.7 instead of 4. A lone collider on the body's own object is therefore
    // asked directly.
    const bool isSimple = shapes.size() == 1 && &solid.colliders[0]->collider.Object() == &owner.Object();
    if (free)
        (isSimple ? shapes[0]->Solid() : *rigid.getCollisionShape())
            .calculateLocalInertia(owner.mass, inertia);
    rigid.setMassProps(free ? owner.mass : 0.0f, inertia);
    rigid.setLinearFactor(ToBullet(moves));
    rigid.setAngularFactor(ToBullet(turns));
    rigid.setCollisionFlags(rigid.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    Teleport();
    rigid.forceActivationState(free ? ACTIVE_TAG : ISLAND_SLEEPING);
    rigid.setDeactivationTime(0.0f);
    // Writing the velocities back through the locks stops motion on a newly locked axis. A body
    // that is not free loses all of it.
    SetVelocity(free ? FromBullet(rigid.getLinearVelocity()) : Vector3::zero);
    SetSpin(free ? FromBullet(rigid.getAngularVelocity()) : Vector3::zero);

    const int group = free ? PhysicsWorld::freeGroup : PhysicsWorld::fixedGroup;
    const int meets = PhysicsWorld::freeGroup | (free ? PhysicsWorld::fixedGroup : 0);
    // A body without shapes meets nothing but stays in the world, so it still falls. Two fixed
    // bodies never meet each other.
    PhysicsWorld::Get().simulation.addRigidBody(&rigid, group, shapes.empty() ? 0 : meets);
}

void BodyProxy::BuildShape() {
    compound = std::make_unique<btCompoundShape>(false, static_cast<int>(solid.colliders.size()));
    shapes.clear();
    for (const ColliderProxy* collider : solid.colliders) {
        // Shares ownership, as the compound holds only plain pointers to the shapes.
        shapes.push_back(collider->shape);
        compound->addChildShape(collider->placeInBody, &collider->shape->Solid());
    }
    rigid.setCollisionShape(shapes.empty() ? static_cast<btCollisionShape*>(&Placeholder()) : compound.get());

    btVector3 lowest, highest;
    rigid.getCollisionShape()->getAabb(btTransform::getIdentity(), lowest, highest);
    const btVector3 size = highest - lowest;
    // Half the thinnest side: 0.5 for a box of 4 by 1 by 2. StopShortOfWalls measures by it.
    innerRadius = 0.5f * size[size.minAxis()];
    center = chosenCenter.value_or(FromBullet((lowest + highest) * 0.5f));
    for (int i = 0; i < compound->getNumChildShapes(); ++i) {
        btTransform place = compound->getChildTransform(i);
        // Shifts the children so that the compound's origin is the centre of mass; WorldCenter
        // adds the same offset back.
        place.getOrigin() -= ToBullet(center);
        compound->updateChildTransform(i, place);
    }
}

void BodyProxy::Wake() {
    if (free) rigid.activate(true);
}

void BodyProxy::SetVelocity(Vector3 aVelocity) {
    rigid.setLinearVelocity(ToBullet(Scale(aVelocity, Freedom(owner.positionLocks))));
}

void BodyProxy::SetSpin(Vector3 aSpin) {
    rigid.setAngularVelocity(ToBullet(Scale(aSpin, Freedom(owner.rotationLocks))));
}

Vector3 BodyProxy::SpinFrom(Vector3 anAngularImpulse) const {
    return FromBullet(rigid.getInvInertiaTensorWorld() * ToBullet(anAngularImpulse));
}

Vector3 BodyProxy::WorldCenter() const {
    return current.position + current.rotation * center;
}

void BodyProxy::BeforeStep(float aStep) {
    previous = current;
    // Emptied even if the body sleeps or is fixed, so that no force is left over for a later step.
    const Vector3 pull =
        std::exchange(acceleration, {}) + (owner.useGravity ? PhysicsWorld::Get().gravity : Vector3::zero);
    const Vector3 twist = std::exchange(spinAcceleration, {});
    if (free && rigid.isActive()) {
        // A drag of 0.5 over a step of 0.02 leaves 0.99 of the velocity. The clamp stops a large
        // drag at zero, where it would otherwise reverse the motion.
        SetVelocity((FromBullet(rigid.getLinearVelocity()) + pull * aStep) *
                    Clamp01(1.0f - owner.drag * aStep));
        const Vector3 spin = (FromBullet(rigid.getAngularVelocity()) + twist * aStep) *
                             Clamp01(1.0f - owner.angularDrag * aStep);
        SetSpin(ClampLength(spin, owner.maxAngularVelocity));
    }
    velocityBeforeSolver = FromBullet(rigid.getLinearVelocity());
}

void BodyProxy::AfterStep() {
    // A sleeping body keeps current, which BeforeStep copied to previous, so interpolation stands
    // still.
    if (!free || !rigid.isActive()) return;
    // Must precede the reading of the pose below, which it may correct.
    StopShortOfWalls();
    const btTransform& pose = rigid.getWorldTransform();
    current.rotation = FromBullet(pose.getRotation());
    current.position = FromBullet(pose.getOrigin()) - current.rotation * center;
}

// A body whose centre passed through a surface within one step is put back just in front of it, still
// touching, so that the next step has a contact to solve. Every body is kept out of the fixed world this way;
// continuous collision extends it to other bodies.
void BodyProxy::StopShortOfWalls() {
    // Still the centre from before the step, as AfterStep has not yet written current.
    const Vector3 from = WorldCenter();
    const Vector3 travel = FromBullet(rigid.getWorldTransform().getOrigin()) - from;
    // Spares slow bodies the ray: with an inner radius of 0.5, travel below 0.25 is let through.
    if (solid.colliders.empty() || travel.Length() < 0.5f * innerRadius) return;
    PhysicsWorld& world = PhysicsWorld::Get();
    const ColliderProxy& first = *solid.colliders[0];
    const RayHit hit = world.Nearest(
        {from, travel}, travel.Length(), world.layerMatrix[first.layer], [&](const ColliderProxy& anOther) {
            return (!anOther.body || (owner.continuousCollision && anOther.body != &owner)) &&
                   first.Interacts(anOther);
        });
    // With that radius the centre ends 0.25 in front of the surface, nearer than half the thinnest
    // side.
    if (hit) rigid.getWorldTransform().setOrigin(ToBullet(hit.point + hit.normal * (0.5f * innerRadius)));
}

void BodyProxy::ShowPose(float aBlend) {
    const bool between = owner.interpolate && aBlend < 1.0f && previous != current;
    const Pose pose = between ? Pose{Lerp(previous.position, current.position, aBlend),
                                     Lerp(previous.rotation, current.rotation, aBlend)}
                              : current;
    // A body at rest is not written again and sets off no pose changes.
    if (pose == written) return;
    written = pose;
    SceneObject& object = owner.Object();
    writing = true;
    object.SetPose(pose.position, pose.rotation);
    writing = false;
    // Read back, not copied, since passing through a parent's transform may round the numbers.
    // FollowObject would take the difference for a new pose.
    shown = {object.Position(), object.Rotation()};
}
