#pragma once
// Registers the fruit components for templates:
//
// "Fruit"        "m_FruitSeriesType"  size name ("Seven_7"), One_1 when absent or unknown
//                "m_Fragment"         name of the badge child (a descendant with "Fragment")
//                "freeze"             bool: placed frozen (position and rotation locked), as
//                                     the fruits of the first-play layout are
// "GuideFruit"   "boxWidth"           inner width of the box the layout was placed for
// "GameStart", "FruitContrl"          no properties
namespace lumora {

void RegisterFruitComponents();

} // namespace lumora
