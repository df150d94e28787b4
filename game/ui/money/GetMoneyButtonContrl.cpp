/*
 * Keeps a coin label and a cash label in step with values in GameDataManager. coinN and PRN hold
 * the balances last handled; a change is shown by comparing the stored value with that copy,
 * painting or animating from old to new, and then moving the copy forward. Start has to fill both
 * copies and the clip's rest height before it calls the handlers. Coins run through
 * OnValueChanged, cash through PRChanged and ShowCash, with a short wait first when the new layout
 * is on.
 */
#include "game/ui/money/GetMoneyButtonContrl.h"

#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "game/base/MoneyFormat.h"
#include "game/data/GameDataMgr.h"
#include "game/data/online/StaticOnlineParams.h"
#include "game/sdk/VelquinUtils.h"
#include "game/ui/money/CountingNumber.h"

namespace lumora {
namespace {

// An image or label that is not linked is skipped, so a scene may leave out the parts of one
// layout.
void Show(const Ref<Image>& image, const bool shown) {
    if (Image* const found = image.Get()) found->GetObject().SetActive(shown);
}
void Show(const Ref<Text>& label, const bool shown) {
    if (Text* const found = label.Get()) found->GetObject().SetActive(shown);
}

} // namespace

void GetMoneyButtonContrl::Start() {
    GameDataManager& data = GameDataManager::Instance();
    Tokens tokens;
    tokens.coinNumber = data.coinNumber.OnValueChanged.Subscribe([this](int) { OnValueChanged(); });
    // The exact text the server sent; PRNumber is the same amount through a float.
    tokens.prNumber = data.PRNumberStr.OnValueChanged.Subscribe([this](const std::string&) { PRChanged(); });
    tokens.prSymbol = data.PRSymbol.OnValueChanged.Subscribe([this](const std::string&) { SymbolChanged(); });
    tokens.loadFinish = data.loadFinish.OnValueChanged.Subscribe([this](const int v) { LoadFinshOnChanged(v); });
    // Filled tokens mark that Start has subscribed; OnDestroy returns at once without them.
    m_Tokens = tokens;

    // With both copies seeded from the store, the OnValueChanged call below takes its equal
    // branch, so the first paint of the coins has no count and no clip.
    coinN = data.coinNumber.Value();
    PRN = StoredCash();
    Log::Info(std::string("GetMoneyButtonContrl") + " PRN:" + PRN.ToString());
    if (Text* const label = aniText.Get()) {
        // Read before any clip has moved the label, because PlayClip uses this height as the start
        // of each rise.
        m_ClipRestY = RectTransform::Ensure(label->GetObject()).AnchoredPosition().y;
        label->GetObject().SetActive(false);
    }
    UpdateUI();
    OnValueChanged();
    // If loading has not finished, the cash label waits for a later event, such as loadFinish
    // turning 1.
    if (data.loadFinish.Value() == 1) PRChanged();
}

void GetMoneyButtonContrl::OnDestroy() {
    if (!m_Tokens) return;
    // The handlers capture this component, so they must be removed before it goes. Existing may
    // return null when the manager is already gone, and then there is nothing to unsubscribe from.
    if (GameDataManager* const data = PersistentSingleton<GameDataManager>::Existing()) {
        data->coinNumber.OnValueChanged.Unsubscribe(m_Tokens->coinNumber);
        data->PRNumberStr.OnValueChanged.Unsubscribe(m_Tokens->prNumber);
        data->PRSymbol.OnValueChanged.Unsubscribe(m_Tokens->prSymbol);
        data->loadFinish.OnValueChanged.Unsubscribe(m_Tokens->loadFinish);
    }
    m_Tokens.reset();
}

bool GetMoneyButtonContrl::NewLayout() { return VelquinUtils::On(StaticOnlineParams::use_new_ui); }

DecimalText GetMoneyButtonContrl::StoredCash() {
    return DecimalText::ParseOrZero(GameDataManager::Instance().PRNumberStr.Value());
}

void GetMoneyButtonContrl::UpdateUI() {
    const bool newLayout = NewLayout();
    Show(moneyImage, newLayout);
    Show(PRNumber, newLayout);
    Show(goldImage, !newLayout);
    Show(coinNumber, !newLayout);
}

void GetMoneyButtonContrl::OnValueChanged() {
    const int balance = GameDataManager::Instance().coinNumber.Value();
    Text* const label = coinNumber.Get();
    // Nothing to animate, but the label is still painted, which the calls from Start and
    // LoadFinshOnChanged rely on.
    if (coinN == balance) {
        if (label != nullptr) label->SetText(MoneyFormat::Whole(balance));
        return;
    }
    if (NewLayout()) {
        // Widened: a difference of two ints may not fit in one.
        const long long change = static_cast<long long>(balance) - static_cast<long long>(coinN);
        // A step from 120 to 150 reads "+ 30".
        if (Text* const plus = aniText.Get()) plus->SetText("+ " + std::to_string(change));
        PlayClip();
        if (label != nullptr) label->SetText(MoneyFormat::Whole(balance));
    } else if (CountingNumber* const counter = countingNumber.Get(); counter != nullptr && label != nullptr) {
        // The count starts at coinN, so the copy may only move forward after this call.
        counter->ChangeTo(*label, coinN, balance, kCountSeconds);
    } else if (label != nullptr) {
        label->SetText(MoneyFormat::Whole(balance));
    }
    coinN = balance;
}

void GetMoneyButtonContrl::PRChanged() {
    if (PRN == StoredCash()) {
        Log::Info("(PRN == GameDataManager.Instance.PRNumber.value) 不播放 PR 动画");
        ShowCash(false);
    } else if (NewLayout()) {
        Log::Info("新UI，等待金币动画播放完毕 ");
        // PRN keeps the old amount during the wait. ShowCash reads the store again afterwards, so
        // the count runs from the amount last shown to whatever is stored by then.
        StartRoutine(CountCashAfterClip());
    } else {
        Log::Info("老UI，不播放 PR 动画");
        ShowCash(false);
    }
}

Routine GetMoneyButtonContrl::CountCashAfterClip() {
    co_await WaitSeconds{kClipWaitSeconds};
    Log::Info("动画播放完毕");
    ShowCash(true);
}

void GetMoneyButtonContrl::ShowCash(const bool animate) {
    const GameDataManager& data = GameDataManager::Instance();
    const std::string text = data.PRNumberStr.Value();
    // The server's text decides the format: "12.50" keeps its decimals, "12" has none to keep.
    const bool keepDecimals = text.find('.') != std::string::npos;
    const DecimalText cash = DecimalText::ParseOrZero(text);
    Text* const label = PRNumber.Get();
    CountingNumber* const counter = countingNumber.Get();
    // Counting needs both the label and the counter; with the label alone the amount is painted at
    // once.
    if (animate && label != nullptr && counter != nullptr) {
        counter->ChangeTo(data.PRSymbol.Value(), *label, PRN, cash, kCountSeconds, keepDecimals);
    } else if (label != nullptr) {
        label->SetText(data.PRSymbol.Value() + MoneyFormat::Cash(cash, keepDecimals));
    }
    // Moved forward even when no label is linked, so the same amount is not treated as a change
    // again.
    PRN = cash;
}

// When a new amount is already stored but its own event is still to come, painting here would set
// PRN to that amount, and PRChanged would then find nothing to count.
void GetMoneyButtonContrl::SymbolChanged() {
    // A changed balance is on its way (its count reads the symbol when it starts).
    if (PRN != StoredCash()) return;
    ShowCash(false);
}

void GetMoneyButtonContrl::LoadFinshOnChanged(const int value) {
    if (value != 1) return;
    Log::Info("加载完毕，获取到参数后 , 再更新 UI 状态");
    // The layout switch is read again first, so the right labels are visible before the two
    // handlers write to them.
    UpdateUI();
    OnValueChanged();
    PRChanged();
}

void GetMoneyButtonContrl::PlayClip() {
    Text* const label = aniText.Get();
    if (label == nullptr) return;
    // An older clip would go on driving the same label. It may have stopped half risen and half
    // faded, so height, alpha and scale are all reset below.
    m_Clip.Kill();
    Object& object = label->GetObject();
    RectTransform& rect = RectTransform::Ensure(object);
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, m_ClipRestY});
    label->SetAlpha(1.0F);
    object.SetLocalScale({0.6F, 0.6F, 1.0F});
    object.SetActive(true);
    Sequence clip;
    clip.SetTarget(*label);
    // The scale runs from 0 to 0.2 s and the rise from 0 to 1 s. The fade is inserted at 0.6 s and
    // lasts 0.4 s, so it ends together with the rise, and the callback then hides the label.
    clip.Append(Tween::Scale(object, 1.0F, 0.2F).SetEase(Ease::OutBack))
        .Join(UiTween::AnchorPosY(rect, m_ClipRestY + kClipRise, kClipSeconds).SetEase(Ease::OutQuad))
        .Insert(kClipSeconds * 0.6F, UiTween::Fade(*label, 0.0F, kClipSeconds * 0.4F))
        .AppendCallback([ref = Ref<Text>(label)] {
            // Looked up again through the reference, since the label may be gone by the time the
            // clip ends.
            if (Text* const t = ref.Get()) t->GetObject().SetActive(false);
        });
    m_Clip = clip;
}

} // namespace lumora
