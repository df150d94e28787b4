/*
 * Keeps one flag as 1 or 0 in the plain store; only a stored 1 reads true.
 */
#include "game/data/BackupMgr.h"

#include "engine/store/Prefs.h"
#include "game/data/DataKeys.h"

namespace lumora {

bool BackupMgr::IsHaveNoCompuoned() { return Prefs::Plain().GetInt(DataKeys::IsHaveNoCompuoned, 0) == 1; }

void BackupMgr::SetIsHaveNoCompuoned(const bool value) {
    Prefs::Plain().SetInt(DataKeys::IsHaveNoCompuoned, value ? 1 : 0);
}

} // namespace lumora
