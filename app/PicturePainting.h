#pragma once
// The build's picture step: paints every versioned picture into a folder that
// ships beside the binary, so that a fresh install starts without painting.
#include <string>

#include "app/Options.h"

namespace lumora::app {

// Paints into options.paintPictures (replaced whole, so that no picture of a
// removed painter lingers). 0 when every picture was stored.
int RunPaintPictures(const Options& options);

// Where the shipped pictures are looked for: $LUMORA_PICTURES, else the folder
// "pictures" beside the running binary; empty when neither is known.
[[nodiscard]] std::string ShippedPicturesFolder();

} // namespace lumora::app
