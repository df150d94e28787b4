/*
 * Keeps a flag in the plain store that counts as true until something is written; the logged write
 * goes through the quiet one first.
 */
#include "game/data/FirstTimeFlag.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "game/data/DataBool.h"
#include "game/data/DataKeys.h"

namespace lumora {

FirstTimeFlag::FirstTimeFlag(std::string flagName, std::string logPrefix)
    : name(std::move(flagName)), m_Key(DataKeys::Prefixed(name)), m_LogPrefix(std::move(logPrefix)) {}

bool FirstTimeFlag::Value() const {
    const IKeyValueStore& store = Prefs::Plain();
    // The key test is needed because the default of 0 would make a never-stored flag read false.
    return !store.HasKey(m_Key) || store.GetInt(m_Key, 0) == 1;
}

void FirstTimeFlag::SetValue(const bool value) const {
    SetValueQuietly(value);
    Log::Info(m_LogPrefix + DataBool::WriteLine(name, value, Prefs::Plain().GetInt(m_Key, 0)));
}

void FirstTimeFlag::SetValueQuietly(const bool value) const { Prefs::Plain().SetInt(m_Key, value ? 1 : 0); }

} // namespace lumora
