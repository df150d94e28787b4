#pragma once
// Registers the fruit components for templates: "Fruit" (props
// "m_FruitSeriesType" as a size name, "m_Fragment" as the name of the badge
// child), "GameStart", "FruitContrl", "GuideFruit".
namespace lumora {

void RegisterFruitComponents();

} // namespace lumora
