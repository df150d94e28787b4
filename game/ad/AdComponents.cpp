/*
 * Registers the advert components under the names templates use, each with a function that applies
 * the template's JSON properties to a new component. Only the native placeholder reads any
 * properties.
 */
#include "game/ad/AdComponents.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "game/ad/InterTipPopupView.h"
#include "game/ad/NativeAd.h"

namespace lumora {

void RegisterAdComponents() {
    // "horizontal": landscape placeholder; "image": the named object whose
    // image shows the placeholder (its own image when absent).
    ComponentRegistry::Register<NativeAd>(
        "NativeAd", [](NativeAd& ad, const nlohmann::json& p, const TemplateContext& context) {
            ad.horizontal = PropBool(p, "horizontal", false);
            const std::string name = PropString(p, "image");
            // With no name the image reference stays unset, and NativeAd::Awake then looks for an
            // image on its own object.
            if (name.empty()) return;
            const Object* const found = context.Find(name);
            Image* const image = found != nullptr ? found->GetComponent<Image>() : nullptr;
            // A missing object and an object without an Image both end here, with the reference
            // left unset.
            if (image == nullptr) {
                Log::Error("NativeAd: image \"" + name + "\" is not an image of the template");
                return;
            }
            ad.image = Ref<Image>(image);
        });
    ComponentRegistry::Register<InterTipPopupView>("InterTipPopupView",
                                                   [](InterTipPopupView&, const nlohmann::json&, const TemplateContext&) {});
}

} // namespace lumora
