// HeadlessMixer: clip lengths from WAV headers or a table, channel time kept by advance().
#include "platform/headless/HeadlessMixer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"

namespace velandra {

namespace {

// Stands in for a sound device with two lists, clips with their lengths and channels with their
// elapsed time. Lengths come from addClip or from the WAV headers that loadFolder reads, and both
// go through findOrAdd, so a folder and name pair keeps one index, which is its ClipId. play makes
// a channel busy and advance frees a one-shot again; no clock is read. Both lists only grow, so an
// id once given out stays valid. An unknown id is ignored or gets a neutral answer.
uint32_t le32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t le16(const unsigned char* p) {
    return uint16_t(p[0] | p[1] << 8);
}

// clipName returns a reference, so its answer for an unknown id must outlive the call.
const std::string kNoName;

}  // namespace

// Walks the chunks by file offset, keeping the rate and block size from "fmt " until "data" gives
// the byte count. seconds is written only just before returning true.
bool readWavLength(const std::string& path, float& seconds) {
    std::error_code ec;
    const auto fileSize = std::filesystem::file_size(path, ec);
    if (ec) return false;
    std::ifstream in(path, std::ios::binary);
    unsigned char head[12];
    if (!in.read(reinterpret_cast<char*>(head), 12)) return false;
    if (std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0) return false;

    uint32_t rate = 0, blockAlign = 0;
    uint64_t pos = 12;
    // A handful of chunks precede the samples in any file a tool writes; more means garbage.
    for (int chunk = 0; chunk < 64 && pos + 8 <= fileSize; ++chunk) {
        unsigned char ch[8];
        in.seekg(std::streamoff(pos));
        if (!in.read(reinterpret_cast<char*>(ch), 8)) return false;
        const uint64_t size = le32(ch + 4);
        // The loop condition guaranteed these 8 bytes, so pos stays within fileSize and fileSize -
        // pos below cannot wrap.
        pos += 8;
        if (std::memcmp(ch, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            // The chunk may be longer than 16 bytes; the rest needs no skipping, since each round
            // seeks to pos.
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return false;
            const uint16_t format = le16(fmt);
            // PCM, float, or the extensible header (which wraps one of the two).
            if (format != 1 && format != 3 && format != 0xFFFE) return false;
            rate = le32(fmt + 4);
            blockAlign = le16(fmt + 12);
            // Keeps zero out of both divisions below.
            if (le16(fmt + 2) == 0 || rate == 0 || blockAlign == 0) return false;
        } else if (std::memcmp(ch, "data", 4) == 0) {
            if (rate == 0) return false;  // samples before their format
            // Streaming writers leave the size open; the file's end bounds it.
            const uint64_t bytes = std::min<uint64_t>(size, fileSize - pos);
            // The integer division drops a partial last block: 176402 bytes in blocks of 4 are
            // 44100 blocks, which at a rate of 44100 last 1 second.
            seconds = float(double(bytes / blockAlign) / rate);
            return true;
        }
        // A chunk of 5 bytes moves pos by 6. The sum is 64-bit, so a huge size ends the loop
        // instead of wrapping back.
        pos += size + (size & 1);  // chunks are padded to even sizes
    }
    return false;
}

HeadlessMixer::HeadlessMixer(std::string root) : root_(std::move(root)) {}

void HeadlessMixer::addClip(std::string_view folder, std::string_view name, float seconds) {
    // Negative and NaN lengths become 0; for NaN this depends on 0.0f being the first argument.
    // Adding a known clip again replaces its length and keeps its id.
    clips_[size_t(findOrAdd(folder, name))].seconds = std::max(0.0f, seconds);
}

ClipId HeadlessMixer::findOrAdd(std::string_view folder, std::string_view name) {
    for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].folder == folder && clips_[i].name == name) return ClipId(i);
    clips_.push_back({std::string(folder), std::string(name), 0});
    return ClipId(clips_.size() - 1);
}

std::vector<ClipInfo> HeadlessMixer::loadFolder(std::string_view folder) {
    if (!root_.empty()) {
        namespace fs = std::filesystem;
        // With the error code a missing folder ends the loop instead of throwing.
        std::error_code ec;
        for (fs::directory_iterator it(fs::path(root_) / folder, ec), end; !ec && it != end;
             it.increment(ec)) {
            const fs::path& file = it->path();
            // The comparison is case-sensitive, so "a.WAV" is skipped.
            if (file.extension() != ".wav" || !it->is_regular_file(ec)) continue;
            float seconds = 0;
            if (readWavLength(file.string(), seconds))
                clips_[size_t(findOrAdd(folder, file.stem().string()))].seconds = seconds;
            else
                logWarning("cannot read the sound clip " + file.string());
        }
    }
    // Built from clips_ rather than the directory, so clips from addClip and from earlier loads
    // are listed too.
    std::vector<ClipInfo> out;
    for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].folder == folder) out.push_back({clips_[i].name, ClipId(i)});
    // Directory order is unspecified; sorting fixes the order of the list, but not the ids, which
    // follow the order of discovery.
    std::sort(out.begin(), out.end(),
              [](const ClipInfo& a, const ClipInfo& b) { return a.name < b.name; });
    return out;
}

float HeadlessMixer::clipLength(ClipId clip) const {
    return validClip(clip) ? clips_[size_t(clip)].seconds : 0;
}

const std::string& HeadlessMixer::clipName(ClipId clip) const {
    return validClip(clip) ? clips_[size_t(clip)].name : kNoName;
}

int HeadlessMixer::addChannel() {
    channels_.emplace_back();
    return int(channels_.size() - 1);
}

// The pointer goes into the vector, so it must not be kept across addChannel.
HeadlessMixer::Channel* HeadlessMixer::channel(int ch) {
    return ch >= 0 && ch < int(channels_.size()) ? &channels_[size_t(ch)] : nullptr;
}
const HeadlessMixer::Channel* HeadlessMixer::channel(int ch) const {
    return ch >= 0 && ch < int(channels_.size()) ? &channels_[size_t(ch)] : nullptr;
}

void HeadlessMixer::play(int ch, ClipId clip, bool loop) {
    Channel* c = channel(ch);
    if (!c || !validClip(clip)) return;
    // Restarts a busy channel from zero and leaves its volume alone.
    c->clip = clip;
    c->loop = loop;
    c->playing = true;
    c->elapsed = 0;
}

void HeadlessMixer::stop(int ch) {
    if (Channel* c = channel(ch)) c->playing = false;
}

bool HeadlessMixer::isPlaying(int ch) const {
    const Channel* c = channel(ch);
    return c && c->playing;
}

void HeadlessMixer::setVolume(int ch, float volume) {
    // NaN falls to 0 rather than poisoning every later fade step.
    if (Channel* c = channel(ch)) c->volume = volume > 0 ? std::min(volume, 1.0f) : 0.0f;
}

float HeadlessMixer::volume(int ch) const {
    const Channel* c = channel(ch);
    return c ? c->volume : 0;
}

ClipId HeadlessMixer::channelClip(int ch) const {
    const Channel* c = channel(ch);
    return c ? c->clip : kNoClip;
}

bool HeadlessMixer::channelLoops(int ch) const {
    const Channel* c = channel(ch);
    return c && c->loop;
}

void HeadlessMixer::advance(float seconds) {
    // Written this way round so that NaN is rejected as well.
    if (!(seconds > 0)) return;
    for (Channel& c : channels_) {
        if (!c.playing || c.loop) continue;
        c.elapsed += seconds;
        // A clip of 1 second stepped by 0.6 is busy at 0.6 and stops at 1.2. A clip of length 0
        // stays busy until the first advance.
        if (c.elapsed >= clipLength(c.clip)) c.playing = false;
    }
}

}  // namespace velandra
