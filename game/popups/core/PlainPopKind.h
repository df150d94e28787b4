#pragma once
// The Show and the kind registration of a popup class opened without
// arguments: refused with its own line while on screen, else created from
// its template.
#include <string>

#include "engine/core/Log.h"
#include "game/popups/core/PopKinds.h"

namespace lumora {

template <typename T>
T* ShowPlainPopUp() {
    if (T::BoolPop()) {
        T::LogAlreadyShown();
        return nullptr;
    }
    return T::CreateView(T::kResourcePath);
}

template <typename T>
void RegisterPlainPopKind(const PopType type) {
    PopKinds::Register(type, PopKind{[] { return T::BoolPop(); }, [](const PopArgs&) -> PopUp* { return T::Show(); }});
}

} // namespace lumora

namespace lumora {

// The kind of a popup class opened with one record first (held as
// std::shared_ptr<Record>) and maybe more arguments: show(record, args).
// Without the record it is not opened, with one error line.
template <typename T, typename Record, typename ShowWith>
void RegisterRecordPopKind(const PopType type, ShowWith show) {
    PopKinds::Register(type, PopKind{[] { return T::BoolPop(); },
                                     [show](const PopArgs& args) -> PopUp* {
                                         const auto record = PopArgRecord<Record>(args, 0);
                                         if (!record) {
                                             Log::Error(std::string(T::kClassName) + ": opened without its record");
                                             return nullptr;
                                         }
                                         return show(*record, args);
                                     }});
}

} // namespace lumora
