/*
 * Shows, hides and measures the area a native advert covers. Awake makes the component the current
 * placeholder and subscribes it to the SDK's loaded event; showing enables the image and sends the
 * rectangle to VelquinAdManager, and a later loaded event repeats the show while the image is
 * still enabled. The rectangle is static and worked out on the first getter call, so the layout
 * must be in place by then.
 */
#include "game/ad/NativeAd.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/locale/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ad/VelquinAdManager.h"
#include "game/sdk/VelquinAdverManager.h"

namespace lumora {

NativeAd* NativeAd::Instance() {
    NativeAd* current = s_instance.Get();
    return current != nullptr && !current->IsDestroyed() ? current : nullptr;
}

void NativeAd::Awake() {
    s_instance = Ref<NativeAd>(this);
    // A placeholder set up without naming its image shows through its own.
    if (!image) {
        if (Image* const own = GetObject().GetComponent<Image>()) image = Ref<Image>(own);
    }
    m_LoadedEvent = &VelquinAdverManager::onSetNativeListener_onAdLoaded();
    m_LoadedToken = m_LoadedEvent->Subscribe([this](const std::string&) { OnNativeLoaded(); });
}

void NativeAd::OnDestroy() {
    // Through the kept event: touching the receiver's events while a scene is
    // torn down would make a new receiver object in it.
    if (m_LoadedEvent != nullptr) m_LoadedEvent->Unsubscribe(m_LoadedToken);
    // A newer placeholder may have taken over in its own Awake; its registration must survive this
    // one's destruction.
    if (s_instance.Get() == this) s_instance.Reset();
}

bool NativeAd::NativeShowing() const {
    const Image* const shown = image.Get();
    return shown != nullptr && shown->Enabled();
}

void NativeAd::ShowNativeAd() {
    Log::Info("NativeAd:展示 native");
    // Enabled before the manager is asked: if no advert is ready the request is dropped there, and
    // the enabled image is what makes OnNativeLoaded try again.
    if (Image* const shown = image.Get()) shown->SetEnabled(true);
    VelquinAdManager::Instance().ShowNative(GetX(), GetY(), GetWidth(), GetHeight());
}

void NativeAd::HideNativeAd() {
    // NativeShowing also proves that the image exists, which the unchecked Get() below relies on.
    if (!NativeShowing()) {
        Log::Info("NativeAd: native 已隐藏 ");
        return;
    }
    image.Get()->SetEnabled(false);
    Log::Info("NativeAd: 隐藏 native ");
    VelquinAdManager::Instance().HideNative(false); // also loads the next one
}

void NativeAd::OnNativeLoaded() {
    Log::Info("收到native 回调 onSetNativeListener_onAdLoaded");
    if (NativeShowing()) {
        Log::Info("避免上次未展示出来，再次调用展示");
        ShowNativeAd();
    } else {
        Log::Info("非native展示场景");
    }
}

float NativeAd::GetX() {
    EnsureRect();
    return m_x;
}
float NativeAd::GetY() {
    EnsureRect();
    return m_y;
}
float NativeAd::GetWidth() {
    EnsureRect();
    return m_width;
}
float NativeAd::GetHeight() {
    EnsureRect();
    return m_height;
}

// Raising the flag is what forces a new measurement; the zeros alone would not.
void NativeAd::ResetRect() {
    firstFlg = true;
    m_x = m_y = m_width = m_height = 0.0f;
}

Vec3 NativeAd::ToScreen(const Vec3 world) {
    // An assigned camera wins over the canvas rule, even under a screen canvas.
    if (Camera* const camera = uiCamera.Get()) return camera->WorldToScreenPoint(world);
    // A screen canvas lays its elements out in screen pixels already.
    if (Canvas::RootOf(GetObject()) != nullptr) return world;
    if (Object* const main = Object::Find("Main Camera")) {
        if (Camera* const camera = main->GetComponent<Camera>()) {
            // Kept so that the remaining points are projected without another search by name.
            uiCamera = Ref<Camera>(camera);
            return camera->WorldToScreenPoint(world);
        }
    }
    Log::Error("NativeAd: no camera projects the placeholder; its world position is taken as screen pixels");
    return world;
}

void NativeAd::EnsureRect() {
    if (!firstFlg) return;
    // Stays zero without a RectTransform, so the rectangle collapses to a point at the object's
    // position.
    Vec2 size{};
    if (const RectTransform* const rect = RectTransform::Of(GetObject())) {
        rect->SyncChain();
        size = rect->Size();
    }
    const Vec3 p = GetObject().Position();
    const Vec3 scale = GetObject().LossyScale();
    const float w = size.x * scale.x;
    const float h = size.y * scale.y;
    // The position is taken as the element's centre: at (540, 400) with a scaled size of 600 x 300
    // the corners are (240, 550) and (840, 250).
    const Vec3 leftTop = ToScreen({p.x - w / 2.0f, p.y + h / 2.0f, 0.0f});
    const Vec3 rightBottom = ToScreen({p.x + w / 2.0f, p.y - h / 2.0f, 0.0f});
    const Vec3 centre = ToScreen(p);
    Log::Info("世界坐标 x=" + Localization::ToText(p.x) + " y=" + Localization::ToText(p.y) + " ");
    const NativeAdRect result =
        ComputeNativeAdRect(leftTop, rightBottom, centre, static_cast<float>(Screen::Height()), horizontal);
    m_x = result.x;
    m_y = result.y;
    m_width = result.width;
    m_height = result.height;
    // Cleared last, once all four values are stored; from here on every getter returns them
    // unchanged.
    firstFlg = false;
}

} // namespace lumora
