#pragma once
// The merge chest's window type. After a failed human check the chest runs on
// a one-hour window (window02) until a reward answer puts it back to normal.
namespace lumora {

enum class EuBoxTimeType : int {
    normal = 0,
    window01 = 1,
    window02 = 2,
};

} // namespace lumora
