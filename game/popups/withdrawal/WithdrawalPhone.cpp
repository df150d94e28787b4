#include "game/popups/withdrawal/WithdrawalPhone.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/locale/Localization.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/base/DecimalText.h"
#include "game/base/PaymentMask.h"
#include "game/data/online/StaticOnlineParams.h"
#include "game/popups/core/PlainPopKind.h"
#include "game/popups/core/PopManager.h"
#include "game/popups/core/ViewLookup.h"
#include "game/popups/withdrawal/InputFieldItem.h"
#include "game/popups/withdrawal/WithdrawalMain.h"
#include "game/sdk/VelquinCurrentcyAdSingle.h"
#include "game/sdk/VelquinUtils.h"
#include "game/server/GameInterfaceSceneConst.h"
#include "game/userinfo/UserInfoManager.h"

namespace lumora {
namespace {

DecimalText Amount(const std::string& text) { return DecimalText::ParseOrZero(text); }

} // namespace

WithdrawalPhone* WithdrawalPhone::Show(const WithDrawalGoodsData& goodsdata) {
    if (BoolPop()) {
        LogAlreadyShown();
        return nullptr;
    }
    m_goodsdata = std::make_shared<WithDrawalGoodsData>(goodsdata);
    return CreateView(kResourcePath);
}

void WithdrawalPhone::RegisterKind() {
    RegisterRecordPopKind<WithdrawalPhone, WithDrawalGoodsData>(
        PopType::WithdrawalPhone, [](const WithDrawalGoodsData& goods, const PopArgs&) -> PopUp* { return Show(goods); });
}

void WithdrawalPhone::Awake() {
    PopUp::Awake();
    SetInstance(this);
    Object& root = GetObject();
    m_Toggle = view::Find<Toggle>(root, kClassName, "m_Toggle");
    m_Toggle1 = view::Find<Toggle>(root, kClassName, "m_Toggle1");
    m_paytag1 = view::Find<Text>(root, kClassName, "m_paytag1");
    m_paytag2 = view::Find<Text>(root, kClassName, "m_paytag2");
    m_CliamButton = view::Find<Object>(root, kClassName, "m_CliamButton");
    m_CloseButton = view::Find<Object>(root, kClassName, "m_CloseButton");
    m_InputParent = view::Find<Object>(root, kClassName, "m_InputParent");
    view::OnClick(m_CliamButton, [this] { OnOK(); });
    view::OnClick(m_CloseButton, [this] { OnClose(); });
    if (m_goodsdata) view::SetLabel(view::Find<Text>(root, kClassName, "Goods"), Localization::Format("Withdrawal/Tag1", m_goodsdata->name));

    const std::shared_ptr<WithDrawalData> goods = WithdrawalMain::m_jsonData;
    if (goods && goods->factories) {
        m_factor = goods->factories;
    } else if (const auto& latest = UserInfoManager::Instance().M_WithDrawalData()) {
        m_factor = latest->factories;
    }
    if (Toggle* first = m_Toggle.Get()) first->SetIsOnWithoutNotify(true);
    if (Toggle* second = m_Toggle1.Get()) second->SetIsOnWithoutNotify(false);
    // Bound first: the minimum check of channel 0 may move to channel 1, whose
    // rows must then be the ones shown.
    if (Toggle* first = m_Toggle.Get()) first->OnValueChanged().Subscribe([this](const bool on) { onChangeValuePhone(on); });
    onChangeValuePhone(true);
    if (Input_Value()) SetSendEnabled(true);

    const WithDrawalPhoneData* channel0 = Channel(0);
    view::SetLabel(m_paytag1, channel0 != nullptr ? channel0->name : std::string());
    const WithDrawalPhoneData* channel1 = Channel(1);
    if (channel1 == nullptr) {
        view::SetActive(m_Toggle1, false);
        return;
    }
    view::SetLabel(m_paytag2, channel1->name);
}

const WithDrawalPhoneData* WithdrawalPhone::Channel(const int at) const {
    if (!m_factor || at < 0 || static_cast<std::size_t>(at) >= m_factor->list.size()) return nullptr;
    return &m_factor->list[static_cast<std::size_t>(at)];
}

void WithdrawalPhone::SetSendEnabled(const bool enabled) { view::SetInteractable(m_CliamButton, enabled); }

void WithdrawalPhone::onChangeValuePhone(const bool ison) {
    // The selected channel's toggle cannot be tapped again.
    if (Toggle* first = m_Toggle.Get()) first->SetInteractable(!ison);
    if (Toggle* second = m_Toggle1.Get()) second->SetInteractable(ison);
    SetInputItem(ison);
}

void WithdrawalPhone::SetInputItem(const bool ison) {
    Log::Info(std::string("SetInputItem") + (ison ? "True" : "False"));
    index = ison ? 0 : 1;
    SetinputItem();
}

void WithdrawalPhone::SetinputItem() {
    if (Object* parent = m_InputParent.Get()) {
        for (const auto& child : parent->Children()) Object::Destroy(child.get());
    }
    inputList.clear();
    const WithDrawalPhoneData* channel = Channel(index);
    Object* parent = m_InputParent.Get();
    if (channel != nullptr && parent != nullptr) {
        for (const WithDrawalTagLineData& line : channel->extra_line) {
            const bool choice = !line.list.empty() && !line.list[0].select.empty();
            Object* row = Resources::Instantiate(choice ? m_Inputdropdownitem : m_Inputitem, parent);
            InputFieldItem* item = row != nullptr ? row->GetComponent<InputFieldItem>() : nullptr;
            if (item == nullptr) {
                Log::Error("WithdrawalPhone: a row template lacks its InputFieldItem");
                continue;
            }
            row->SetLocalRotation(0.0f);
            row->SetLocalScale({1.0f, 1.0f, 1.0f});
            if (auto* rect = row->GetComponent<RectTransform>()) {
                rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
                rect->SetAnchoredPosition({0.0f, -kRowHeight * (static_cast<float>(inputList.size()) + 0.5f)});
            }
            item->SetData(line);
            inputList.emplace_back(item);
        }
    }
    for (const Ref<InputFieldItem>& row : inputList) {
        if (InputField* input = row ? row->Input() : nullptr) {
            input->OnValueChanged().Subscribe([this](const std::string& value) { End_Value(value); });
        }
    }
    PopUPMaxEnouch();
}

bool WithdrawalPhone::Input_Value() const {
    for (const Ref<InputFieldItem>& row : inputList) {
        if (!row || row->Text().empty()) return false;
    }
    return true;
}

void WithdrawalPhone::End_Value(const std::string& value) {
    // The value is a payment detail: its end alone goes to the log.
    Log::Info("End_Value" + MaskPayment(value));
    SetSendEnabled(Input_Value());
}

void WithdrawalPhone::ShowRemark(const std::string& text) {
    PopManager::Instance().ShowLuckTimeResult(false, "", 0, 0, {}, text);
}

void WithdrawalPhone::PopUPMaxEnouch() {
    const WithDrawalPhoneData* channel = Channel(index);
    if (channel == nullptr) return;
    const DecimalText min = Amount(channel->min_draw_cash);
    if (!(DecimalText() < min)) return;
    IsPix = true;
    const DecimalText pay = Amount(m_goodsdata ? m_goodsdata->pay_cash : std::string());
    if (!(pay < min)) return;
    if (VelquinUtils::On(StaticOnlineParams::PixButtonShow)) return;
    ShowRemark(channel->lt_cash_remark);
    if (index == 1) {
        if (Toggle* first = m_Toggle.Get()) first->SetIsOn(true);
        return;
    }
    const WithDrawalPhoneData* other = Channel(1);
    const bool otherShown = m_Toggle1 && m_Toggle1->GetObject().ActiveSelf();
    if (other != nullptr && otherShown && !(DecimalText() < Amount(other->min_draw_cash))) {
        if (Toggle* second = m_Toggle1.Get()) second->SetIsOn(true);
        return;
    }
    OnClose();
}

void WithdrawalPhone::AddExtraJson() {
    for (const Ref<InputFieldItem>& row : inputList) {
        if (!row || !row->GetObject().ActiveInHierarchy()) continue;
        const auto put = [this](const std::string& key, const std::string& value) {
            // A key goes in once, with its first value.
            if (extrajson.contains(key)) {
                Log::Error("WithdrawalPhone: the field " + key + " is described twice, the first value is sent");
                return;
            }
            extrajson[key] = value;
        };
        if (const Dropdown* dropdown = row->DropdownPart()) {
            const std::string caption = dropdown->Caption() != nullptr ? dropdown->Caption()->GetText() : std::string();
            std::string chosen;
            const WithDrawalTagLineData& data = row->InputFieldItemData();
            if (!data.list.empty()) {
                for (const auto& [key, label] : data.list[0].select) {
                    if (label == caption) chosen = key;
                }
                put(data.list[0].field, chosen);
            }
        }
        put(row->Field(), row->Text());
    }
}

std::string WithdrawalPhone::ExtraJson() {
    AddExtraJson();
    return extrajson.empty() ? std::string() : extrajson.dump();
}

void WithdrawalPhone::OnOK() {
    Log::Info("onclick");
    const std::string extra = ExtraJson();
    const int channel = m_Toggle && m_Toggle->IsOn() ? 0 : 1;
    const WithDrawalPhoneData* chosen = Channel(channel);
    const std::string factory = chosen != nullptr ? chosen->name : std::string();
    const DecimalText min = Amount(chosen != nullptr ? chosen->min_draw_cash : std::string());
    const std::shared_ptr<WithDrawalGoodsData> goods = m_goodsdata;
    const bool pixPath = IsPix;
    OnClose();
    VelquinCurrentcyAdSingle sdk;
    Log::Info("extra" + MaskPaymentForm(extra));
    if (!goods) return;
    UserInfoManager& users = UserInfoManager::Instance();
    if (!pixPath) {
        PopManager::Instance().Show(PopType::PopLoadingView, {});
        users.withDrawRebatesGoodId = goods->id;
        sdk.withDraw(goods->id, "", "", factory, extra, "withdraw", GameInterfaceSceneConst::interfaceSceneWithDrawIsWithdrawalPhone);
        return;
    }
    const DecimalText pay = Amount(goods->pay_cash);
    const bool purse = VelquinUtils::On(StaticOnlineParams::PixButtonShow);
    if (!purse && !(pay < min)) {
        users.withDrawRebatesGoodId = goods->id;
        sdk.withDraw(goods->id, "", "", factory, extra, "withdraw",
                     GameInterfaceSceneConst::interfaceSceneWithDrawIsPixWithdrawalPhone);
        PopManager::Instance().Show(PopType::PopLoadingView, {});
    } else if (purse && factory == "PIX") {
        PopManager::Instance().ShowWithdrawalPIX(extra, OpenPixType::Phone, goods);
    } else if (pay < min) {
        ShowRemark(chosen != nullptr ? chosen->lt_cash_remark : std::string());
    }
}

void WithdrawalPhone::OnClose() {
    if (ClosedAlready()) return;
    Log::Info("OnClose");
    PopUp::OnClose();
}

void WithdrawalPhone::OnDestroy() {
    if (Instance() == this) ClearInstance();
}

} // namespace lumora
