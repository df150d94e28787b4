#pragma once
// Addresses of the web pages the game links to: settings of the build, here
// so that a store build changes them in one place.
namespace lumora {

struct LegalDocuments {
    static constexpr const char* kPrivacyDocument = "https://lumora.games/privacy";
    static constexpr const char* kUserAgreement = "https://lumora.games/terms";
};

} // namespace lumora
