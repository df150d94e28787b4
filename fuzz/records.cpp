// Every decoder of the server's answers, chosen by the first byte (modulo the
// number of decoders); the rest is the answer text. The direct reader must
// agree with the tree reader on every text, and a decoded record must encode
// to a text that decodes again to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/json/JsonFastDecode.h"
#include "game/base/DecimalText.h"
#include "game/server/ServerAnswer.h"

namespace {

using namespace lumora;

// Aborting ends the process at the broken rule, and the fuzzer keeps the input that led there.
void Require(const bool holds) {
    if (!holds) std::abort();
}

template <typename T>
void RoundTrip(const std::string_view text) {
    T tree{}, direct{};
    std::string treeError, directError;
    const bool byTree = Json::Decode(text, tree, treeError);
    // Both readers have to accept or refuse together; the wording of their errors is free to
    // differ.
    Require(Json::DecodeFast(text, direct, directError) == byTree);
    // Values are compared through their encoded text, so T needs no equality of its own. After a
    // refusal, whatever is left in the two values is not looked at.
    if (byTree) Require(Json::Encode(tree) == Json::Encode(direct));

    const Decoded<T> decoded = DecodeServerRecord<T>(text);
    // A refused text is a normal outcome and not a failure.
    if (!decoded) return;
    const std::string once = EncodeServerRecord(*decoded.record);
    const Decoded<T> again = DecodeServerRecord<T>(once);
    Require(again.record.has_value());
    // The comparison starts from the first encoding, not from the input, because JSON allows
    // spacing that an encoder need not reproduce.
    Require(EncodeServerRecord(*again.record) == once);
}

// A refusal must keep its code through encoding and decoding; its other content is not compared.
// The same text then goes through the PremData round trip, whatever kind of answer it was.
void Reward(const std::string_view text) {
    const ServerAnswer<PremData> answer = ReadRewardAnswer(text);
    if (answer.kind == AnswerKind::Refusal) {
        const Decoded<RewardRefusal> again = DecodeRewardRefusal(EncodeRewardRefusal(answer.refusal));
        Require(again.record.has_value() && again.record->code == answer.refusal.code);
    }
    RoundTrip<PremData>(text);
}

void Money(const std::string_view text) {
    const std::optional<DecimalText> value = DecimalText::Parse(text);
    if (!value) return;
    const std::optional<DecimalText> again = DecimalText::Parse(value->ToString());
    // The number of decimals is checked beside equality, so the printed form has to preserve both.
    Require(again.has_value() && *again == *value && again->Decimals() == value->Decimals());
    for (int decimals = 0; decimals <= 3; ++decimals) {
        Require(!value->Format(CashFormatFor("Brazilian Portuguese", decimals, true)).empty());
    }
    // An empty sum is skipped. When there is one, taking the value away again must give the start:
    // 1.25 plus 1.25 is 2.50, minus 1.25 is 1.25.
    if (const std::optional<DecimalText> sum = value->Plus(*value)) Require(sum->Minus(*value) == value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, const std::size_t size) {
    // Without a first byte there is no decoder to choose, and size - 1 below would wrap round to a
    // huge length.
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // Remainders 0 to 10 have their own case and 11 falls to the default: byte 25 gives 1
    // (Reward), byte 23 gives 11 (Money). A new case needs a larger modulus too, or it is never
    // reached.
    switch (data[0] % 12) {
    case 0: RoundTrip<UseInfo>(text); (void)ReadServerAnswer<UseInfo>(text); break;
    case 1: Reward(text); break;
    case 2: RoundTrip<SlotsData>(text); break;
    case 3: RoundTrip<HumanMachineData>(text); break;
    case 4: RoundTrip<WithDrawalData>(text); break;
    case 5: RoundTrip<WithdrawResult>(text); break;
    case 6: RoundTrip<WithdrawHistorydata>(text); break;
    case 7: RoundTrip<ErrorException>(text); (void)DecodeErrorException(text); break;
    case 8: RoundTrip<Exchangepopup>(text); break;
    case 9: RoundTrip<ExchangeGoods>(text); break;
    case 10: RoundTrip<ExchangeTagGoods>(text); break;
    default: Money(text); break;
    }
    return 0;
}
