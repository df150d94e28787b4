#pragma once
// The native advert placeholder: a rectangle of the UI whose screen position
// and size are sent to the SDK so that the native advert appears over it. Its
// image's visibility is the placeholder's shown state. The rectangle is
// computed once per process, from the first placeholder asked, and reused by
// every later one.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/ad/NativeAdRect.h"

namespace lumora {

class Camera;
class Image;

class NativeAd : public Component {
public:
    // The current placeholder, or null.
    [[nodiscard]] static NativeAd* Instance();

    void ShowNativeAd();
    void HideNativeAd();
    [[nodiscard]] bool NativeShowing() const;
    [[nodiscard]] float GetX();
    [[nodiscard]] float GetY();
    [[nodiscard]] float GetWidth();
    [[nodiscard]] float GetHeight();

    // Forgets the rectangle, so the next placeholder asked computes it again (tests).
    static void ResetRect();

    // Scene set-up. Without a camera a placeholder under a screen canvas is
    // already in screen pixels; elsewhere the "Main Camera" projects it.
    Ref<Camera> uiCamera;
    Ref<Image> image;
    bool horizontal = false;

    void Awake() override;
    void OnDestroy() override;
    [[nodiscard]] bool WantsUpdate() const override { return false; }

private:
    void EnsureRect();
    [[nodiscard]] Vec3 ToScreen(Vec3 world);
    void OnNativeLoaded();

    Event<const std::string&>* m_LoadedEvent = nullptr;
    Event<const std::string&>::Token m_LoadedToken = 0;

    static inline Ref<NativeAd> s_instance;
    static inline bool firstFlg = true;
    static inline float m_x = 0.0f;
    static inline float m_y = 0.0f;
    static inline float m_width = 0.0f;
    static inline float m_height = 0.0f;
};

} // namespace lumora
