#pragma once
// Registers the board's template components and its painted pictures
// (BoardPictures). Properties, all optional; colours are [r, g, b, a] in 0..1,
// pictures are sprite-cache names, child references are object names inside
// the template:
//
// "Effect" / "ComboEffect" (root of "Prefabs/Effect" + type name):
//   "effectType"  type name: "OldCompound", "Score", "Compound", "Circle", "Combo", "Foot"
//   "tintSprite"  bool: the sprites of the effect take the merge colour of the size
//   "timeImage"   (ComboEffect) child whose SpriteRenderer shows the combo count
// Pictures and particles of an effect are the engine's "SpriteRenderer" and
// "ParticleEmitter"; the Effect restarts its own object's particles when shown.
// "EffectSpriteAnim": "seconds", "delay", "fromScale", "toScale",
//   "ease" (an Ease name such as "OutBack"), "fadeInSeconds", "fadeOutDelay", "fadeOutSeconds"
// "WorldText": "text", "size" (world units), "color", "outline" (shadow colour), "order"
// "FootstepsS": "system" (object with the ParticleEmitter; default the same object),
//   "delta", "ShowFootsteps"
// "Rotate": "speed" (degrees per frame, clockwise)
// "ComboManager": "flowerWordImages" [pictures], "timesImages" [pictures],
//   "flowerWordImage" (object whose UI Image shows the word; default: an image on
//   a canvas of the component's own); empty lists
//   take the painted "ComboWord*" / "ComboTimes*" pictures
// "AudioManager": clip names "m_BGM", "m_compound", "m_Gather", "m_launch",
//   "m_popUp", "combo" [clip names]; a name resolves through AudioClips
//   ("Audio/<name>.wav"); missing ones take the board's own sounds
// "VibrationController": no properties
namespace lumora {

void RegisterBoardComponents();

} // namespace lumora
