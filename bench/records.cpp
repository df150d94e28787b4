// Decoding the goods answer of a catalogue of 50 goods (two payout channels and
// a PIX purse), against a baseline in the same process: the bare parse of the
// same text by nlohmann-json into its plain and its ordered tree. Run with
// --benchmark_repetitions=5 and read the medians.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "game/server/ServerAnswer.h"

namespace {

using namespace lumora;

// Fills one WithDrawalData with values that depend only on the index i and returns the text from
// EncodeServerRecord, so the same count gives the same input on each run. EncodeServerRecord is
// the counterpart of the DecodeServerRecord timed below.
std::string GoodsAnswer(const int count) {
    WithDrawalData data;
    data.coin = 2615570;
    data.durian = 2;
    data.active_days = 3;
    data.coin2currency = "R$17.43";
    data.cash = "17.437";
    data.symbol = "R$";
    // Chosen by i % 3, as is the countdown below: rows 1, 4, 7 and so on are draw_countdown with
    // 3600, and the other rows carry 0.
    const char* const categories[] = {"draw_cash", "draw_countdown", "draw_gift_card"};
    for (int i = 0; i < count; ++i) {
        WithDrawalGoodsData goods;
        goods.id = 100 + i;
        goods.name = "R$" + std::to_string(i + 1) + ".00";
        // The two flags follow separate cycles. With 50 goods, enable is 1 on 13 rows (0, 4 to 48)
        // and disable on 8 (0, 7 to 49).
        goods.enable = i % 4 == 0 ? 1 : 0;
        goods.disable = i % 7 == 0 ? 1 : 0;
        goods.remarks = {"Ative " + std::to_string(i % 9) + " dias", "Junte " + std::to_string(i % 5) + " durians"};
        // Row 49 gives 50000 * 50 = 2500000, well inside a 32-bit int.
        goods.coin = 50000 * (i + 1);
        goods.durian = i % 5;
        goods.active_days = i % 9;
        goods.reward_ad = i % 20;
        goods.category = categories[i % 3];
        goods.countdown = i % 3 == 1 ? 3600 : 0;
        goods.pay_cash = std::to_string(i + 1) + ".00";
        data.goods.push_back(goods);
    }
    WithDrawalDropDownData keyType{"key_type", "select", {{"cpf", "CPF"}, {"phone", "Telefone"}, {"email", "E-mail"}},
                                   "Tipo de chave", "cpf"};
    // An empty list here, beside the three pairs of key_type, puts both shapes into the text.
    WithDrawalDropDownData key{"pix_key", "text", {}, "Digite sua chave", ""};
    WithDrawalPhoneData pix;
    pix.name = "PIX";
    pix.extra_line = {WithDrawalTagLineData{"Chave PIX", {keyType, key}}};
    pix.min_draw_coin = 50000;
    pix.min_draw_cash = "0.50";
    WithDrawalPhoneData phone;
    phone.name = "Recarga";
    phone.extra = {WithDrawalTagData{"Telefone", "+55 11 91234-5678", "phone", ""}};
    phone.min_draw_cash = "1.00";
    data.factories = WithDrawalfactoriesData{"pay", {pix, phone}};
    data.pix_purse = WithDrawalPixPurseData{1, "1.00", "0.37", "37", "R$"};
    return EncodeServerRecord(data);
}

// The static is built on the first call and shared after that, so the benchmarks read the same
// bytes. Each of them calls this before its timed loop, which keeps encoding out of the figures.
const std::string& Answer() {
    static const std::string text = GoodsAnswer(50);
    return text;
}

void BM_DecodeGoodsAnswer(benchmark::State& state) {
    const std::string& text = Answer();
    for (auto _ : state) {
        Decoded<WithDrawalData> decoded = DecodeServerRecord<WithDrawalData>(text);
        // Stops the program on a failed decode, which could otherwise pass for a fast one.
        if (!decoded) std::abort();
        // Keeps the compiler from dropping work whose result is not used.
        benchmark::DoNotOptimize(decoded);
    }
    // A total over all iterations: 1000 iterations of a 20000-byte text count as 20000000 bytes.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_DecodeGoodsAnswer)->Unit(benchmark::kMicrosecond);

// The plain tree keeps object members in a map sorted by key, so its cost includes that ordering.
void BM_BaselineParseJson(benchmark::State& state) {
    const std::string& text = Answer();
    for (auto _ : state) {
        nlohmann::json json = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(json);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_BaselineParseJson)->Unit(benchmark::kMicrosecond);

// The ordered tree keeps members in the order of the text.
void BM_BaselineParseOrderedJson(benchmark::State& state) {
    const std::string& text = Answer();
    for (auto _ : state) {
        nlohmann::ordered_json json = nlohmann::ordered_json::parse(text);
        benchmark::DoNotOptimize(json);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_BaselineParseOrderedJson)->Unit(benchmark::kMicrosecond);

// The floor of any decoder built on the library's reader: its SAX pass with
// handlers that keep nothing.
struct NullSax : nlohmann::json_sax<nlohmann::json> {
    // True tells the reader to go on; false from a handler would end the pass before the end of
    // the text.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }
};

void BM_BaselineSaxPass(benchmark::State& state) {
    const std::string& text = Answer();
    for (auto _ : state) {
        NullSax sax;
        benchmark::DoNotOptimize(nlohmann::json::sax_parse(text, &sax));
    }
}
BENCHMARK(BM_BaselineSaxPass)->Unit(benchmark::kMicrosecond);

} // namespace

// Expands to main, so it has to stand outside the namespace.
BENCHMARK_MAIN();
