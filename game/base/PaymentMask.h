#pragma once
// A player's payment details (PIX keys, phone numbers, e-mails, CPF, gift
// card accounts) never reach a log line or a probe in the clear: only the
// last four characters show, as the SDK stand-in masks them.
#include <string>

namespace lumora {

// "****" + the last four characters (UTF-8 aware); four characters or fewer
// are masked whole; an empty text stays empty.
[[nodiscard]] std::string MaskPayment(const std::string& text);
// A withdrawal form (one flat JSON object) with every value masked; a text
// that is not such an object is masked whole.
[[nodiscard]] std::string MaskPaymentForm(const std::string& json);

} // namespace lumora
