// SdlMixer: device opening with the dummy fallback, clip loading, channels.
#include "platform/sdl/SdlMixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

#include "platform/core/Log.h"

namespace velandra {

namespace {

// Opens the sound device, decodes clip folders into memory and plays clips on numbered channels.
// The constructor starts openDevice, on its own thread except in a browser page; methods that use
// the device or open_ call ready first, which joins that thread, so its results are read only once
// it has finished. Clip ids and channel numbers are indexes into clips_ and volumes_, which only
// grow, so a number once handed out stays valid. With no device, channels and volumes are still
// tracked but nothing plays.
bool tryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) return true;
    // Undoing the subsystem start lets the next try initialise audio afresh and pick up a changed
    // driver setting.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

// The sound libraries print their own complaints about a missing device on stderr; the
// fallback makes them noise, so they go nowhere while the real device is tried.
bool tryOpenQuietly() {
    fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    // Both descriptors must be valid: without the saved copy there would be no way back. The
    // switch affects the whole process while it lasts.
    if (saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    const bool ok = tryOpen();
    if (saved >= 0 && null >= 0) {
        // Buffered complaints must go out before stderr is restored, or they would appear on the
        // real one after all.
        fflush(stderr);
        dup2(saved, STDERR_FILENO);
    }
    if (null >= 0) close(null);
    if (saved >= 0) close(saved);
    return ok;
}

}  // namespace

SdlMixer::SdlMixer(std::string root) : root_(std::move(root)) {
#ifdef __EMSCRIPTEN__
    openDevice();  // a browser page has no threads; its device opens at once (and stays quiet
                   // until the player's first gesture lets the page make sound)
#else
    opening_ = std::thread([this] { openDevice(); });
#endif
}

void SdlMixer::ready() const {
    // After the join the thread is no longer joinable, so later calls return at once.
    if (opening_.joinable()) opening_.join();
}

bool SdlMixer::open() const {
    ready();
    return open_;
}

void SdlMixer::openDevice() {
    open_ = tryOpenQuietly();
    if (!open_) {
        // No sound device here (a server, a container): the dummy driver keeps the timing.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        open_ = tryOpen();
    }
    if (!open_) {
        logWarning(std::string("sound is off: ") + Mix_GetError());
        return;
    }
    ownsAudio_ = true;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency_, &format, &channelsOut_);
    // 16-bit stereo gives 16 / 8 * 2 = 4 bytes per frame.
    bytesPerFrame_ = int(SDL_AUDIO_BITSIZE(format) / 8) * channelsOut_;
    // Starting from zero channels keeps the mixer's channel count in step with volumes_ as
    // addChannel grows both.
    Mix_AllocateChannels(0);
}

SdlMixer::~SdlMixer() {
    ready();
    if (!open_) return;
    // Playback stops first, the clips are freed while the mixer is still open, and the device
    // closes last.
    Mix_HaltChannel(-1);
    for (Clip& c : clips_)
        if (c.chunk) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    if (ownsAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlMixer::driver() const {
    ready();
    const char* d = open_ ? SDL_GetCurrentAudioDriver() : nullptr;
    return d ? d : "";
}

void SdlMixer::pauseAll(bool paused) {
    ready();
    if (!open_) return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

std::vector<ClipInfo> SdlMixer::loadFolder(std::string_view folder) {
    ready();
    namespace fs = std::filesystem;
    std::vector<ClipInfo> out;
    std::error_code ec;
    for (fs::directory_iterator it(fs::path(root_) / folder, ec), end; open_ && !ec && it != end;
         it.increment(ec)) {
        const fs::path& file = it->path();
        // Wave files, or Ogg Vorbis where the download size counts (the browser page); the
        // decoder goes by the content.
        if ((file.extension() != ".wav" && file.extension() != ".ogg") || !it->is_regular_file(ec))
            continue;
        const std::string name = file.stem().string();
        const auto known = std::find_if(clips_.begin(), clips_.end(), [&](const Clip& c) {
            return c.folder == folder && c.name == name;
        });
        // A clip already held under this folder and name is kept, so loading a folder twice gives
        // the same ids. Two files that differ only in extension count as one clip, and the first
        // one listed wins.
        if (known != clips_.end()) continue;
        Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
        if (!chunk) {
            logWarning("cannot read the sound clip " + file.string() + ": " + Mix_GetError());
            continue;
        }
        // The loaded clip is already in the device's format, so its length follows from the output
        // rate: at 44100 Hz and 4 bytes per frame, 352800 bytes last 2 seconds.
        const float seconds = bytesPerFrame_ > 0 && frequency_ > 0
                                  ? float(chunk->alen) / float(bytesPerFrame_) / float(frequency_)
                                  : 0.0f;
        clips_.push_back({std::string(folder), name, chunk, seconds});
    }
    for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].folder == folder) out.push_back({clips_[i].name, ClipId(i)});
    // Directory order is unspecified, so the result is sorted by name. clips_ itself must keep its
    // order, because the ids are its indexes.
    std::sort(out.begin(), out.end(),
              [](const ClipInfo& a, const ClipInfo& b) { return a.name < b.name; });
    return out;
}

float SdlMixer::clipLength(ClipId clip) const {
    return clip >= 0 && clip < ClipId(clips_.size()) ? clips_[size_t(clip)].seconds : 0;
}

int SdlMixer::addChannel() {
    ready();
    volumes_.push_back(1);
    if (open_) Mix_AllocateChannels(int(volumes_.size()));
    const int ch = int(volumes_.size()) - 1;
    if (open_) Mix_Volume(ch, MIX_MAX_VOLUME);
    return ch;
}

void SdlMixer::play(int channel, ClipId clip, bool loop) {
    ready();
    if (!open_ || !validChannel(channel) || clip < 0 || clip >= ClipId(clips_.size())) return;
    // A loop count of -1 repeats until stopped, 0 plays once. A clip still playing on the channel
    // is replaced.
    Mix_PlayChannel(channel, clips_[size_t(clip)].chunk, loop ? -1 : 0);
}

void SdlMixer::stop(int channel) {
    ready();
    if (open_ && validChannel(channel)) Mix_HaltChannel(channel);
}

bool SdlMixer::isPlaying(int channel) const {
    ready();
    return open_ && validChannel(channel) && Mix_Playing(channel) != 0;
}

void SdlMixer::setVolume(int channel, float volume) {
    ready();
    if (!validChannel(channel)) return;
    volumes_[size_t(channel)] = std::clamp(volume, 0.0f, 1.0f);
    // The stored 0-1 volume is scaled to the mixer's 0-128 range: 0.5 becomes 64.
    if (open_) Mix_Volume(channel, int(std::lround(volumes_[size_t(channel)] * MIX_MAX_VOLUME)));
}

float SdlMixer::volume(int channel) const {
    return validChannel(channel) ? volumes_[size_t(channel)] : 0;
}

}  // namespace velandra
