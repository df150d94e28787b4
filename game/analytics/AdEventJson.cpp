/*
 * Turns the SDK's ad texts into reports. A show text is parsed and its price and currency go out
 * as the revenue event; for banners, interstitials and videos the Finder show report follows,
 * behind a flag that stays closed until someone clears it. Splash and native shows end with the
 * revenue event and have no flag. Clicks use neither revenue nor flag and go straight to the
 * Finder report.
 */
#include "game/analytics/AdEventJson.h"

#include <charconv>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/analytics/FinderAndReyunEvent.h"
#include "game/analytics/VelquinAnalyticsManager.h"

namespace lumora {
namespace {

using Json = nlohmann::ordered_json;

// The SDK's ad JSON as an object, or none (empty or not an object).
std::optional<Json> Parse(const std::string& text, const char* receiver) {
    if (text.empty()) return std::nullopt;
    // With exceptions switched off, malformed text gives a discarded value, which is not an object
    // and so takes the same branch as an array or a number.
    Json parsed = Json::parse(text, nullptr, false);
    if (!parsed.is_object()) {
        Log::Error(std::string(receiver) + ": the ad JSON is not an object: " + text);
        return std::nullopt;
    }
    return parsed;
}

// "price_int" as a decimal number, written as a number or as text.
std::optional<double> Ecpm(const Json& ad) {
    const auto found = ad.find("price_int");
    if (found == ad.end()) return std::nullopt;
    if (found->is_number()) return found->get<double>();
    if (!found->is_string()) return std::nullopt;
    const std::string& text = found->get_ref<const std::string&>();
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12.5" gives 12.5, while "12.5x" stops before the end and "
    // 12" fails at its first character, so both give none.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The revenue event; false when the JSON lacks the price or the currency.
bool Revenue(const Json& ad, const char* receiver) {
    const std::optional<double> ecpm = Ecpm(ad);
    const auto currency = ad.find("currency");
    if (!ecpm || currency == ad.end() || !currency->is_string()) {
        Log::Error(std::string(receiver) + ": the ad JSON lacks a price_int or currency; nothing reported");
        return false;
    }
    VelquinAnalyticsManager::DesignEvent_ECPM(*ecpm, currency->get<std::string>(), "");
    return true;
}

// A show behind its gate: reported once until the gate is cleared.
void GatedShow(bool& gate, const std::string& text, const char* receiver, const std::string& come,
               const std::string& adType) {
    if (gate) return;
    const std::optional<Json> ad = Parse(text, receiver);
    if (!ad) return;
    // The flag closes as soon as the text is an object, before its price is looked at; an empty or
    // malformed text leaves it open for another call.
    gate = true;
    if (Revenue(*ad, receiver)) FinderAndReyunEvent::Instance().APPAdsShow(*ad, come, adType);
}

void Click(const std::string& text, const char* receiver, const std::string& come, const std::string& adType) {
    if (const std::optional<Json> ad = Parse(text, receiver)) FinderAndReyunEvent::Instance().APPAdsClick(*ad, come, adType);
}

} // namespace

// The banner names its own source and type; the empty strings of the other kinds make the Finder
// report use the stored ad-source tag.
void AdEventJson::BannerOnShow(const std::string& json) { GatedShow(bannerShow, json, "BannerOnShow", "Banner", "Banner"); }
void AdEventJson::InterstitialOnShow(const std::string& json) {
    GatedShow(intersShow, json, "InterstitialOnShow", "", "");
}
void AdEventJson::VideoOnShow(const std::string& json) { GatedShow(videoShow, json, "VideoOnShow", "", ""); }

void AdEventJson::SplashOnShow(const std::string& json) {
    if (const std::optional<Json> ad = Parse(json, "SplashOnShow")) Revenue(*ad, "SplashOnShow");
}
void AdEventJson::NativeOnShow(const std::string& json) {
    if (const std::optional<Json> ad = Parse(json, "NativeOnShow")) Revenue(*ad, "NativeOnShow");
}

void AdEventJson::BannerOnClick(const std::string& json) { Click(json, "BannerOnClick", "Banner", "Banner"); }
void AdEventJson::InterstitialOnClick(const std::string& json) { Click(json, "InterstitialOnClick", "", ""); }
void AdEventJson::VideoOnClick(const std::string& json) { Click(json, "VideoOnClick", "", ""); }

} // namespace lumora
