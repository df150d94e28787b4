/*
 * Turns a JSON object into a BotPolicy and refuses whatever it does not recognise. Load reads and
 * parses a file, then hands the value to FromJson, which checks the key names first and the values
 * after that, one by one, into a local policy that starts from the defaults. The first problem
 * ends the reading: its text goes into the caller's error string and no policy is returned, so a
 * half-read policy never gets out.
 */
#include "app/bot/BotPolicy.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "app/scenario/PrintableExcerpt.h"

namespace lumora::app {
namespace {

using Json = nlohmann::json;

// An absent key succeeds and leaves out as it was, so the default stands. Both bounds are allowed:
// for acceptOffer 0 and 1 pass, while 1.2 gives the error "acceptOffer" takes a number from 0 to
// 1.
bool ReadNumber(const Json& value, const char* key, double low, double high, double& out, std::string& error) {
    const auto found = value.find(key);
    if (found == value.end()) return true;
    if (!found->is_number() || found->get<double>() < low || found->get<double>() > high) {
        std::ostringstream range;
        range << "\"" << key << "\" takes a number from " << low << " to " << high;
        error = range.str();
        return false;
    }
    out = found->get<double>();
    return true;
}

bool ReadAim(const Json& value, BotAim& out, std::string& error) {
    static const std::map<std::string, BotAim> kAims{{"same_kind_else_lowest", BotAim::SameKindElseLowest},
                                                     {"lowest", BotAim::Lowest},
                                                     {"random", BotAim::Random}};
    const auto found = value.find("aim");
    if (found == value.end()) return true;
    // A value that is not a string takes the same end iterator as an unknown name, so both share
    // one error and get<std::string> is not called on a wrong type, where it would throw.
    const auto aim = found->is_string() ? kAims.find(found->get<std::string>()) : kAims.end();
    if (aim == kAims.end()) {
        error = "\"aim\" takes \"same_kind_else_lowest\", \"lowest\" or \"random\"";
        return false;
    }
    out = aim->second;
    return true;
}

} // namespace

std::optional<BotPolicy> BotPolicy::FromJson(const Json& value, std::string& error) {
    if (!value.is_object()) {
        error = "a policy is a JSON object";
        return std::nullopt;
    }
    // A key read further down must also be listed here, or a policy that uses it is refused as
    // unknown before its value is looked at.
    static const char* const kKeys[] = {"aim",        "aimNoise",     "dropEvery", "dropJitter", "reaction",
                                        "reactionJitter", "acceptOffer", "watchToEnd", "revive", "tapFullChest",
                                        "playAgain",  "seed"};
    for (const auto& [key, unused] : value.items()) {
        if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys)) {
            error = "unknown key \"" + PrintableExcerpt(key, 40) + "\"";
            return std::nullopt;
        }
    }
    BotPolicy p;
    // The && chain stops at the first failure, so error keeps the message of the first bad key in
    // this order.
    const bool read = ReadAim(value, p.aim, error) && ReadNumber(value, "aimNoise", 0, 20, p.aimNoise, error) &&
                      ReadNumber(value, "dropEvery", 0.05, 600, p.dropEvery, error) &&
                      ReadNumber(value, "dropJitter", 0, 600, p.dropJitter, error) &&
                      ReadNumber(value, "reaction", 0, 60, p.reaction, error) &&
                      ReadNumber(value, "reactionJitter", 0, 60, p.reactionJitter, error) &&
                      ReadNumber(value, "acceptOffer", 0, 1, p.acceptOffer, error) &&
                      ReadNumber(value, "watchToEnd", 0, 1, p.watchToEnd, error) &&
                      ReadNumber(value, "revive", 0, 1, p.revive, error) &&
                      ReadNumber(value, "tapFullChest", 0, 1, p.tapFullChest, error);
    if (!read) return std::nullopt;
    if (const auto again = value.find("playAgain"); again != value.end()) {
        if (!again->is_boolean()) {
            error = "\"playAgain\" takes true or false";
            return std::nullopt;
        }
        p.playAgain = again->get<bool>();
    }
    if (const auto seed = value.find("seed"); seed != value.end()) {
        // The parser stores a whole number without a minus sign as unsigned, so 7 passes while -1,
        // 7.0 and "7" are refused. A JSON value built in code from a signed int is refused too.
        if (!seed->is_number_unsigned()) {
            error = "\"seed\" takes a whole number from 0";
            return std::nullopt;
        }
        p.seed = seed->get<std::uint64_t>();
    }
    return p;
}

std::optional<BotPolicy> BotPolicy::Load(const std::string& path, std::string& error) {
    std::error_code code;
    std::ifstream in;
    // The error_code overload returns false for a missing path instead of throwing, and the check
    // keeps a directory from being opened as a stream.
    if (std::filesystem::is_regular_file(path, code)) in.open(path);
    if (!in.is_open()) {
        error = "cannot read the bot policy " + path;
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, bad text gives a discarded value instead of a throw; an empty
    // file ends up there as well.
    const Json value = Json::parse(text.str(), nullptr, false);
    if (value.is_discarded()) {
        error = path + ": not JSON";
        return std::nullopt;
    }
    auto policy = FromJson(value, error);
    if (!policy) error = path + ": " + error;
    return policy;
}

} // namespace lumora::app
