#pragma once
// Registers the board's template components. Properties (all optional):
//
// "Effect" / "ComboEffect" (root of "Prefabs/Effect" + type name):
//   "effectType"  type name ("Score", "Compound", "Circle", "Combo", "Foot", "OldCompound")
//   "tintSprite"  bool, tint the object's sprite with the merge colour
//   "timeImage"   (ComboEffect) name of the child whose SpriteRenderer shows the count
// "WorldText": "text", "size" (world units), "color" [r,g,b,a], "outline" [r,g,b,a], "order"
// "EffectSpriteAnim" (plays each time the object is shown):
//   "seconds", "fromScale", "toScale", "fromAlpha", "toAlpha", "delay", "ease" ("out"/"in"/"linear"/"back")
// "FootstepsS": "system" (name of the object with the ParticleEmitter; default self), "delta", "ShowFootsteps"
// "Rotate": "speed" (degrees per frame)
// "ComboManager": "flowerWordImages" [sprite names], "timesImages" [sprite names],
//   "flowerWordImage" (name of the child with the SpriteRenderer that shows the word)
// "AudioManager": clip names "m_BGM", "m_compound", "m_Gather", "m_launch", "m_popUp",
//   "combo" [clip names]; names resolve through AudioClips ("Audio/<name>.wav")
// "VibrationController": no properties
namespace lumora {

void RegisterBoardComponents();

} // namespace lumora
