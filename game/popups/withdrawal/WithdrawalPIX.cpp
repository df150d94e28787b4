#include "game/popups/withdrawal/WithdrawalPIX.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/analytics/FinderAndReyunEvent.h"
#include "game/base/DecimalText.h"
#include "game/popups/core/PopKinds.h"
#include "game/popups/core/PopManager.h"
#include "game/popups/core/ViewLookup.h"
#include "game/sdk/VelquinCurrentcyAdSingle.h"
#include "game/server/GameInterfaceSceneConst.h"
#include "game/ui/widgets/Gauges.h"
#include "game/userinfo/UserInfoManager.h"

namespace lumora {
namespace {

WithDrawalPixPurseData Purse() {
    const auto& goods = UserInfoManager::Instance().M_WithDrawalData();
    return goods && goods->pix_purse ? *goods->pix_purse : WithDrawalPixPurseData{};
}

// The purse's fill as a fraction (1 = full); text that is no number is 0.
DecimalText Progress(const WithDrawalPixPurseData& purse) { return DecimalText::ParseOrZero(purse.progress); }

float Fraction(const DecimalText& value) {
    return static_cast<float>(static_cast<double>(value.Units()) / std::pow(10.0, value.Decimals()));
}

} // namespace

WithdrawalPIX* WithdrawalPIX::Show(const std::string& json, const OpenPixType type,
                                   std::shared_ptr<WithDrawalGoodsData> goodsData) {
    if (BoolPop()) {
        LogAlreadyShown();
        return nullptr;
    }
    m_goodsjsondata = json;
    m_type = type;
    m_goodsdata = std::move(goodsData);
    return CreateView(kResourcePath);
}

void WithdrawalPIX::RegisterKind() {
    PopKinds::Register(PopType::WithdrawalPIX,
                       PopKind{[] { return BoolPop(); },
                               [](const PopArgs& args) -> PopUp* {
                                   const auto* type = args.size() > 1 ? std::any_cast<OpenPixType>(&args[1]) : nullptr;
                                   return Show(PopArgText(args, 0), type != nullptr ? *type : OpenPixType::Main,
                                               PopArgRecord<WithDrawalGoodsData>(args, 2));
                               }});
}

void WithdrawalPIX::Awake() {
    PopUp::Awake();
    SetInstance(this);
    Object& root = GetObject();
    gaugeX = view::Find<GaugeX>(root, kClassName, "gaugeX");
    m_DesText = view::Find<Text>(root, kClassName, "m_DesText");
    m_CardText = view::Find<Text>(root, kClassName, "m_CardText");
    m_gaugeText = view::Find<Text>(root, kClassName, "m_gaugeText");
    m_progresstext = view::Find<Text>(root, kClassName, "m_progresstext");
    m_AddButton = view::Find<Object>(root, kClassName, "m_AddButton");
    m_CliamButton = view::Find<Object>(root, kClassName, "m_CliamButton");
    m_CloseButton = view::Find<Object>(root, kClassName, "m_CloseButton");
    view::OnClick(m_AddButton, [this] { OnAdd(); });
    view::OnClick(m_CliamButton, [this] { OnOK(); });
    view::OnClick(m_CloseButton, [this] { OnClose(); });

    const WithDrawalPixPurseData purse = Purse();
    const DecimalText progress = Progress(purse);
    if (GaugeX* gauge = gaugeX.Get()) gauge->Initialize(std::clamp(Fraction(progress), 0.0f, 1.0f));
    if (m_goodsdata) {
        view::SetLabel(m_gaugeText, Localization::Format("Pixdeposit", m_goodsdata->name));
    } else {
        view::SetActive(m_gaugeText, false);
    }
    view::SetLabel(m_progresstext, purse.currency + purse.purse_cash + "/" + purse.currency + purse.min_draw_cash);
    if (Prefs::Secure().GetInt(kOpenedMark, 0) == 0) {
        FinderAndReyunEvent::Instance().FinderDesignEvent("APP_PixOpen");
        Prefs::Secure().SetInt(kOpenedMark, 1);
    }
    if (m_type == OpenPixType::Main) view::SetActive(m_AddButton, false);
    view::SetInteractable(m_CliamButton, progress >= DecimalText::FromWhole(1));
}

void WithdrawalPIX::OnAdd() {
    Log::Info("onclick");
    const std::shared_ptr<WithDrawalGoodsData> goods = m_goodsdata;
    const std::string form = m_goodsjsondata;
    OnClose();
    if (!goods) {
        Log::Error("WithdrawalPIX: a deposit without goods, nothing sent");
        return;
    }
    UserInfoManager::Instance().withDrawRebatesGoodId = goods->id;
    VelquinCurrentcyAdSingle().withDraw(goods->id, "", "", "PIX", form, "draw2purse",
                                        GameInterfaceSceneConst::interfaceSceneWithDrawWithdrawalPIX);
    PopManager::Instance().Show(PopType::PopLoadingView, {});
    FinderAndReyunEvent::Instance().FinderDesignEvent("APP_PixDeposit");
}

void WithdrawalPIX::OnOK() {
    Log::Info("onclick");
    const std::string form = m_goodsjsondata;
    OnClose();
    UserInfoManager::Instance().withDrawRebatesGoodId = 0;
    VelquinCurrentcyAdSingle().withDraw(0, "", "", "PIX", form, "purse2draw",
                                        GameInterfaceSceneConst::interfaceSceneWithDrawWithdrawalPIX);
    PopManager::Instance().Show(PopType::PopLoadingView, {});
    FinderAndReyunEvent::Instance().FinderDesignEvent("APP_PixTake");
}

void WithdrawalPIX::OnClose() {
    if (ClosedAlready()) return;
    PopUp::OnClose();
    Log::Info("OnClose");
}

void WithdrawalPIX::OnDestroy() {
    if (Instance() == this) ClearInstance();
}

} // namespace lumora
