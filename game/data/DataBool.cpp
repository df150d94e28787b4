/*
 * Keeps a flag in the plain store without caching it, and registers a callback under the same key
 * that applies a stored value through SetValue, so such a write also logs and raises the event.
 */
#include "game/data/DataBool.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "game/data/DataKeys.h"

namespace lumora {

DataBool::DataBool(std::string valueName)
    : name(std::move(valueName)), m_Key(DataKeys::Prefixed(name)), m_Registration(m_Key, [this](const StoredValue& v) {
          const int* stored = std::get_if<int>(&v);
          if (stored == nullptr) return false;
          // An int other than 1 is accepted but written back as 0.
          SetValue(*stored == 1);
          return true;
      }) {}

bool DataBool::Value() const { return Prefs::Plain().GetInt(m_Key, 0) == 1; }

void DataBool::SetValue(const bool value) {
    IKeyValueStore& store = Prefs::Plain();
    store.SetInt(m_Key, value ? 1 : 0);
    Log::Info(WriteLine(name, value, store.GetInt(m_Key, 0)));
    OnValueChanged.Invoke(value);
}

std::string DataBool::WriteLine(const std::string& flagName, const bool value, const int stored) {
    return flagName + " value:" + (value ? "True" : "False") + " int:" + std::to_string(stored);
}

} // namespace lumora
