#pragma once
// A fruit on the board: one rigid body with one circle collider, a size and
// a special kind. It notices touching fruits of its own size, waits a short
// settle time and hands the group to its merge handler (the fruit manager).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/base/FruitTypes.h"

namespace lumora {

class Rigidbody2D;
class CircleCollider2D;
class CollectionControl;
class Fruit;
namespace special {
class Fragment;
}

// A group of touching fruits of one size, in order of first contact. Shared so
// that the merge queue holds the requesting fruit's own list, not a copy, and
// stays valid after that fruit is gone.
using FruitList = std::vector<Ref<Fruit>>;
using FruitListPtr = std::shared_ptr<FruitList>;

class Fruit : public Component {
public:
    using CompoundAction = std::function<void(const FruitListPtr&)>;

    Fruit();
    ~Fruit() override;

    // Size class, set in the template.
    FruitSeriesType m_FruitSeriesType = One_1;
    FruitSpecialType m_FruitSpecialType = nomal;
    std::int32_t id = 0;
    bool freeze = false;
    // The badge child, set in the template; may be absent.
    Ref<special::Fragment> m_Fragment;
    // Name of the badge child as the template gives it; resolved when the fruit wakes.
    std::string m_FragmentName;
    CompoundAction m_OnCompoundAction;
    bool m_fall = false;
    bool compounded = false;
    bool startWait = false;
    // Never cleared during the fruit's life.
    const FruitListPtr waitForCompound = std::make_shared<FruitList>();

    [[nodiscard]] FruitSeriesType FruitType() const { return m_FruitSeriesType; }
    [[nodiscard]] FruitSpecialType M_FruitSpecialType() const { return m_FruitSpecialType; }
    [[nodiscard]] bool M_fall() const { return m_fall; }
    // The fly-away animator on the same object, found on first use.
    [[nodiscard]] CollectionControl* collectionControl();
    // Body and collider on the same object, found on first use. Inline with
    // one look at the reference: the judge asks for both on every fruit in
    // every frame.
    [[nodiscard]] Rigidbody2D* Body() {
        if (Rigidbody2D* body = m_Body.Get()) return body;
        return FindBody();
    }
    [[nodiscard]] CircleCollider2D* Collider() {
        if (CircleCollider2D* collider = m_Collider.Get()) return collider;
        return FindCollider();
    }
    [[nodiscard]] const CircleCollider2D* Collider() const;

    void Init(CompoundAction onCompoundAction, FruitSpecialType fruitSpecialType);
    void Reset();
    void Gravity(float gravity);
    void Material(float bounciness, float friction);
    // Static body, collider off: neither moves nor touches anything.
    void DisableFruit();
    // Dynamic body, collider on.
    void EnableFruit();
    void Fall();
    // World height of the top of the collider (the collider must exist). A
    // sleeping fruit that nothing has moved answers its last figure: the judge
    // asks every frame, and a resting pile would otherwise cost a world
    // transform per fruit.
    [[nodiscard]] float TopY();
    // The next TopY answers the kept figure, unless the fruit moves or its body wakes.
    [[nodiscard]] bool TopKept() const { return m_Top.valid; }
    // Scaled collider radius plus 10 %; 4 with an error line when collider or object is missing.
    [[nodiscard]] float GetRadiusByScale() const;
    void OnFreeze();
    void Unfreeze();
    // Clears merge flags left by a request that led to no merge.
    void ResetCompound();

    void Awake() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnCollisionStay2D(const Collision2D& collision) override;

private:
    Rigidbody2D* FindBody();
    CircleCollider2D* FindCollider();
    void OnCompoundContact(const Collision2D& collision);
    void MeetEqual(Fruit& other);
    Routine SettleWait();
    Routine ResetWait();

    Ref<Rigidbody2D> m_Body;
    Ref<CircleCollider2D> m_Collider;
    Ref<CollectionControl> m_collectionControl;
    struct TopCache {
        bool valid = false;
        std::uint64_t stamp = 0; // the object's transform stamp
        float top = 0.0f;
    };
    TopCache m_Top;
};

} // namespace lumora
