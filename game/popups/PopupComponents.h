#pragma once
// Registers the popup components by name for the view templates.
namespace lumora {

void RegisterPopupComponents();

} // namespace lumora
