#pragma once
// The shared behaviour of Data, DataFloat and DataString: a named value under
// lumora + name in the plain store, read afresh on every access; a write that
// equals the stored value (a never-stored key compares as the default) does
// nothing, any other write is stored and then raises OnValueChanged.
#include <string>
#include <utility>

#include "engine/core/Event.h"
#include "engine/store/IKeyValueStore.h"
#include "engine/store/Prefs.h"
#include "game/data/DataKeys.h"
#include "game/data/WrapperRegistry.h"

namespace lumora {

template <typename T>
class DataValue {
public:
    explicit DataValue(std::string valueName)
        : name(std::move(valueName)), m_Key(DataKeys::Prefixed(name)),
          m_Registration(m_Key, [this](const StoredValue& v) {
              if (const T* typed = std::get_if<T>(&v)) {
                  SetValue(*typed);
                  return true;
              }
              return false;
          }) {}

    const std::string name;
    Event<T> OnValueChanged;

    [[nodiscard]] T Value() const { return Read(Prefs::Plain()); }
    void SetValue(const T& value) {
        IKeyValueStore& store = Prefs::Plain();
        if (Read(store) == value) return;
        Write(store, value);
        OnValueChanged.Invoke(value);
    }
    [[nodiscard]] const std::string& Key() const { return m_Key; }

private:
    [[nodiscard]] T Read(const IKeyValueStore& store) const;
    void Write(IKeyValueStore& store, const T& value) const;

    std::string m_Key;
    WrapperRegistration m_Registration;
};

template <>
inline int DataValue<int>::Read(const IKeyValueStore& store) const {
    return store.GetInt(m_Key, 0);
}
template <>
inline void DataValue<int>::Write(IKeyValueStore& store, const int& value) const {
    store.SetInt(m_Key, value);
}
template <>
inline float DataValue<float>::Read(const IKeyValueStore& store) const {
    return store.GetFloat(m_Key, 0.0F);
}
template <>
inline void DataValue<float>::Write(IKeyValueStore& store, const float& value) const {
    store.SetFloat(m_Key, value);
}
template <>
inline std::string DataValue<std::string>::Read(const IKeyValueStore& store) const {
    return store.GetString(m_Key, "");
}
template <>
inline void DataValue<std::string>::Write(IKeyValueStore& store, const std::string& value) const {
    store.SetString(m_Key, value);
}

} // namespace lumora
