#pragma once
// Registers the SDK layer's and the analytics' component types for templates.
namespace lumora {

void RegisterSdkComponents();

} // namespace lumora
