#pragma once
// Registers the template components of special fruits and of the first-play
// guide.
//
// "CollectionControl" — the fly-away animator, on every fruit template:
//     "effectObj"       name of the object (the template root or a descendant)
//                       shown only during the flight; absent: no effect
//     "timeToCentre"    seconds from the fruit's place to the centre (0.5)
//     "timeCentreWait"  seconds of the pause at the centre (0.3)
//     "timeToCollect"   seconds from the centre to the target (0.6)
//     "centre"          [x, y] or [x, y, z] world point of the pause ([0, 0, 0])
//     "minScale"        a number or [x, y] / [x, y, z], end scale (0.1)
//   Start the effect object inactive: the animator shows it during the flight.
// "Fragment" — the fragment badge, on the badge child of a fruit (the child
//     that the fruit's "m_Fragment" names); no properties. Start it inactive:
//     the fruit shows it on fragment fruits.
// "FrozenFruit" — not a component: on a node that nests a fruit template
//     ({"template": "Prefabs/Fruits/Three_3", "components": [{"type": "FrozenFruit"}]})
//     it marks that fruit frozen (position and rotation locked) from its
//     creation, as the first-play layout needs. An error line when the node
//     has no fruit.
// "TutorialControl" — the tutorial overlay on the HUD:
//     "goBg", "goTitle" names of the background and title objects
//     (its CanvasGroup is the one on the same object)
// "TutorialHand" — the moving hand picture (its RectTransform is the one on
//     the same object):
//     "duration"        seconds of one quarter sweep (0.7)
//     "moveX"           sweep half-width in canvas units (110)
namespace lumora {

void RegisterSpecialComponents();

} // namespace lumora
