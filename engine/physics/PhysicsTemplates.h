#pragma once
// Physics components by name for object templates:
//   {"type": "Rigidbody2D", "bodyType": "Static", "gravityScale": 4.5,
//    "constraints": ["FreezePositionX", "FreezeRotation"] (or "FreezeAll"),
//    "mass": 1, "useAutoMass": false, "material": "Fruit"}
//   {"type": "CircleCollider2D", "radius": 0.5, "offset": [0, 0], "enabled": false}
//   {"type": "BoxCollider2D", "size": [10, 1], "offset": [0, 0]}
// A material is a name (one shared material per name) or
// {"name": "Fruit", "bounciness": 0.33, "friction": 0.15} (values applied to
// the named material; without a name the material is the component's own).
// Colliders also read "density" and "material". Bad values keep the default
// with an error line.
namespace lumora {

void RegisterPhysicsComponents();

} // namespace lumora
