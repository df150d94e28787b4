/*
 * Takes a fruit from set-up to merge. Init leaves it static with its handler and physics figures,
 * Fall releases it, and contact reports then gather equal-sized neighbours in waitForCompound. The
 * first such contact starts SettleWait, which marks the group as compounded and passes the shared
 * list to the handler; ResetWait later clears the flags if the fruit is still on the board. The
 * flags compounded and startWait gate these steps, so a change to one of them affects contacts,
 * waits and recovery alike.
 */
#include "game/fruit/Fruit.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/data/GameDataMgr.h"
#include "game/fruit/GameConfig.h"
#include "game/fruit/special/CollectionControl.h"
#include "game/fruit/special/Fragment.h"

namespace lumora {
namespace {

// Compares by address, so two different fruits of equal size or id count as separate entries.
bool Contains(const FruitList& list, const Fruit* fruit) {
    return std::any_of(list.begin(), list.end(), [fruit](const Ref<Fruit>& entry) { return entry.Get() == fruit; });
}

} // namespace

Fruit::Fruit() = default;
Fruit::~Fruit() = default;

// Slow path of Body(), reached when the cached reference yields nothing. A body found here is
// stored for the next call; a missing one is not remembered, so it is searched for again each
// time.
Rigidbody2D* Fruit::FindBody() {
    if (ObjectPtr() != nullptr) m_Body = GetComponent<Rigidbody2D>();
    return m_Body.Get();
}

CircleCollider2D* Fruit::FindCollider() {
    if (ObjectPtr() != nullptr) m_Collider = GetComponent<CircleCollider2D>();
    return m_Collider.Get();
}

// A const call cannot store what it finds, so it searches again until the non-const overload has
// filled m_Collider.
const CircleCollider2D* Fruit::Collider() const {
    if (m_Collider) return m_Collider.Get();
    return ObjectPtr() != nullptr ? GetComponent<CircleCollider2D>() : nullptr;
}

CollectionControl* Fruit::collectionControl() {
    if (!m_collectionControl && ObjectPtr() != nullptr) m_collectionControl = GetComponent<CollectionControl>();
    return m_collectionControl.Get();
}

void Fruit::Awake() {
    // A fruit placed frozen by its template (the first-play layout) starts locked.
    if (freeze) {
        if (Rigidbody2D* body = Body()) body->SetConstraints(RigidbodyConstraints2D::FreezeAll);
    }
    // An empty name means the template has no badge, which is no error; a badge that is already
    // set is kept.
    if (m_FragmentName.empty() || m_Fragment) return;
    if (Object* badge = GetObject().FindDescendant(m_FragmentName)) m_Fragment = badge->GetComponent<special::Fragment>();
    if (!m_Fragment) Log::Error("Fruit:m_Fragment " + m_FragmentName + " == null");
}

void Fruit::Init(CompoundAction onCompoundAction, const FruitSpecialType fruitSpecialType) {
    // Has to come first: Reset clears the handler, puts the kind back to nomal and hides the
    // badge, which would undo the lines below.
    Reset();
    m_FruitSpecialType = fruitSpecialType;
    if (m_FruitSpecialType == FruitSpecialType::Fragment && m_Fragment) m_Fragment->Show();
    m_OnCompoundAction = std::move(onCompoundAction);
    // The size doubles as the index into the per-size tables. When a table is too short for it,
    // the body keeps the figure it had; bounciness and friction are set together or not at all.
    const auto size = static_cast<std::size_t>(m_FruitSeriesType);
    const GameDataManager& data = GameDataManager::Instance();
    if (size < data.fruitGravity.size()) Gravity(data.fruitGravity[size]);
    if (size < data.fruitBounciness.size() && size < data.fruitfriction.size()) {
        Material(data.fruitBounciness[size], data.fruitfriction[size]);
    }
}

// Leaves freeze and the body's constraints alone, so a fruit locked by its template stays locked
// through Init.
void Fruit::Reset() {
    m_fall = false;
    compounded = false;
    startWait = false;
    DisableFruit();
    m_FruitSpecialType = nomal;
    m_OnCompoundAction = nullptr;
    if (m_Fragment && m_Fragment->ObjectPtr() != nullptr) m_Fragment->Hide();
}

void Fruit::Gravity(const float gravity) {
    if (Rigidbody2D* body = Body()) body->SetGravityScale(gravity);
}

void Fruit::Material(const float bounciness, const float friction) {
    Rigidbody2D* body = Body();
    if (body == nullptr || !body->SharedMaterial()) return;
    body->SharedMaterial()->SetBounciness(bounciness);
    body->SharedMaterial()->SetFriction(friction);
}

void Fruit::DisableFruit() {
    if (Rigidbody2D* body = Body()) body->SetBodyType(RigidbodyType2D::Static);
    if (CircleCollider2D* collider = Collider()) collider->SetEnabled(false);
}

void Fruit::EnableFruit() {
    if (Rigidbody2D* body = Body()) body->SetBodyType(RigidbodyType2D::Dynamic);
    if (CircleCollider2D* collider = Collider()) collider->SetEnabled(true);
}

// FruitManager::StartAll reads m_fall after a pause: fruits without it, such as the held one, stay
// static.
void Fruit::Fall() {
    m_fall = true;
    EnableFruit();
}

float Fruit::GetRadiusByScale() const {
    const CircleCollider2D* collider = Collider();
    if (collider == nullptr) {
        Log::Error("Fruit:GetRadiusByScale collider==null id=" + std::to_string(id));
        return 4.0f;
    }
    if (ObjectPtr() == nullptr || GetObject().IsDestroyed()) {
        Log::Error("Fruit:GetRadiusByScale gameObject==null id=" + std::to_string(id));
        return 4.0f;
    }
    // Takes the object's own x scale, not that of its parents. Scale 0.5 and radius 2 give 1.0,
    // and the added tenth makes 1.1.
    const float scaled = GetObject().LocalScale().x * collider->Radius();
    return scaled + scaled / 10.0f;
}

float Fruit::TopY() {
    const Object& object = GetObject();
    const Rigidbody2D* body = Body();
    // Only a body asleep in the world rests; the object's own pose is the key
    // (fruits sit under the board's world object, which does not move).
    const bool resting = body != nullptr && body->BodyType() != RigidbodyType2D::Static && !body->IsAwake();
    // The stamp changes with every change of the local position, rotation,
    // scale or parent.
    const std::uint64_t stamp = object.TransformStamp();
    if (resting && m_Top.valid && m_Top.stamp == stamp) return m_Top.top;
    // The extents of a circle's bounds are equal in x and y, so x serves as the height above the
    // centre.
    const float top = object.Position().y + Collider()->Bounds().Extents().x;
    // A figure taken while the body is awake or static is stored as invalid, so the first call
    // after it falls asleep measures once more.
    m_Top = {resting, stamp, top};
    return top;
}

// Locks movement but leaves the collider on and the merge flags alone, so a frozen fruit still
// holds up others and can still merge.
void Fruit::OnFreeze() {
    Log::Info(FruitSeriesTypeName(m_FruitSeriesType) + " 冻上了，but 带碰撞");
    freeze = true;
    if (Rigidbody2D* body = Body()) body->SetConstraints(RigidbodyConstraints2D::FreezeAll);
}

void Fruit::Unfreeze() {
    if (!freeze) return;
    freeze = false;
    if (Rigidbody2D* body = Body()) body->SetConstraints(RigidbodyConstraints2D::None);
}

void Fruit::ResetCompound() {
    // After a merge the fruit is usually gone by now, so this is the normal way out, not an error.
    if (ObjectPtr() == nullptr || IsDestroyed() || GetObject().IsDestroyed() || !GetObject().ActiveInHierarchy()) return;
    // Sleeping bodies hear no stay reports: the fruit wakes so that an equal
    // neighbour it still touches asks for the merge again.
    if ((compounded || startWait) && Body() != nullptr) Body()->WakeUp();
    if (compounded) {
        compounded = false;
        Log::Error("本该合成，但 未合成 id=" + std::to_string(id) + "，compounded==true，重置 compounded");
    }
    if (startWait) {
        startWait = false;
        Log::Error("本该合成，但 未合成 id=" + std::to_string(id) + "，cstartWait ==true，重置 startWait");
    }
}

void Fruit::OnCollisionEnter2D(const Collision2D& collision) { OnCompoundContact(collision); }
// Stay reports matter as much as enter: fruits that never part send no second enter, so a failed
// merge can be asked for again only from here.
void Fruit::OnCollisionStay2D(const Collision2D& collision) { OnCompoundContact(collision); }

void Fruit::OnCompoundContact(const Collision2D& collision) {
    if (compounded || m_FruitSeriesType == Eleven_11) return;
    if (collision.gameObject == nullptr) return;
    Fruit* other = collision.gameObject->GetComponent<Fruit>();
    if (other == nullptr || other == this || other->m_FruitSeriesType != m_FruitSeriesType) return;
    MeetEqual(*other);
}

// Apart from the checks above: nearly every report is about a fruit of another
// size, and this part's registers cost that common case its entry and exit.
[[gnu::noinline]] void Fruit::MeetEqual(Fruit& other) {
    // The neighbour goes in before this fruit: A touching B gives {B, A}, and a later touch with C
    // gives {B, A, C}. Equal fruits met during the wait still join, but start no second wait.
    if (!Contains(*waitForCompound, &other)) waitForCompound->emplace_back(&other);
    if (!Contains(*waitForCompound, this)) waitForCompound->emplace_back(this);
    if (startWait) return;
    StartRoutine(SettleWait());
}

Routine Fruit::SettleWait() {
    startWait = true;
    co_await WaitSeconds{GameConfig::WAIT_COMPOUND_TIME};
    // Touching fruits A and B can both be waiting, with lists {B, A} and {A, B}. Whichever
    // finishes first marks both, so the other stops here and the pair is handed over once.
    if (!m_OnCompoundAction || compounded) co_return;
    for (const Ref<Fruit>& fruit : *waitForCompound) {
        if (fruit) fruit->compounded = true;
    }
    // Copy first: the handler may end this fruit (and its handler) at once.
    const CompoundAction handler = m_OnCompoundAction;
    // Started ahead of the handler, since afterwards this fruit may no longer exist to start it.
    StartRoutine(ResetWait());
    handler(waitForCompound);
}

Routine Fruit::ResetWait() {
    co_await WaitSeconds{GameConfig::RESET_COMPOUND_TIME};
    ResetCompound();
}

} // namespace lumora
