#pragma once
// The bare flag of the merge queue: "IsHaveNoCompuoned" (no prefix), 1 or 0.
namespace lumora {

class BackupMgr {
public:
    [[nodiscard]] static bool IsHaveNoCompuoned();
    static void SetIsHaveNoCompuoned(bool value);
};

} // namespace lumora
