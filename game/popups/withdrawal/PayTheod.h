#pragma once
// The payment logo of the player's launch country over an image: the
// picture "paytheod/" + country, when one exists; else the image keeps its
// own picture.
#include <string>

#include "engine/core/Component.h"

namespace lumora {

class PayTheod : public Component {
public:
    static constexpr const char* kPathPrefix = "paytheod/";

    [[nodiscard]] static std::string PathFor(const std::string& country) { return kPathPrefix + country; }

    void Awake() override;
    [[nodiscard]] bool WantsUpdate() const override { return false; }
    [[nodiscard]] const std::string& Path() const { return path; }

private:
    std::string path;
};

} // namespace lumora
