#pragma once

namespace lumora {

// Makes the native placeholder available to templates by name ("NativeAd").
void RegisterAdComponents();

} // namespace lumora
