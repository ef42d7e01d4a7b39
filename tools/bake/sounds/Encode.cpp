/*
 * Turns a signal into the bytes of a WAV or MP3 file. The MP3 path goes through LAME, and a loop
 * takes the same path after being lengthened at both ends with its own sound. The tag that LAME
 * leaves in the first frame is then patched, so that decoders drop the added sound as well.
 * Failures are thrown.
 */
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

// CRC-16 with its bits reflected, starting from zero, as LAME's tag uses it.
unsigned checksumOf(std::string_view bytes) {
    unsigned sum = 0;
    for (const unsigned char byte : bytes) {
        sum ^= byte;
        for (int bit = 0; bit < 8; ++bit) sum = (sum >> 1) ^ (sum & 1 ? 0xA001 : 0);
    }
    return sum;
}

void putBigEndian(std::string& bytes, std::size_t place, unsigned value, int width) {
    for (int i = 0; i < width; ++i) bytes.at(place + i) = static_cast<char>(value >> (8 * (width - 1 - i)));
}

/// The encoder's tag holds the samples to skip at the start and at the end, in twelve bits each, and a checksum.
void skipMoreAtBothEnds(std::string& mp3, unsigned frames) {
    const std::size_t tag = mp3.find("LAME");
    const std::size_t skipsAt = tag + 21;
    const std::size_t checksumAt = tag + 34;
    unsigned skips = 0;
    for (const unsigned char byte : mp3.substr(skipsAt, 3)) skips = skips << 8 | byte;
    // The start's count sits in the upper twelve bits and the end's in the lower, so one sum
    // raises both. A start of 576 becomes 576 + 1152 = 1728. Neither may pass 4095, or it would
    // carry out of its field.
    putBigEndian(mp3, skipsAt, skips + (frames << 12) + frames, 3);
    // The checksum covers all bytes before it, the skips included, so it is worked out after they
    // change.
    putBigEndian(mp3, checksumAt, checksumOf(mp3.substr(0, checksumAt)), 2);
}

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

}  // namespace

std::string encodeWav(const Signal& signal) {
    constexpr long kBytesPerFrame = kChannels * 2;
    const long size = std::ssize(signal) * kBytesPerFrame;
    std::string bytes = "RIFF";
    // Counts what follows this field: 36 more bytes of header, then the samples.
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
        // Samples must lie within -1 and 1, because only the low two bytes are kept and a larger
        // value would wrap round.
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
    // Reads the frames as one run of floats, left and right in turn, so the signal must hold at
    // least one frame.
    const int body = lame_encode_buffer_interleaved_ieee_float(lame.get(), &signal.front().left, frames, out, room);
    const int end = body < 0 ? body : lame_encode_flush(lame.get(), out + body, room - body);
    if (end < 0) throw std::runtime_error("cannot encode the mp3");
    // Written over the start of the buffer, where LAME has kept a frame free, and only after the
    // flush, when the totals are known.
    lame_get_lametag_frame(lame.get(), out, room);
    bytes.resize(body + end);
    return bytes;
}

std::string encodeMp3Loop(const Signal& loop) {
    constexpr std::size_t kOverlap = 1152;  // one frame of the format
    if (loop.size() < kOverlap) throw std::runtime_error("the loop is too short");
    // A loop of 48000 frames is encoded as 1152 + 48000 + 1152 = 50304, of which a decoder gives
    // back the middle 48000.
    Signal overlapped(loop.end() - kOverlap, loop.end());
    overlapped.insert(overlapped.end(), loop.begin(), loop.end());
    overlapped.insert(overlapped.end(), loop.begin(), loop.begin() + kOverlap);
    std::string mp3 = encodeMp3(overlapped);
    skipMoreAtBothEnds(mp3, kOverlap);
    return mp3;
}

}  // namespace bake
