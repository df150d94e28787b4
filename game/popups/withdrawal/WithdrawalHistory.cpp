/*
 * Lists the player's past withdrawals from the history record held by the user manager. Awake does
 * the work: it makes one HistoryItem row per entry, places the rows by hand and sizes the content
 * to them. The rows come from the record as it is at that moment, so it has to be fetched before
 * the popup is shown; a later answer does not change them.
 */
#include "game/popups/withdrawal/WithdrawalHistory.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Services.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/popups/core/PlainPopKind.h"
#include "game/popups/core/ViewLookup.h"
#include "game/userinfo/UserInfoManager.h"

namespace lumora {

void HistoryItem::Awake() { Resolve(); }

void HistoryItem::Resolve() {
    // Both Awake and SetData come here, in either order; the flag keeps the lookup to one run.
    if (m_Resolved) return;
    m_Resolved = true;
    Object& root = GetObject();
    DesText = view::Find<Text>(root, "HistoryItem", "DesText");
    DesText1 = view::Find<Text>(root, "HistoryItem", "DesText1");
    DesText2 = view::Find<Text>(root, "HistoryItem", "DesText2");
}

void HistoryItem::SetData(const std::string& time, const std::string& coin, const std::string& des) {
    Resolve();
    view::SetLabel(DesText, time);
    view::SetLabel(DesText1, coin);
    view::SetLabel(DesText2, des);
}

WithdrawalHistory* WithdrawalHistory::Show() { return ShowPlainPopUp<WithdrawalHistory>(); }

void WithdrawalHistory::RegisterKind() { RegisterPlainPopKind<WithdrawalHistory>(PopType::WithdrawalHistory); }

std::string WithdrawalHistory::TimeText(const std::int64_t unixSeconds, const int offsetSeconds) {
    // The offset is added before the split, so the parts come out in local time: 0 at an offset of
    // 3600 gives "1970/01/01 01:00:00".
    const DateParts p = Clock::PartsOf(unixSeconds + offsetSeconds);
    char text[40];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", p.year, p.month, p.day, p.hour, p.minute, p.second);
    return text;
}

void WithdrawalHistory::Awake() {
    PopUp::Awake();
    SetInstance(this);
    Object& root = GetObject();
    DesText = view::Find<Text>(root, kClassName, "DesText");
    m_CloseButton = view::Find<Object>(root, kClassName, "m_CloseButton");
    m_Content = view::Find<Object>(root, kClassName, "m_Content");
    view::OnClick(m_CloseButton, [this] { OnClose(); });
    view::SetLabel(DesText, "100/200");
    const auto& history = UserInfoManager::Instance().M_WithdrawHistorydata();
    Object* content = m_Content.Get();
    // Without a record the popup still opens, with no rows; its close button is already wired
    // above.
    if (!history || content == nullptr) return;
    const int offset = Services::GetClock().LocalOffsetSeconds();
    int row = 0;
    for (const WithdrawHistorydatalist& entry : history->list) {
        Object* item = Resources::Instantiate(m_ItemTransform, content);
        HistoryItem* line = item != nullptr ? item->GetComponent<HistoryItem>() : nullptr;
        if (line == nullptr) {
            Log::Error("WithdrawalHistory: the row template lacks its HistoryItem");
            // The row is not counted, so the next entry takes its position.
            continue;
        }
        item->SetLocalRotation(0.0f);
        item->SetLocalScale({1.0f, 1.0f, 1.0f});
        if (auto* rect = item->GetComponent<RectTransform>()) {
            // Rows hang from the top centre of the content. The added half row puts the first at y
            // -65 and the second at -195, which suits a pivot in the row's middle.
            rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
            rect->SetAnchoredPosition({0.0f, -kRowHeight * (static_cast<float>(row) + 0.5f)});
        }
        line->SetData(TimeText(entry.time_stamp, offset), entry.amount, entry.status);
        ++row;
    }
    if (auto* rect = content->GetComponent<RectTransform>()) {
        // The height follows the rows placed, 390 for three, while the width stays as the template
        // has it.
        rect->SetSizeDelta({rect->SizeDelta().x, kRowHeight * static_cast<float>(row)});
    }
}

void WithdrawalHistory::OnClose() {
    if (ClosedAlready()) return;
    Log::Info("OnClose");
    PopUp::OnClose();
}

void WithdrawalHistory::OnOK() {
    Log::Info("onclick");
    OnClose();
}

void WithdrawalHistory::OnDestroy() {
    if (Instance() == this) ClearInstance();
}

} // namespace lumora
