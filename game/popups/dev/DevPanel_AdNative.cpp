/*
 * Wires a developer panel whose two buttons show and hide one native ad card. Showing the card
 * also writes its position and size, rounded to whole numbers, to a label. Closing goes through
 * the same hide call as the button, so card and panel leave together.
 */
#include "game/popups/dev/DevPanel_AdNative.h"

#include "engine/locale/Localization.h"
#include "engine/ui/Image.h"
#include "game/ad/NativeAd.h"
#include "game/popups/core/PlainPopKind.h"
#include "game/popups/core/ViewLookup.h"
#include "game/popups/dev/DevPanelFrame.h"

namespace lumora {

namespace {
// Rounds halves away from zero, since the cast alone just cuts the fraction: 12.5 becomes 13.0 and
// gives 12.5 -> "13", while -12.5 gives "-13".
std::string Whole(const float value) { return std::to_string(static_cast<long>(value + (value < 0 ? -0.5f : 0.5f))); }
} // namespace

DevPanel_AdNative* DevPanel_AdNative::Show() { return ShowPlainPopUp<DevPanel_AdNative>(); }

void DevPanel_AdNative::RegisterKind() { RegisterPlainPopKind<DevPanel_AdNative>(PopType::DevPanel_AdNative); }

void DevPanel_AdNative::Awake() {
    PopUp::Awake();
    SetInstance(this);
    Object& root = GetObject();
    devpanel::WireFrame(*this, root, kClassName);
    m_NativeCard = view::Find<NativeAd>(root, kClassName, "m_NativeCard");
    m_RectText = view::Find<Text>(root, kClassName, "m_RectText");
    // The card's image is its shown state: hidden until asked for.
    if (NativeAd* const card = m_NativeCard.Get(); card != nullptr && card->image) card->image->SetEnabled(false);
    view::OnClick(view::Find<Object>(root, kClassName, "m_ShowNative"), [this] { ShowCard(); });
    view::OnClick(view::Find<Object>(root, kClassName, "m_HideNative"), [this] { HideCard(); });
}

void DevPanel_AdNative::ShowCard() {
    NativeAd* const card = m_NativeCard.Get();
    // Without a card there is no rectangle to report, so the label keeps its former text.
    if (card == nullptr) return;
    card->ShowNativeAd();
    view::SetLabel(m_RectText, Localization::Format("DevPanel/Rect", Whole(card->GetX()), Whole(card->GetY()),
                                                    Whole(card->GetWidth()), Whole(card->GetHeight())));
}

void DevPanel_AdNative::HideCard() {
    if (NativeAd* const card = m_NativeCard.Get()) card->HideNativeAd();
}

void DevPanel_AdNative::OnClose() {
    if (ClosedAlready()) return;
    HideCard(); // the SDK's card would stay on screen over the game
    PopUp::OnClose();
}

void DevPanel_AdNative::OnDestroy() {
    // A newer panel may already hold the instance slot; that one must stay registered.
    if (Instance() == this) ClearInstance();
}

} // namespace lumora
