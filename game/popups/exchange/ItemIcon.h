#pragma once
// One prize's picture on the exchange pager: "Exchange/icon/" + its name,
// shown over the image when that picture exists.
#include <string>

#include "engine/core/Component.h"

namespace lumora {

class ItemIcon : public Component {
public:
    void SetData(const std::string& iconname);
    [[nodiscard]] bool WantsUpdate() const override { return false; }

    std::string path;
};

} // namespace lumora
