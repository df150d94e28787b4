#pragma once
// The two payout channels (PIX with a key type and a key, and a phone
// top-up), the form rows the game builds from them, and the server's check of
// a filled form: every field present and of its shape.
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "desktop_sdk/server/ServerAnswers.h"

namespace lumora::desktop {

inline constexpr const char* kChannelPix = "PIX";
inline constexpr const char* kChannelPhone = "Recarga";
inline constexpr const char* kChannelGiftCard = "gift_card";
inline constexpr const char* kFieldPixKeyType = "pix_key_type";
inline constexpr const char* kFieldPixKey = "pix_key";
inline constexpr const char* kFieldPhone = "phone";

// The goods answer's `factories`. Remembered text values go out masked: the
// game logs every answer, and a masked value sent back means "the same again".
[[nodiscard]] nlohmann::json ChannelsRecord(const RequestContext& context);
[[nodiscard]] bool IsChannel(const std::string& name);
// Smallest goods cash (mills) the channel pays.
[[nodiscard]] std::int64_t ChannelMinimum(const RequestContext& context, const std::string& name);
[[nodiscard]] std::string ChannelBelowMinimumRemark(const RequestContext& context, const std::string& name);

struct FormCheck {
    std::string problem; // empty when the form is sound; else for the player
    std::map<std::string, std::string> fields; // the channel's fields, as the payout needs them
};
// extra: the form JSON text the game sent.
[[nodiscard]] FormCheck CheckForm(const RequestContext& context, const std::string& channel, const std::string& extra);
// The channel's remembered fields as a form JSON text ("{}" when none).
[[nodiscard]] std::string RememberedForm(const RequestContext& context, const std::string& channel);
// Keeps the fields as the channel's `remember` values.
void RememberForm(const RequestContext& context, const std::string& channel, const FormCheck& form);

} // namespace lumora::desktop
