/*
 * Draws what the SDK currently shows over the finished game picture: the native card, a
 * full-screen advert with its close question, and the notices. It is registered as a scene layer
 * and reads the SDK's state each time it is called, without changing any of it. Sizes are worked
 * out from the renderer's width and height at each call, so the picture follows the window. The
 * button rectangles come from AdvertDesk, not from numbers kept here.
 */
#include "desktop_sdk/bridge/SdkOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "desktop_sdk/bridge/DesktopSdk.h"
#include "engine/render/Font.h"
#include "engine/render/IRenderer.h"
#include "engine/render/SceneRenderer.h"

namespace lumora::desktop {
namespace {

// Above every layer of the game (its UI canvas uses small orders).
constexpr int kOverlayOrder = 1'000'000;

// Centred on centreX; scaled down to fit maxWidth when one is given.
void Text(IRenderer& renderer, const std::string& text, const float centreX, const float baseline, const int size,
          const Color color, const float maxWidth = 0.0f) {
    IFontProvider& fonts = Fonts::Provider();
    const FontHandle font = fonts.LoadFont(Fonts::kDefaultFamily, size, FontStyle::Bold);
    const float width = fonts.MeasureText(font, text);
    // Text is only ever shrunk: 300 wide with a maxWidth of 240 gives 0.8, while 200 wide stays at
    // 1. A maxWidth of 0 means no limit.
    const float scale = maxWidth > 0.0f && width > maxWidth ? maxWidth / width : 1.0f;
    renderer.DrawText({font, text, {centreX - width * scale * 0.5f, baseline}, color, scale});
}

void DrawAdvert(IRenderer& renderer, const ShownAdvert& advert) {
    const auto w = static_cast<float>(renderer.Width());
    const auto h = static_cast<float>(renderer.Height());
    const bool rewarded = advert.unit == AdvertUnit::Rewarded;
    // The text size follows the shorter side: 720 by 1280 gives 40, and the title is drawn at
    // twice that. The floor of 16 keeps it readable in a small window.
    const int unit = std::max(16, static_cast<int>(std::min(w, h) / 18.0f));
    renderer.FillRect({0, 0, w, h}, Color::FromRgba8(18, 20, 34));
    // A poster of our own: a warm panel with the advert's title.
    const RectF poster{w * 0.1f, h * 0.25f, w * 0.8f, h * 0.4f};
    renderer.FillRect(poster, rewarded ? Color::FromRgba8(240, 170, 60) : Color::FromRgba8(90, 160, 230));
    // The video's progress along the poster's foot.
    const double shown = advert.length > 0.0 ? std::min(1.0, advert.elapsed / advert.length) : 1.0;
    renderer.FillRect({poster.x, poster.y + poster.h - h * 0.02f, poster.w * static_cast<float>(shown), h * 0.02f},
                      Color::FromRgba8(255, 255, 255));
    const Color ink = Color::FromRgba8(30, 30, 40);
    Text(renderer, rewarded ? "Rewarded video" : "Advert", w * 0.5f, poster.y + poster.h * 0.45f, unit * 2, ink,
         poster.w * 0.9f);
    Text(renderer, "desktop stand-in", w * 0.5f, poster.y + poster.h * 0.7f, unit, ink, poster.w * 0.9f);

    const Color white = Color::FromRgba8(255, 255, 255);
    // Bounded so that a designer's huge length cannot overflow the int below.
    const double left = std::clamp(advert.length - advert.elapsed, 0.0, 1e6);
    std::string status;
    if (rewarded) {
        // Rounded up, so 4.2 seconds left reads as 5 and the count does not reach 0 while time
        // remains.
        status = advert.Watched() ? "Reward earned" : "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s";
    } else {
        // An interstitial shows the bare number until it can be closed; the empty text then skips
        // the drawing below and the cross appears.
        status = advert.Closable() ? "" : std::to_string(static_cast<int>(std::ceil(left)));
    }
    if (!status.empty()) Text(renderer, status, w * 0.5f, h * 0.8f, unit, white);
    if (advert.Closable()) {
        const RectF close = AdvertDesk::CloseButton(w, h);
        renderer.FillRect(close, Color::FromRgba8(250, 250, 250, 220));
        renderer.DrawLine({close.x + close.w * 0.25f, close.y + close.h * 0.25f},
                          {close.x + close.w * 0.75f, close.y + close.h * 0.75f}, ink, close.w * 0.08f);
        renderer.DrawLine({close.x + close.w * 0.75f, close.y + close.h * 0.25f},
                          {close.x + close.w * 0.25f, close.y + close.h * 0.75f}, ink, close.w * 0.08f);
    }
}

void DrawButton(IRenderer& renderer, const RectF& button, const char* label, const Color fill, const int size) {
    renderer.FillRect(button, fill);
    Text(renderer, label, button.x + button.w * 0.5f, button.y + button.h * 0.65f, size, Color::FromRgba8(255, 255, 255),
         button.w * 0.9f);
}

// The question before a rewarded video is closed early, over the paused video.
void DrawCloseQuestion(IRenderer& renderer) {
    const auto w = static_cast<float>(renderer.Width());
    const auto h = static_cast<float>(renderer.Height());
    const int unit = std::max(14, static_cast<int>(std::min(w, h) / 24.0f));
    // Half-transparent black dims the advert, which was drawn before and stays visible around the
    // box.
    renderer.FillRect({0, 0, w, h}, Color{0.0f, 0.0f, 0.0f, 0.55f});
    const RectF box{w * 0.08f, h * 0.36f, w * 0.84f, h * 0.26f};
    renderer.FillRect(box, Color::FromRgba8(250, 246, 236));
    const Color ink = Color::FromRgba8(30, 30, 40);
    Text(renderer, "Close the video?", w * 0.5f, box.y + box.h * 0.22f, unit, ink, box.w * 0.9f);
    Text(renderer, "The reward will be lost", w * 0.5f, box.y + box.h * 0.4f, unit, ink, box.w * 0.9f);
    DrawButton(renderer, AdvertDesk::LeaveButton(w, h), "Close video", Color::FromRgba8(150, 150, 160), unit);
    DrawButton(renderer, AdvertDesk::StayButton(w, h), "Keep watching", Color::FromRgba8(90, 180, 90), unit);
}

void DrawNativeCard(IRenderer& renderer, const RectF& card) {
    if (card.Empty()) return;
    renderer.FillRect(card, Color::FromRgba8(250, 246, 236));
    renderer.FillRect({card.x, card.y, card.w, std::max(2.0f, card.h * 0.04f)}, Color::FromRgba8(240, 170, 60));
    // A card 120 high gives size 20; below 72 the floor of 12 takes over, and the width limit
    // shrinks the label if it does not fit.
    const int size = std::max(12, static_cast<int>(card.h / 6.0f));
    Text(renderer, "Ad - native card", card.x + card.w * 0.5f, card.y + card.h * 0.55f, size,
         Color::FromRgba8(60, 60, 70), card.w * 0.9f);
}

void DrawNotices(IRenderer& renderer, const ScreenNotices& notices) {
    const auto w = static_cast<float>(renderer.Width());
    const auto h = static_cast<float>(renderer.Height());
    const int size = std::max(14, static_cast<int>(std::min(w, h) / 30.0f));
    // Notices stack upwards from here, the first in the list lowest. On a 720 by 1280 screen size
    // is 24: each box is 48 high and the baseline moves up 57.6, which leaves a gap of 9.6.
    float baseline = h * 0.85f;
    for (const ScreenNotice& notice : notices.Shown()) {
        const float alpha = notice.Alpha();
        // The box is the text's width plus one size of padding on each side, capped at 0.9 of the
        // screen. The text itself is held to 0.85, so a long notice shrinks and still keeps a
        // margin inside the box.
        const float width = std::min(w * 0.9f, Fonts::Provider().MeasureText(
                                                   Fonts::Provider().LoadFont(Fonts::kDefaultFamily, size,
                                                                              FontStyle::Bold),
                                                   notice.text) +
                                                   size * 2.0f);
        renderer.FillRect({(w - width) * 0.5f, baseline - size * 1.4f, width, size * 2.0f},
                          Color{0.1f, 0.1f, 0.1f, 0.8f * alpha});
        Text(renderer, notice.text, w * 0.5f, baseline, size, Color{1.0f, 1.0f, 1.0f, alpha}, w * 0.85f);
        baseline -= size * 2.4f;
    }
}

} // namespace

void DrawSdkOverlay(IRenderer& renderer, const DesktopSdk& sdk) {
    // The order decides what covers what: the advert fills the screen over the card, its question
    // lies over the advert, and notices come last so that they can be read above everything.
    if (const auto& card = sdk.Adverts().NativeCard()) DrawNativeCard(renderer, *card);
    if (const auto& advert = sdk.Adverts().Shown()) {
        DrawAdvert(renderer, *advert);
        if (advert->askingToClose) DrawCloseQuestion(renderer);
    }
    DrawNotices(renderer, sdk.Notices());
}

int InstallSdkOverlay(std::shared_ptr<DesktopSdk> sdk) {
    // The layer shares ownership, so the SDK lives as long as the layer does. The pointer must not
    // be null, since it is followed at each draw. The number from AddLayer is handed on to the
    // caller.
    return SceneRenderer::AddLayer([sdk = std::move(sdk)](IRenderer& renderer) { DrawSdkOverlay(renderer, *sdk); },
                                   kOverlayOrder);
}

} // namespace lumora::desktop
