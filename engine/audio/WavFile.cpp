/*
 * Converts a PcmBuffer to the bytes of a WAVE file and back. Encode lays out a fixed 44-byte
 * header followed by the samples, and Write checks the format before saving those bytes. Read
 * walks the chunks instead of assuming that layout, so it also takes files with other chunks
 * around the format and the data. The helpers handle numbers byte by byte in little-endian order,
 * whatever the byte order of the machine.
 */
#include "engine/audio/WavFile.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Log.h"

namespace lumora {
namespace {

void PutU32(std::vector<std::uint8_t>& out, const std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}
void PutU16(std::vector<std::uint8_t>& out, const std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}
// Goes from the highest byte down: 44 AC 00 00 in hex gives 44100. The cast to unsigned char stops
// bytes of 0x80 and up from sign-extending over the others. The caller checks that four bytes are
// there.
std::uint32_t GetU32(const std::vector<char>& in, const std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(in[at + static_cast<std::size_t>(i)]);
    return v;
}
std::uint16_t GetU16(const std::vector<char>& in, const std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(in[at]) | (static_cast<unsigned char>(in[at + 1]) << 8));
}

} // namespace

std::vector<std::uint8_t> WavFile::Encode(const PcmBuffer& pcm) {
    // Samples of all channels are counted in the buffer, so the channel count does not enter here.
    const auto dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36 header bytes, plus the
    // data.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1); // PCM
    PutU16(out, static_cast<std::uint16_t>(pcm.channels));
    PutU32(out, static_cast<std::uint32_t>(pcm.sampleRate));
    // Bytes per second, then bytes per frame: 88200 and 2 for mono at 44100 Hz.
    PutU32(out, static_cast<std::uint32_t>(pcm.sampleRate * pcm.channels * 2));
    PutU16(out, static_cast<std::uint16_t>(pcm.channels * 2));
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (const auto s : pcm.samples) PutU16(out, static_cast<std::uint16_t>(s));
    return out;
}

bool WavFile::Write(const std::string& path, const PcmBuffer& pcm) {
    // Encode does not check these and would write them into the header as they are.
    if (pcm.channels < 1 || pcm.sampleRate < 1) {
        Log::Error("WavFile: bad sound format for " + path);
        return false;
    }
    const auto bytes = Encode(pcm);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file || !file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        Log::Error("WavFile: cannot write " + path);
        return false;
    }
    return true;
}

std::optional<PcmBuffer> WavFile::Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("WavFile: cannot open " + path);
        return std::nullopt;
    }
    const std::vector<char> in((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The length test comes first, so that both comparisons stay inside the buffer.
    if (in.size() < 12 || std::memcmp(in.data(), "RIFF", 4) != 0 || std::memcmp(in.data() + 8, "WAVE", 4) != 0) {
        Log::Error("WavFile: not a WAVE file: " + path);
        return std::nullopt;
    }
    PcmBuffer pcm;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= in.size()) {
        const std::uint32_t size = GetU32(in, at + 4);
        const std::size_t body = at + 8;
        // A chunk claiming more bytes than the file holds ends the walk, and the read fails.
        if (body + size > in.size()) break;
        if (std::memcmp(in.data() + at, "fmt ", 4) == 0 && size >= 16) {
            // Offset 0 of the body is the format code, offset 14 the bits per sample.
            if (GetU16(in, body) != 1 || GetU16(in, body + 14) != 16) break;
            pcm.channels = GetU16(in, body + 2);
            pcm.sampleRate = static_cast<int>(GetU32(in, body + 4));
            haveFormat = pcm.channels > 0 && pcm.sampleRate > 0;
        } else if (std::memcmp(in.data() + at, "data", 4) == 0 && haveFormat) {
            // An odd last byte is dropped: 5 bytes give 2 samples.
            pcm.samples.resize(size / 2);
            for (std::size_t i = 0; i < pcm.samples.size(); ++i) pcm.samples[i] = static_cast<std::int16_t>(GetU16(in, body + 2 * i));
            return pcm;
        }
        // A body of 5 bytes moves on by 8 + 6 = 14.
        at = body + size + (size & 1u); // chunks are padded to even sizes
    }
    Log::Error("WavFile: not 16-bit PCM WAVE: " + path);
    return std::nullopt;
}

} // namespace lumora
