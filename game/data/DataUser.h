#pragma once
// The two values of the user kept in the encrypted store, under the names of
// KeyUserData. IsForceDontShowEarn also needs the online switch
// useLocalDontShowEarn; the online parameters install the reader of that switch
// with SetUseLocalDontShowEarnSource (this keeps stored values free of the
// online parameters, which themselves build on stored values). Until then the
// switch reads off.
#include <functional>

namespace lumora {

enum class KeyUserData : int {
    userLocalEarnValue = 0, // 1: the cash features are switched off on this device
    userMaxFruitCount = 1,  // largest fruits this device has made
};

// The store key of a KeyUserData: its name ("userLocalEarnValue").
[[nodiscard]] const char* KeyName(KeyUserData key);

class DataUser {
public:
    using SwitchSource = std::function<bool()>;

    [[nodiscard]] static bool IsDontShowEarn();
    static void SetIsDontShowEarn(bool value);
    [[nodiscard]] static int CountMaxFruit();
    static void SetCountMaxFruit(int value);
    // True when the online switch useLocalDontShowEarn is on and IsDontShowEarn is true.
    [[nodiscard]] static bool IsForceDontShowEarn();
    // Deletes "userLocalEarnValue".
    static void Clear();

    // Reader of the online switch useLocalDontShowEarn; an empty one reads off.
    static void SetUseLocalDontShowEarnSource(SwitchSource source);
};

} // namespace lumora
