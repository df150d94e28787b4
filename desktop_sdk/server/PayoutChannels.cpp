/*
 * Describes the payout channels to the game and checks the forms that come back. Values in the
 * remembered table leave through TextField masked; CheckForm recognises such a masked value and
 * puts the stored one back before testing its shape. RememberForm stores the fields of a checked
 * form in full, which is what makes that exchange work the next time.
 */
#include "desktop_sdk/server/PayoutChannels.h"

#include "desktop_sdk/server/FieldValidation.h"
#include "desktop_sdk/server/Masking.h"
#include "desktop_sdk/server/Money.h"
#include "desktop_sdk/server/ServerDatabase.h"
#include "desktop_sdk/server/ServerSettings.h"

namespace lumora::desktop {
namespace {

// The keys are the values a form sends as pix_key_type, the texts their labels. CheckForm tests
// against this same object, so the select and the check cannot drift apart.
const nlohmann::json& PixKeyTypes() {
    static const nlohmann::json types{
        {kPixKeyCpf, "CPF"}, {kPixKeyPhone, "Phone"}, {kPixKeyEmail, "E-mail"}, {kPixKeyRandom, "Random key"}};
    return types;
}

// An empty text means that nothing is remembered for this field.
std::string Remembered(const RequestContext& context, const std::string& channel, const std::string& field) {
    Statement select = context.db.Query("SELECT value FROM remembered WHERE channel = ?1 AND field = ?2");
    select.Bind(1, channel).Bind(2, field);
    return select.Step() ? select.Text(0) : std::string();
}

nlohmann::json TextField(const RequestContext& context, const std::string& channel, const char* const field,
                         const char* const hint) {
    const std::string remembered = Remembered(context, channel, field);
    return {{"field", field},
            {"type", "text"},
            {"edit_hint", hint},
            {"remember", remembered.empty() ? "" : MaskAccount(remembered)}};
}

// The rows become extra_line. The minimum and the remark both come from ChannelMinimum, so the two
// amounts shown agree.
nlohmann::json Channel(const RequestContext& context, const char* const name, const char* const fullName,
                       const nlohmann::json& rows) {
    return {{"name", name},
            {"icon", name},
            {"full_name", fullName},
            {"draw_account", ""},
            {"extra", nlohmann::json::array()},
            {"extra_line", rows},
            {"min_draw_coin", 0},
            {"min_draw_cash", FormatMoney(ChannelMinimum(context, name), static_cast<int>(context.settings.decimals))},
            {"lt_coin_remark", ""},
            {"lt_cash_remark", ChannelBelowMinimumRemark(context, name)}};
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    // Only spaces and tabs count as blank. The early return above ensures both searches find a
    // character, so the length is at least 1.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string KeyProblem(const std::string& type) {
    if (type == kPixKeyCpf) return "This CPF is not valid: check its 11 digits.";
    if (type == kPixKeyPhone) return "This PIX key is not a phone number: use the area code and the number.";
    if (type == kPixKeyEmail) return "This PIX key is not an e-mail address.";
    // Reached for every type not named above; CheckForm asks only after the type was found in
    // PixKeyTypes.
    return "This random key is not valid: it has 32 letters and digits in five groups.";
}

} // namespace

nlohmann::json ChannelsRecord(const RequestContext& context) {
    // The key type goes out unmasked: it is the choice to preselect, and a masked one would match
    // no option.
    const std::string pixType = Remembered(context, kChannelPix, kFieldPixKeyType);
    const nlohmann::json pixRows = nlohmann::json::array(
        {{{"title", "PIX key"},
          {"list",
           {{{"field", kFieldPixKeyType},
             {"type", "select"},
             {"select", PixKeyTypes()},
             {"edit_hint", ""},
             {"remember", pixType}},
            TextField(context, kChannelPix, kFieldPixKey, "Your PIX key")}}}});
    const nlohmann::json phoneRows = nlohmann::json::array(
        {{{"title", "Phone number"},
          {"list", {TextField(context, kChannelPhone, kFieldPhone, "Area code and number")}}}});
    return {{"icon", ""},
            {"list",
             {Channel(context, kChannelPix, "PIX transfer", pixRows),
              Channel(context, kChannelPhone, "Phone top-up", phoneRows)}}};
}

// kChannelGiftCard is not a channel here, and CheckForm refuses it too: it has no form.
bool IsChannel(const std::string& name) { return name == kChannelPix || name == kChannelPhone; }

std::int64_t ChannelMinimum(const RequestContext& context, const std::string& name) {
    // Every name but PIX gets the phone minimum, so an unknown name is not noticed here; IsChannel
    // tells them apart.
    return name == kChannelPix ? context.settings.pixChannelMinMills : context.settings.phoneChannelMinMills;
}

std::string ChannelBelowMinimumRemark(const RequestContext& context, const std::string& name) {
    return name + " pays from " + context.settings.symbol +
           FormatMoney(ChannelMinimum(context, name), static_cast<int>(context.settings.decimals)) + ".";
}

// Problems are found in order and the first one is reported: form, then missing fields, then
// shape. Fields the channel does not use are ignored.
FormCheck CheckForm(const RequestContext& context, const std::string& channel, const std::string& extra) {
    FormCheck check;
    // With exceptions turned off, broken JSON yields a discarded value, which is not an object.
    // One test therefore covers empty text, broken text and other JSON types.
    const nlohmann::json form = nlohmann::json::parse(extra, nullptr, false);
    if (!form.is_object()) {
        check.problem = "Please fill in the withdrawal form.";
        return check;
    }
    // Puts one trimmed field into check.fields, or notes the problem if it is absent, not a text
    // or blank. An earlier problem is kept, so the player is told of the first gap.
    const auto read = [&](const char* const field, const char* const missing) {
        const auto found = form.find(field);
        if (found == form.end() || !found->is_string() || Trimmed(found->get<std::string>()).empty()) {
            if (check.problem.empty()) check.problem = missing;
            return;
        }
        std::string value = Trimmed(found->get<std::string>());
        // The masked remembered value stands for the value itself.
        const std::string remembered = Remembered(context, channel, field);
        // With "12345678909" remembered, a returned "*******8909" becomes the full number again.
        // This happens before the shape checks, so a remembered key is also tested against a newly
        // chosen key type.
        if (!remembered.empty() && value.find('*') != std::string::npos && value == MaskAccount(remembered)) {
            value = remembered;
        }
        check.fields[field] = value;
    };
    if (channel == kChannelPix) {
        read(kFieldPixKeyType, "Choose the type of your PIX key.");
        read(kFieldPixKey, "Please fill in your PIX key.");
        // Both fields must be in the map from here on; otherwise operator[] below would create
        // empty ones.
        if (!check.problem.empty()) return check;
        // The reference stays valid through the next lookup, because std::map does not move its
        // entries.
        const std::string& type = check.fields[kFieldPixKeyType];
        if (!PixKeyTypes().contains(type)) {
            check.problem = "Choose the type of your PIX key.";
        } else if (!IsPixKey(type, check.fields[kFieldPixKey])) {
            check.problem = KeyProblem(type);
        }
    } else if (channel == kChannelPhone) {
        read(kFieldPhone, "Please fill in your phone number.");
        if (check.problem.empty() && !IsPhoneNumber(check.fields[kFieldPhone])) {
            check.problem = "This is not a phone number: use the area code and the number.";
        }
    } else {
        check.problem = "This payout channel is not offered.";
    }
    // A refused form carries no fields, so a caller cannot pay out or remember half of one.
    if (!check.problem.empty()) check.fields.clear();
    return check;
}

// The values are in full, unlike those in ChannelsRecord, so the text has the form CheckForm
// reads.
std::string RememberedForm(const RequestContext& context, const std::string& channel) {
    Statement select = context.db.Query("SELECT field, value FROM remembered WHERE channel = ?1");
    select.Bind(1, channel);
    nlohmann::json fields = nlohmann::json::object();
    while (select.Step()) fields[select.Text(0)] = select.Text(1);
    return fields.dump();
}

void RememberForm(const RequestContext& context, const std::string& channel, const FormCheck& form) {
    // Replacing an old value relies on a unique key over channel and field in the table. Fields
    // missing from the form keep their stored values, and a refused form writes nothing.
    for (const auto& [field, value] : form.fields) {
        context.db.Query("INSERT OR REPLACE INTO remembered (channel, field, value) VALUES (?1, ?2, ?3)")
            .Bind(1, channel)
            .Bind(2, field)
            .Bind(3, value)
            .Run();
    }
}

} // namespace lumora::desktop
