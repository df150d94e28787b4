/*
 * Reads and writes two user values in the secure store, and combines one of them with an online
 * switch supplied from outside as a callable. The callable is shared by the whole process and
 * stays empty until it is installed.
 */
#include "game/data/DataUser.h"

#include <utility>

#include "engine/store/Prefs.h"

namespace lumora {
namespace {

DataUser::SwitchSource& UseLocalDontShowEarn() {
    static DataUser::SwitchSource source;
    return source;
}

} // namespace

const char* KeyName(const KeyUserData key) {
    switch (key) {
    case KeyUserData::userLocalEarnValue: return "userLocalEarnValue";
    case KeyUserData::userMaxFruitCount: return "userMaxFruitCount";
    }
    return "";
}

bool DataUser::IsDontShowEarn() { return Prefs::Secure().GetInt(KeyName(KeyUserData::userLocalEarnValue), 0) == 1; }

void DataUser::SetIsDontShowEarn(const bool value) {
    Prefs::Secure().SetInt(KeyName(KeyUserData::userLocalEarnValue), value ? 1 : 0);
}

int DataUser::CountMaxFruit() { return Prefs::Secure().GetInt(KeyName(KeyUserData::userMaxFruitCount), 0); }

void DataUser::SetCountMaxFruit(const int value) {
    Prefs::Secure().SetInt(KeyName(KeyUserData::userMaxFruitCount), value);
}

bool DataUser::IsForceDontShowEarn() {
    const SwitchSource& source = UseLocalDontShowEarn();
    // The emptiness test comes first because calling an empty std::function throws; the store is
    // read only when the switch is on.
    return source && source() && IsDontShowEarn();
}

// The fruit count is left in place.
void DataUser::Clear() { Prefs::Secure().DeleteKey(KeyName(KeyUserData::userLocalEarnValue)); }

void DataUser::SetUseLocalDontShowEarnSource(SwitchSource source) { UseLocalDontShowEarn() = std::move(source); }

} // namespace lumora
