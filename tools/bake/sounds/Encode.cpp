#include "bake/sounds/Encode.h"

#include <memory>
#include <mutex>
#include <stdexcept>

#include <lame/lame.h>

namespace bake {
namespace {

constexpr int kChannels = 2;
constexpr int kKilobitsPerSecond = 160;

void appendLittleEndian(std::string& bytes, long value, int width) {
    for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i));
}

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

}  // namespace

std::string encodeWav(const Signal& signal) {
    constexpr long kBytesPerFrame = kChannels * 2;
    const long size = std::ssize(signal) * kBytesPerFrame;
    std::string bytes = "RIFF";
    appendLittleEndian(bytes, 36 + size, 4);
    bytes += "WAVEfmt ";
    appendLittleEndian(bytes, 16, 4);  // the size of this chunk
    appendLittleEndian(bytes, 1, 2);   // plain samples
    appendLittleEndian(bytes, kChannels, 2);
    appendLittleEndian(bytes, kSampleRate, 4);
    appendLittleEndian(bytes, kSampleRate * kBytesPerFrame, 4);
    appendLittleEndian(bytes, kBytesPerFrame, 2);
    appendLittleEndian(bytes, 16, 2);  // bits in a sample
    bytes += "data";
    appendLittleEndian(bytes, size, 4);
    for (const Frame& frame : signal) {
        for (const float sample : {frame.left, frame.right}) appendLittleEndian(bytes, std::lround(sample * 32767), 2);
    }
    return bytes;
}

std::string encodeMp3(const Signal& signal) {
    // Setting up an encoder rewrites tables that every other encoder reads.
    static std::mutex oneAtATime;
    const std::scoped_lock lock(oneAtATime);

    const Encoder lame(lame_init(), lame_close);
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_out_samplerate(lame.get(), kSampleRate);
    lame_set_brate(lame.get(), kKilobitsPerSecond);
    lame_set_quality(lame.get(), 5);
    if (lame_init_params(lame.get()) < 0) throw std::runtime_error("cannot set up the mp3 encoder");

    const int frames = static_cast<int>(signal.size());
    const int room = frames * 5 / 4 + 16384;  // the encoder's worst case, and its last frames
    std::string bytes(room, '\0');
    auto* out = reinterpret_cast<unsigned char*>(bytes.data());
    const int body = lame_encode_buffer_interleaved_ieee_float(lame.get(), &signal.front().left, frames, out, room);
    const int end = body < 0 ? body : lame_encode_flush(lame.get(), out + body, room - body);
    if (end < 0) throw std::runtime_error("cannot encode the mp3");
    lame_get_lametag_frame(lame.get(), out, room);
    bytes.resize(body + end);
    return bytes;
}

}  // namespace bake
