#pragma once
// The action popups of the fragment exchange (dormant while exchangeSwitch is
// off): the prize pager, the fragment just collected, the requirements, the
// star progress and the video result. What they show comes from the
// user-info manager's exchange records; without a record they show their
// empty layout.
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "game/popups/exchange/ExchangeActionPopUp.h"
#include "game/server/ExchangeRecords.h"

namespace lumora {

class Image;
class PageScrollRect;
class Slider;
class Text;

class ExChangeMain : public ExchangeActionPopUp<ExChangeMain> {
public:
    static constexpr const char* kClassName = "ExChangeMain";
    static constexpr const char* kResourcePath = "Exchange/ExChangeMain";
    static constexpr const char* kItemTemplate = "Exchange/ItemIcon";

    // Shows prize i: its name, its progress on the slider and in percent, its side icon.
    void ShowPage(int index);
    [[nodiscard]] int PrizeCount() const { return m_goods ? static_cast<int>(m_goods->list.size()) : 0; }

protected:
    void Fill() override;

private:
    std::optional<ExchangeGoods> m_goods;
    Ref<PageScrollRect> m_pager;
};

class ExChangeVideo : public ExchangeActionPopUp<ExChangeVideo> {
public:
    static constexpr const char* kClassName = "ExChangeVideo";
    static constexpr const char* kResourcePath = "Exchange/ExChangeVideo";
    static constexpr const char* kPlacement = "ExChangeVideo";

    // Closes first, then runs the OK action.
    void OnOK() override;
    // A rewarded video; its reward acts as OK.
    void OnVideo() override;

protected:
    void Fill() override;
};

class ExChangeTag : public ExchangeActionPopUp<ExChangeTag> {
public:
    static constexpr const char* kClassName = "ExChangeTag";
    static constexpr const char* kResourcePath = "Exchange/ExChangeTag";

    // The requirement rows from the record (the game does not call it).
    void SetData(const ExchangeTagGoods& goods);
};

class ExChangeStar : public ExchangeActionPopUp<ExChangeStar> {
public:
    static constexpr const char* kClassName = "ExChangeStar";
    static constexpr const char* kResourcePath = "Exchange/ExChangeStar";

    // The star progress from the record (the game does not call it).
    void SetData(const Exchangepopup& popup);
};

class ExChangevideoResult : public ExchangeActionPopUp<ExChangevideoResult> {
public:
    static constexpr const char* kClassName = "ExChangevideoResult";
    static constexpr const char* kResourcePath = "Exchange/ExChangevideoResult";
};

// Registers the five action popups' kinds.
void RegisterExchangePopupKinds();

} // namespace lumora
